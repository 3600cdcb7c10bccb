/*
 * Looks up the player's ship and works out the arcs and target points with which enemies go for
 * it.
 */
#include "enemies/movement/ship_pursuit.h"

#include "engine/scene/scene_object.h"
#include "player/ship/player_controller.h"

namespace {

constexpr float SCREEN_TOP = 6.4f;
constexpr float JUST_BELOW_TOP = 6.2f;

}  // namespace

SceneObject* ShipPursuit::Ship() {
    const Ref<PlayerController> controller = PlayerController::Instance();
    return controller ? &controller->TransformPref() : nullptr;
}

Tween ShipPursuit::JumpAt(SceneObject& enemy, const SceneObject& ship, float seconds) {
    return Tween::Jump(enemy, ship.Position(), enemy.Position().y + 1, 1, seconds)
        .SetEase(Ease::OutSine);
}

Vector2 ShipPursuit::PointNear(const SceneObject& ship, Vector2 offset) {
    const Vector2 point = ship.Position() + offset;
    // A ship at height 6.3 with an offset of 0.2 gives 6.5, above the top, so 6.2 is used. The x
    // is not limited.
    return {point.x, point.y > SCREEN_TOP ? JUST_BELOW_TOP : point.y};
}
