// The moves at the player's ship that pooled and hand-placed enemies share.
#pragma once

#include "engine/motion/tween.h"

namespace ShipPursuit {

/// Paths that loop do so this often, which outlasts any wave.
inline constexpr int ENDLESS_PASSES = 1000;
inline constexpr float RETRY_SECONDS = 3;
inline constexpr float RETURN_SECONDS = 1;

/// Null while there is none.
SceneObject* Ship();
/// One arc, which is the higher the further up the screen it starts.
Tween JumpAt(SceneObject& enemy, const SceneObject& ship, float seconds);
/// A point beside and above the ship that is still on screen.
Vector2 PointNear(const SceneObject& ship, Vector2 offset);

}  // namespace ShipPursuit
