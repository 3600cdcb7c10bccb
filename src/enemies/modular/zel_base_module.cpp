/*
 * Handles damage to one module and its death. OnHpChanged scales the damage, shares it with the
 * parent and flashes the overlays. BossDes then takes one of two ways: a module with a parent
 * becomes a wreck through DisableModule, while one without a parent dies as an ordinary enemy, and
 * both bring down their children. `isDead` is set before any of the consequences, because a
 * critical module's death runs back through the parent to its children.
 */
#include "enemies/modular/zel_base_module.h"

#include "devtools/overlay/zel_debug_hotkey.h"
#include "enemies/bosses/boss_behaviours.h"
#include "enemies/modular/parts/zel_attachments.h"
#include "enemies/modular/parts/zel_tweener.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "player/bullets/bullet_controller.h"

namespace {

constexpr float FLASH_SECONDS = 0.2f;
constexpr float EXPLOSION_SCALE = 4;

void Flash(SpriteRenderer& overlay, Tween& fade) {
    // An earlier fade would go on lowering the alpha of the new flash.
    fade.Kill();
    overlay.color = Color::RED;
    fade = Tween::Fade(overlay, 0, FLASH_SECONDS);
}

}  // namespace

void ZelBaseModule::OnEnable() {
    Enemy::OnEnable();
    for (const Ref<ZelTweener>& tweener : awakeTweens) {
        tweener->PlayForward(true);
    }
    if (disableShotOnEnable >= 0 && parentBossController) {
        parentBossController->HoldBackShot(disableShotOnEnable);
    }
}

void ZelBaseModule::OnFirstFrame() {
    Enemy::OnFirstFrame();
    Init();
}

void ZelBaseModule::Init() {
    // Children learn their parent here, and BossDes and OnHpChanged depend on that link.
    for (const Ref<ZelBaseModule>& child : childModules) {
        child->parentModule = this;
    }
    if (!hitBox) {
        hitBox = Object().Get<Collider>();
    }
    // The module's own sprite serves as the overlay only if its object's name contains "Flash",
    // since the loop below makes the overlay transparent.
    if (!hitFlash && Object().name.find("Flash") != std::string::npos) {
        hitFlash = Object().Get<SpriteRenderer>();
    }
    for (const Ref<SpriteRenderer>& overlay : {hitFlash, hitFlash2}) {
        if (overlay) {
            overlay->color = COLOR_FLASH_OFF;
        }
    }
}

// Returns the new health. With 10 health and a multiplier of 0.5, a change of -4 becomes -2: the
// parent loses 2 and the result is 8. Healing of 4 is passed on in full.
float ZelBaseModule::OnHpChanged(float delta) {
    if (delta < 0) {
        delta *= dmgRecvMult;
    }
    // Past the parent's setter, so the change goes no further up and cannot kill it.
    if (parentModule) {
        parentModule->hp += delta;
    }
    if (delta < 0) {
        FlashOnHit();
    }
    return hp + delta;
}

void ZelBaseModule::FlashOnHit() {
    if (!hitFlash) {
        return;
    }
    Flash(*hitFlash, twnFlash);
    if (hitFlash2 && hitFlash2->Object().IsActiveInHierarchy()) {
        Flash(*hitFlash2, twnFlash2);
    }
}

void ZelBaseModule::Kill() {
    if (isDead) {
        return;
    }
    // Armour would leave health over: with 10 health and a multiplier of 0.5, a change of -10
    // would only take it to 5. The multiplier is put back before the death is handled.
    const float armour = std::exchange(dmgRecvMult, 1);
    SetHealth(0);
    dmgRecvMult = armour;
    CheckDie();
}

void ZelBaseModule::BossDes() {
    if (parentModule) {
        DisableModule(true);
    } else if (!std::exchange(isDead, true)) {
        Enemy::BossDes();
    }
    DesChildren();
}

