// The sharing out of the boss's health, and the three multipliers that can be changed in play.
#include "enemies/bosses/part_motion.h"
#include "enemies/modular/parts/zel_spawner.h"
#include "enemies/modular/zel_anim_steps.h"
#include "enemies/modular/zel_boss_controller.h"
#include "enemies/modular/zel_boss_move.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"

namespace {

/// Remembers the current value the first time.
float BaseOf(float& base, float current) {
    // Zero marks a base not yet taken. Once stored, it keeps later multipliers from building on
    // earlier ones.
    if (base == 0) {
        base = current;
    }
    return base;
}

template <class T>
void SetShotDelays(const SceneObject& boss, float mult) {
    for (T* delayed : boss.GetAllInChildren<T>()) {
        delayed->shotDelayMult = mult;
    }
}

}  // namespace

// A share is a fraction of the boss's own health: 1000 with a share of 0.25 gives the module 250.
// Modules without a share keep the health they have.
void ZelBossController::DistributeHealth() {
    Log::Info("DISTRIBUTE HEALTH");
    for (const Ref<ZelBaseModule>& module : childModules) {
        if (module->parentHealthShare > 0) {
            module->hp = module->maxHp = hp * module->parentHealthShare;
            Log::Info("{}: {}", module->Object().name, module->hp);
        }
    }
}

void ZelBossController::DebugSetHealthShare() {
    float total = 0;
    for (const Ref<ZelBaseModule>& module : childModules) {
        total += module->hp;
    }
    Log::Info("HEALTH SHARE: TOTAL HP: {}", total);
    // The shares need the finished total, hence a second pass: modules of 300 and 100 get 0.75 and
    // 0.25. A total of 0 gives shares of 0 instead of a division by zero.
    for (const Ref<ZelBaseModule>& module : childModules) {
        module->parentHealthShare = total > 0 ? module->hp / total : 0;
        Log::Info("{}: {:.3f}", module->Object().name, module->parentHealthShare);
    }
    hp = maxHp = total;
}

// Passes values that the setters refuse to store, so that each applies its current multiplier
// again. Bullets need -1, because 0 is a valid speed for them.
void ZelBossController::ApplyStatMult() {
    SetHPMult(0);
    SetBulletSpeedMult(-1);
    SetAnimSpeedMult(0);
}

void ZelBossController::SetHPMult(float mult) {
    if (mult > 0) {
        healthMult = mult;
    }
    hp = maxHp = 0;
    for (const Ref<ZelBaseModule>& module : childModules) {
        // Must come before the sums, which read the health that this call leaves in the module.
        module->SetHealthMult(healthMult);
        hp += module->hp;
        maxHp += module->maxHp;
    }
    for (const Ref<ZelSpawner>& spawner : spawners) {
        spawner->healthMult = healthMult;
    }
}

void ZelBossController::SetBulletSpeedMult(float spdMult) {
    if (spdMult >= 0) {
        bulletSpeedMult = spdMult;
    }
    for (VornBaseShot* shot : Object().GetAllInChildren<VornBaseShot>(Search::IncludeInactive)) {
        shot->SetSpeedMult(bulletSpeedMult);
    }
}

void ZelBossController::SetAnimSpeedMult(float spdMult) {
    if (spdMult > 0) {
        animSpeedMult = spdMult;
    }
    // From a base speed of 1, a multiplier of 1.5 and then one of 2 give 1.5 and 2, not 3.
    anim->speed = BaseOf(oriAnimSpeed, anim->speed) * animSpeedMult;
    // Delays mirror the speed around 1: a multiplier of 1.25 gives 0.75, and one of 2 leaves no
    // delay.
    SetShotDelays<VornShotCtrl>(Object(), 2 - animSpeedMult);
    SetShotDelays<ZelAnimGroup>(Object(), 2 - animSpeedMult);
    SetShotDelays<ZelAnimFire>(Object(), 2 - animSpeedMult);
    // The pitch has no base: each call multiplies it again.
    for (AudioSource* source : Object().GetAllInChildren<AudioSource>(Search::IncludeInactive)) {
        source->group = MixerGroup::SFX;
        source->pitch *= animSpeedMult;
    }
    ScaleMovement();
}

void ZelBossController::ScaleMovement() {
    BossMove* mover =
        bossMove ? bossMove.Get() : Object().GetInChildren<BossMove>(Search::IncludeInactive);
    if (mover) {
        // The change is added, not multiplied: a base of 1.5 at a speed of 1.25 becomes 1.25.
        mover->moveDurMult = BaseOf(oriMoveDurMult, mover->moveDurMult) + 1 - animSpeedMult;
    }
    if (mover && mgBossMove) {
        // Uses the duration multiplier set just above, so the order matters: a base jump of 2
        // seconds at 0.75 takes 1.5.
        mgBossMove->jumpDuration =
            BaseOf(oriJumpDur, mgBossMove->jumpDuration) * mover->moveDurMult;
    }
    if (!miniMove) {
        miniMove = Object().GetInChildren<BossMinimove>();
    }
    if (miniMove) {
        miniMove->rotSpeed = BaseOf(oriRotSpeed, miniMove->rotSpeed) * animSpeedMult;
        miniMove->nonLerpDegPerSec = BaseOf(oriNonLerp, miniMove->nonLerpDegPerSec) * animSpeedMult;
    }
}
