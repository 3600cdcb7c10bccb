/*
 * Changes module and boss health from outside the fight's own damage. Enabling
 * ZelSetHealthOnEnable sets one module's health and revives it if the result is above 0, while the
 * two tuning components act only when Apply is called.
 */
#include "enemies/modular/parts/module_health.h"

#include "enemies/effects/zel_progress_bar.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Gives null for an inactive tuner, so Apply does nothing then; a boss set by hand wins over one
// on the same object.
ZelBossController* BossToTune(const Component& tuner, const Ref<ZelBossController>& given) {
    if (!tuner.Object().IsActiveInHierarchy()) {
        return nullptr;
    }
    return given ? given.Get() : tuner.Object().Get<ZelBossController>();
}

void Revive(ZelBaseModule& module) {
    if (module.healthBar && !module.healthBar->Object().IsActiveSelf()) {
        module.healthBar->Object().SetActive(true);
        module.healthBar->SetProgress(module.hp / module.maxHp);
    }
    if (module.hitBox) {
        module.hitBox->SetEnabled(true);
    }
    if (module.hitFlash) {
        module.hitFlash->Object().SetActive(true);
    }
    module.isDead = false;
}

}  // namespace

void ZelSetHealthOnEnable::OnEnable() {
    if (!module) {
        module = Object().Get<ZelBaseModule>();
    }
    if (!module) {
        return;
    }
    // Set before Revive, which reads the health to fill the bar. A target of 0 leaves the module's
    // dead state as it is.
    module->SetHealth(targetHealthPerc * module->maxHp);
    if (module->health() > 0) {
        Revive(*module);
    }
    if (!removeBurning) {
        return;
    }
    if (module->effectBurning) {
        module->effectBurning->Stop();
    }
    // Both the running effect and the template name are dropped, so nothing remains to start it
    // from.
    module->effectBurning = nullptr;
    module->templateBurning.clear();
}

void ZelSetBossHealthDistr::Apply() {
    if (ZelBossController* tuned = BossToTune(*this, boss)) {
        // Present health becomes the new maximum before it is shared out: a boss at 800 of 1000 is
        // distributed as 800 of 800.
        tuned->maxHp = tuned->hp;
        tuned->DistributeHealth();
    }
}

void ZelSetBossHealthShare::Apply() {
    if (ZelBossController* tuned = BossToTune(*this, boss)) {
        tuned->DebugSetHealthShare();
    }
}
