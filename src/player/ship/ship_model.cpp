/*
 * Derives the hull's look from how far it moved since the last frame, so nothing has to tell it
 * about steering. The smoothed movement in lean drives both the banking of the body and the length
 * of the flames.
 */
#include "player/ship/ship_model.h"

#include <cmath>

#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

/// World units a step.
constexpr float BRISK_SPEED = 0.14f;
constexpr float LEAN_PER_STEP = 0.18f;
constexpr float BANK_NARROWING = 0.2f;
constexpr float BANK_DEGREES = 5;
constexpr float THRUST_GROWTH = 0.55f;

}  // namespace

void ShipModel::FlashMuzzles() {
    for (const Ref<ParticleEmitter>& muzzle : muzzles) {
        muzzle->Emit(1);
    }
}

void ShipModel::OnEnable() {
    // Without this, the first frame after switching on would count the way from the old position
    // as movement.
    lastPosition = Object().Position();
    lean = {0, 0};
}

void ShipModel::OnLateFrame() {
    const Vector2 position = Object().Position();
    const Vector2 moved = position - std::exchange(lastPosition, position);
    // Moving 0.07 sideways aims at 0.5, and the first step from rest reaches 0.09.
    lean = Lerp(lean, glm::clamp(moved / BRISK_SPEED, -1.0f, 1.0f), LEAN_PER_STEP);
    body->SetLocalScale({1 - BANK_NARROWING * std::abs(lean.x), 1});
    body->SetLocalAngle(-BANK_DEGREES * lean.x);

    float phase = Time::Now() * 52;
    for (const Ref<SceneObject>& flame : flames) {
        // Even at full descent with the flicker at its lowest the length is 0.33, so a flame never
        // turns over.
        flame->SetLocalScale({1, 1 + THRUST_GROWTH * lean.y + 0.12f * std::sin(phase)});
        phase += 2;
    }
}
