/*
 * Runs a boss made of modules through its phases. On the first frame it lists the shots of each
 * phase, enlists the modules and takes the sum of their health as its own. A module's death
 * arrives through OnChildDie, which updates jumping, main shots and the shot lists, and moves to
 * the next phase once the current one has no living module. ObjBossDes ends the fight: it halts
 * weapons and movement, throws the pieces clear and hands the removal to the base class.
 */
#include "enemies/modular/zel_boss_controller.h"

#include <algorithm>

#include "core/pools/pool_utils.h"
#include "core/utilities/zel_utils.h"
#include "enemies/bosses/part_motion.h"
#include "enemies/loot/boss_fire_drops.h"
#include "enemies/modular/parts/zel_spawner.h"
#include "enemies/modular/zel_anim_event.h"
#include "enemies/modular/zel_boss_move.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/platform/log.h"
#include "engine/render/particle_emitter.h"

namespace {

constexpr float INTRO_DELAY_SECONDS = 0.05f;
constexpr float REMAINS_SECONDS = 4;
constexpr float VANISHED_SCALE = 0.001f;
constexpr float PIECE_TORQUE = 2;
constexpr float REMOVAL_DELAY_SECONDS = 0.01f;

void ThrowPiece(SceneObject& piece, float force) {
    const float x = ZelUtils::GetRandomPosOrNeg(0.5f, 1);
    const float y = ZelUtils::GetRandomPosOrNeg(0.5f, 1);
    // The speed gained from the torque is divided by the inertia and turned into degrees. A torque
    // of 2 on an inertia of 0.5 adds 4 radians, about 229 degrees, per second.
    Body& body = piece.Require<Body>();
    body.gravityScale = 0;
    body.AddImpulse(Vector2(x, y) * force * Random::Float(0.7f, 1));
    const float torque = Random::Value() < 0.5f ? PIECE_TORQUE : -PIECE_TORQUE;
    body.angularVelocity += torque / body.inertia * RAD_TO_DEG;
    // The shrinking lasts as long as the remains do, so a piece is almost invisible when it is
    // destroyed.
    Tween::Scale(piece, VANISHED_SCALE, REMAINS_SECONDS).SetEase(Ease::InQuad);
}

// The new parent comes first, so the remains no longer hang below the boss when it is removed.
void LeaveBehind(SceneObject& remains, SceneObject* newParent) {
    remains.SetParent(newParent);
    remains.SetActive(true);
    remains.DestroyAfter(REMAINS_SECONDS);
}

template <class T>
void DisableAllUnder(const SceneObject& root) {
    for (T* component : root.GetAllInChildren<T>()) {
        component->SetEnabled(false);
    }
}

}  // namespace

void ZelBossController::OnCreate() {
    ZelBaseModule::OnCreate();
    instance = this;
    if (!mgBossMove) {
        mgBossMove = Object().GetInChildren<ZelBossMove>(Search::IncludeInactive);
    }
    // The links are made here, before the first frame, because the mover and the clip events reach
    // the boss through `owner`. Parts assigned beforehand are kept, and the search only fills
    // gaps.
    if (mgBossMove) {
        mgBossMove->owner = this;
        if (!mgBossMove->miniMove) {
            mgBossMove->miniMove = Object().GetInChildren<BossMinimove>();
        }
    }
    if (!animEvent) {
        animEvent = Object().GetInChildren<ZelAnimEvent>(Search::IncludeInactive);
    }
    if (animEvent) {
        animEvent->owner = this;
    }
    for (ZelSpawner* spawner : Object().GetAllInChildren<ZelSpawner>(Search::IncludeInactive)) {
        spawner->owner = this;
        spawners.emplace_back(spawner);
    }
}

void ZelBossController::OnFirstFrame() {
    ZelBaseModule::OnFirstFrame();
    currentPhase = 0;
    phaseObjects = {phase0Objs, phase1Objs, phase2Objs};
    // The multiplier is applied before the health is distributed, so the modules' shares follow
    // from the scaled value.
    hp = maxHp = hpMult * hp;
    DistributeHealth();
    ApplyStatMult();

    float total = 0;
    for (int phase = 0; phase < MAX_PHASES; ++phase) {
        // A count of 3 gives the shots 0, 1 and 2. A phase beyond the end of `phaseShots` gets
        // none.
        for (int shot = 0; phase < std::ssize(phaseShots) && shot < phaseShots[phase]; ++shot) {
            listPhaseShots[phase].push_back(shot);
        }
        for (const Ref<ZelBaseModule>& module : phaseObjects[phase]) {
            EnlistModule(*module, phase);
            total += module->health();
        }
    }
    // Replaces the boss's own value with the sum over all phases. Modules of 100, 50 and 50 give
    // 200, even if the last belongs to a later phase.
    SetHealth(total);
    maxHp = health();

    Start(DropLoop());
    for (const PoolDefinition& definition : objsToPool) {
        if (!definition.templateName.empty()) {
            PoolUtils::AddToPool(definition.templateName, definition.preloadCount);
        }
    }
    if (asIntro) {
        asIntro->PlayDelayed(INTRO_DELAY_SECONDS);
    }
}