void ZelBaseModule::DesChildren() {
    for (const Ref<ZelBaseModule>& child : childModules) {
        if (child && !child->isDead && child->hp > 0) {
            // Written directly rather than through SetHealth, so OnHpChanged doesn't run and
            // nothing is taken from the parent.
            child->hp = 0;
            child->CheckDie();
        }
    }
}

// A remote death, with `nonRemote` false, leaves out the explosion and the fire and doesn't tell
// the parent. A second call does nothing.
void ZelBaseModule::DisableModule(bool nonRemote) {
    if (std::exchange(isDead, true)) {
        return;
    }
    try {
        BecomeWreck(nonRemote);
        if (nonRemote) {
            // The parent is told before a critical module kills it, because the boss ignores the
            // deaths of its modules once it is dead itself.
            parentModule->OnChildDie(*this);
        }
        SwitchDependants();
        if (isCritical) {
            parentModule->BossDes();
        }
    } catch (const std::exception& error) {
        Log::Fault(
            fmt::format("> EXCEPTION: DisableModule: {} :: {}", Object().name, error.what()));
        ShowOnOverlay("DisableModule", error);
    }
}

void ZelBaseModule::BecomeWreck(bool nonRemote) {
    if (hitBox) {
        hitBox->SetEnabled(false);
    }
    // A list of two covers phases 0 and 1. In a later phase the override stays as it was.
    if (parentBossController &&
        parentBossController->currentPhase < std::ssize(phaseDisableAnimOverride)) {
        currentAnimOverride = phaseDisableAnimOverride[parentBossController->currentPhase];
    }
    if (currentAnimOverride) {
        currentAnimOverride->SetEnabled(true);
    }
    if (nonRemote) {
        BlowUp();
    }
    if (objDisabled) {
        objDisabled->SetActive(true);
    }
    if (!onlyDisableOnDead) {
        Object().SetActive(false);
    }
}

void ZelBaseModule::BlowUp() {
    if (SceneObject* blast = BulletController::SpawnImpact("Explosion", Object().Position(), 0,
                                                           ImpactType::DeadExplosion)) {
        blast->SetLocalScale(EXPLOSION_SCALE);
    }
    // A fire is created only when none is assigned, and is then kept for later calls.
    if (!effectBurning && !templateBurning.empty()) {
        const Vector2 place = (placeholderBurning ? *placeholderBurning : Object()).Position();
        if (SceneObject* fire = Templates::Instantiate(templateBurning, place, 0, &Object())) {
            effectBurning = fire->GetInChildren<ParticleEmitter>();
        }
    }
    if (effectBurning) {
        effectBurning->Play();
    }
}

void ZelBaseModule::SwitchDependants() {
    // What goes dark is the object two levels above `hpBoss`, so both levels must exist.
    if (hpBoss && hpBoss->Parent() && hpBoss->Parent()->Parent()) {
        hpBoss->Parent()->Parent()->SetActive(false);
    }
    if (weapon) {
        weapon->SetActive(false);
    }
    for (const Ref<Component>& component : disableOnDes) {
        component->SetEnabled(false);
    }
    SetAllActive(deactivateOnDes, false);
    SetAllActive(activateOnDes, true);
}

// The boss calls this on every module when the phase changes and when it is destroyed.
void ZelBaseModule::ReleaseAnimOverride() {
    if (currentAnimOverride) {
        currentAnimOverride->SetEnabled(false);
    }
    currentAnimOverride = nullptr;
}

void ZelBaseModule::ShowOnOverlay(std::string_view step, const std::exception& error) const {
    const Ref<ZelDebugHotkey> overlay = ZelDebugHotkey::instance;
    if (!overlay) {
        return;
    }
    overlay->txtError->SetText(
        fmt::format("ERROR: {}: {} :: {}", step, Object().name, error.what()));
    // Stops time only when there is an overlay to show the error; otherwise the game runs on.
    Time::SetScale(0);
}
