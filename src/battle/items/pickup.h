// What all falling pickups do alike.
#pragma once

class Collider;
class SceneObject;

namespace Pickup {

/// Returns it to the pool once it is well below the screen.
void DropIfMissed(SceneObject& pickup);
void Fall(SceneObject& pickup, float unitsPerSecond);
bool IsShip(const Collider& other);
/// Plays the sound and the effect on the ship, and returns it to the pool.
void Collect(SceneObject& pickup);

}  // namespace Pickup