// Registers the module in the lists that OnChildDie later removes it from.
void ZelBossController::EnlistModule(ZelBaseModule& module, int phase) {
    module.parentBossController = this;
    if (module.templateBurning.empty()) {
        module.templateBurning = templateBurning;
    }
    if (module.isJumper) {
        jumpers.emplace_back(module);
    }
    if (module.phaseMainShot >= 0) {
        phaseMainShots.at(module.phaseMainShot).emplace_back(module);
    }
    // A shot may be listed by several modules of the phase, and each is entered under it.
    for (const int shot : module.disableShotsOnDes) {
        listPhaseShotModules[phase][shot].emplace_back(module);
    }
}

void ZelBossController::OnChildDie(ZelBaseModule& child) {
    // The boss's own death kills the modules that are left, which must not begin a new phase.
    if (isDead) {
        return;
    }
    const Ref<ZelBaseModule> dead = child;
    // The animator has a bool named after each module's object, so renaming the object breaks this
    // link.
    anim->SetBool(child.Object().name, false);
    if (child.isJumper) {
        std::erase(jumpers, dead);
        if (jumpers.empty()) {
            DisableJumping();
        }
    }
    if (child.phaseMainShot >= 0) {
        std::erase(phaseMainShots.at(child.phaseMainShot), dead);
    }
    // Read before the shots are removed, so that both steps below work with the clip that was
    // playing when the module died.
    const std::string playingClip = currentClipName();
    RemoveShotsOf(child, playingClip);
    // Only a shot that is being held back is released. The present phase is passed along because
    // the release happens later, when the phase may have changed.
    if (std::ranges::count(tmpDisabledShots, child.enableShotOnDes) > 0) {
        Start(ReleaseShotLater(child.enableShotOnDes, currentPhase));
    }
    // A clip that is already playing is not started again.
    if (!child.playAnimOnDes.empty() && child.playAnimOnDes != playingClip) {
        anim->Play(child.playAnimOnDes);
    }
    if (isAllPhaseChildrenDead()) {
        ChangePhase(currentPhase + 1);
    }
}

bool ZelBossController::isAllPhaseChildrenDead() const {
    // An empty phase counts as dead, since `all_of` is true for an empty list.
    return std::ranges::all_of(phaseObjects[currentPhase],
                               [](const Ref<ZelBaseModule>& module) { return module->isDead; });
}

void ZelBossController::ChangePhase(int toPhase) {
    // With no further phase, or one without modules, everything stays as it is, including
    // `currentPhase`.
    if (toPhase >= MAX_PHASES || phaseObjects.at(toPhase).empty()) {
        return;
    }
    mainShotCount = 0;
    anim->SetInt("phase", toPhase);
    // Wrecks of earlier phases give up the followers that took over their motion.
    ReleaseAllAnimOverrides();
    for (const Ref<ZelBaseModule>& module : phaseObjects[toPhase]) {
        module->Object().SetActive(true);
    }
    currentPhase = toPhase;
    tmpDisabledShots.clear();
    InitPhaseShotRandom();
}

void ZelBossController::KillCurrentPhase() {
    // The loop stays with the list it began with, even if the last death moves `currentPhase` on.
    for (const Ref<ZelBaseModule>& module : phaseObjects[currentPhase]) {
        module->Kill();
    }
}

void ZelBossController::DisableJumping() {
    // Every phase gets a rate of 0. Clearing `isJumping` matters as well, because MayFire would
    // otherwise keep the guns silent if the last jumper died in mid-jump.
    jumpRate.assign(MAX_PHASES, 0);
    isJumping = false;
}

void ZelBossController::ReleaseAllAnimOverrides() {
    for (const Modules& modules : phaseObjects) {
        for (const Ref<ZelBaseModule>& module : modules) {
            module->ReleaseAnimOverride();
        }
    }
}

void ZelBossController::StopAllWeapons() {
    DisableAllUnder<VornBaseShot>(Object());
}

void ZelBossController::StopAllMovements() {
    DisableAllUnder<BossMove>(Object());
    DisableAllUnder<BossMinimove>(Object());
}

Sequence ZelBossController::DropLoop() {
    // The first roll comes at once, and the delay lies between rolls.
    while (true) {
        DropItem();
        co_await Seconds(dropItemLoopDelay);
    }
}

void ZelBossController::DropItem() {
    RollTimedBossDrop(Object().Position());
}

// Both arguments are ignored in favour of fixed ones. Weapons, movement and the animator are
// stopped before the pieces are thrown, and the removal comes last, once the pieces have left the
// hierarchy.
void ZelBossController::ObjBossDes(bool /*disableOnly*/, float /*destroyDelay*/) {
    try {
        ReleaseAllAnimOverrides();
        StopAllWeapons();
        StopAllMovements();
        anim->SetEnabled(false);
        ScatterPieces();
        ZelBaseModule::ObjBossDes(true, REMOVAL_DELAY_SECONDS);
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("EXCEPTION > ObjBossDes: {} :: {}", Object().name, error.what()));
        ShowOnOverlay("ObjBossDes", error);
    }
}

void ZelBossController::ScatterPieces() {
    // The remains go to the parent of the container, or to no parent when the container is missing
    // or has none.
    const SceneObject* container = parentDes ? parentDes.Get() : Object().Parent();
    SceneObject* outside = container ? container->Parent() : nullptr;
    for (const Ref<SceneObject>& piece : deadExpPieces) {
        LeaveBehind(*piece, outside);
        ThrowPiece(*piece, expForce);
    }
    if (effectDeadExplosion) {
        LeaveBehind(effectDeadExplosion->Object(), outside);
    }
}
