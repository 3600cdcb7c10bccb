// What a kill is worth, by the rules that enemies, stones and eggs share: score, pickups and the
// boosters that the player bought. Outside a battle a kill is worth nothing.
#pragma once

#include "engine/math/vector2.h"

class BonusController;

namespace Loot {

/// Only in the modes that keep a score.
void AddScore(int points);

/// Null when there is no such pickup.
BonusController* DropBonus(Vector2 position, int code);
/// Starts the cool-down before the next ship may drop.
void StampDrop();
/// Hands out a bought booster that is waiting for the first kill, or forfeits it in a mode that
/// allows none. Answers whether one was waiting, in which case nothing else drops.
bool DropWaitingBooster(Vector2 position);

bool QuestItemsCanDrop();
void DropQuestItem(Vector2 position);

bool MiniShipsCanDrop();
/// Of a random kind among those that the player has.
void DropMiniShip(Vector2 position);
/// The small chance that any ordinary kill has.
void RollMiniShip(Vector2 position);

/// The roll that the enemy side holds against a percentage; 100 is not quite certain.
float RollPercent();

}  // namespace Loot
