// Debuffs, their screen effects, and the frozen gun.
#include <algorithm>
#include <string>

#include "core/sound/sound_manager.h"
#include "core/state/clip_names.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/templates.h"
#include "player/ship/player_controller.h"

namespace {

constexpr float FROZEN_SECONDS = 3;

// Both paths end in a slash because `Load` appends the name directly.
constexpr std::string_view debuffEffectPath = "Zel/Debuffs/";
constexpr std::string_view screenEffectPath = "Zel/ScreenEffect/";
// Indexed by the numeric value of `PlayerDebuff`, so the order must match the enum; the same goes
// for the screen effects below.
constexpr std::string_view DEBUFF_NAMES[] = {"NONE", "Disoriented", "Jammed"};
constexpr std::string_view SCREEN_EFFECT_NAMES[] = {"Blind", "Frozen", "Slowed"};

SceneObject* Load(std::string_view path, std::string_view name, SceneObject* parent) {
    return Templates::Instantiate(std::string(path).append(name), parent);
}

}  // namespace

void PlayerController::ApplyDebuff(PlayerDebuff type, float duration) {
    if (type == PlayerDebuff::NONE) {
        return;
    }
    const auto index = static_cast<std::size_t>(type);
    Debuff& debuff = debuffs.at(index);
    // Repeated debuffs do not add up; the longer time wins. With 5 seconds left, a new one of 2
    // seconds changes nothing.
    debuff.duration = std::max(debuff.duration, duration);
    debuff.status = true;
    // Made on first use as a child of the ship, then kept: `RemoveDebuff` only stops it, so later
    // debuffs replay the same emitter.
    if (!debuff.effect) {
        SceneObject* made = Load(debuffEffectPath, DEBUFF_NAMES[index], &Object());
        debuff.effect = made ? made->GetInChildren<ParticleEmitter>() : nullptr;
    }
    debuff.effect->Play();
    ShowScreenEffect(type == PlayerDebuff::Disoriented ? ScreenEffect::Blind
                                                       : ScreenEffect::Frozen);
}

void PlayerController::RemoveDebuff(PlayerDebuff type) {
    Debuff& debuff = debuffs.at(static_cast<std::size_t>(type));
    debuff.status = false;
    debuff.duration = 0;
    if (debuff.effect) {
        debuff.effect->Stop();
    }
}

void PlayerController::CountDownDebuffs(float seconds) {
    for (std::size_t i = 0; i < debuffs.size(); ++i) {
        // A debuff ends one frame after its time runs out: the frame that brings `duration` to 0
        // or below leaves `status` set, and the next one removes it.
        if (debuffs[i].duration > 0) {
            debuffs[i].duration -= seconds;
        } else if (debuffs[i].status) {
            RemoveDebuff(static_cast<PlayerDebuff>(i));
        }
    }
}

void PlayerController::ShowScreenEffect(ScreenEffect type) {
    const auto index = static_cast<std::size_t>(type);
    Ref<SceneObject>& effect = screenEffects.at(index);
    // Loaded once and replayed from then on, attached to the main camera if there is one.
    if (!effect) {
        const Camera* camera = Camera::Main();
        effect = Load(screenEffectPath, SCREEN_EFFECT_NAMES[index],
                      camera ? &camera->Object() : nullptr);
    }
    if (auto* animator = effect->GetInChildren<Animator>()) {
        animator->Play("Effect");
    }
}

void PlayerController::StartCooldownFrozen() {
    SoundManager::Instance().PlaySoundFx(ClipNames::SOUND_BROKEN_GUN);
    // The handle is kept so that `BreakFrozen` can end the wait early.
    thaw = Start(Thaw());
}

Sequence PlayerController::Thaw() {
    co_await Seconds(FROZEN_SECONDS);
    // Stays the last step, since `BreakFrozen` stops this very sequence.
    BreakFrozen();
}

// The thaw ends with the ship's object, so this must work whether or not one is running.
void PlayerController::BreakFrozen() {
    // Without this, a gun freed early and frozen again would be thawed by the old timer, before
    // its own 3 seconds were over.
    thaw.Stop();
    isFrozen = false;
    fxBeFrozen->SetActive(false);
}
