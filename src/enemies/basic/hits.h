// What every kind of target does alike when the player's side hits it: the sparks, the flinch, and
// what becomes of the bullet or the ball.
#pragma once

#include <string_view>

#include "engine/motion/tween.h"

class BulletController;

namespace Hits {

/// Where an effect goes that should not hide its target.
inline constexpr Vector2 ABOVE{0, 0.5f};

/// The ship's weapon type; -1 without a ship.
int WeaponType();
/// Ship 9's bullets take a share of the target's maximum, and have a hit effect of their own.
bool IsSappingWeapon();

void Show(std::string_view effect, Vector2 position);
/// The sparks of a bullet on a boss.
void ShowArmourHit(Vector2 bulletPosition);
/// A small jump on the spot.
Tween Hop(SceneObject& part);

/// Ends the bullet, unless it is of a kind that passes through everything.
void Stop(BulletController& bullet);
/// Uses up one of ship 10's balls.
void BurstBall(SceneObject& ball);

}  // namespace Hits
