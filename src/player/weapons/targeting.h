// How the ship, the mini ships and a bursting shell find something to shoot at, and how a beam
// hurts what it finds. Only bodies count: enemy fire neither draws aim nor blocks a beam.
#pragma once

#include <initializer_list>
#include <optional>

#include "engine/math/vector2.h"
#include "engine/physics/physics.h"

class SceneObject;

namespace Targeting {

/// The height of the play area.
inline constexpr float REACH = 12.8f;

// The first body in a wide sweep ahead of `from`, centred on it or one unit to a side; or null.
SceneObject* getDirCenter(const SceneObject& from);
SceneObject* getDirLeft(const SceneObject& from);
SceneObject* getDirRight(const SceneObject& from);

/// Casts a ray from each origin in turn, and answers the first that strikes a body.
std::optional<CastHit> FirstRayHit(std::initializer_list<Vector2> origins, Vector2 direction,
                                   float length);
/// Burns the enemy or stone that a ray struck, if it struck one.
void CheckHitRaycast(const std::optional<CastHit>& hit, float dmg);

}  // namespace Targeting
