/*
 * Rolls for a pickup when a boss fires or its timer comes round, with the battle's mode flags
 * deciding which kinds are on offer. A drop needs both a lucky roll and an elapsed cool-down,
 * whose length comes from the player's ship. Without a battle or a ship nothing falls.
 */
#include "enemies/loot/boss_fire_drops.h"

#include "battle/flow/game_manager.h"
#include "battle/items/bonus_controller.h"
#include "battle/items/random_bonus_manager.h"
#include "enemies/loot/loot.h"
#include "engine/math/random.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"

namespace {

constexpr int EVEN_ODDS = 50;
constexpr int PERCENT_LOST_PER_BULLET_LEVEL = 10;

bool IsDropDue() {
    const Ref<PlayerController> ship = PlayerController::Instance();
    return ship && BonusController::IsDropBonusTimePass(ship->minDropBonusDuration);
}

void TryShipChoice(Vector2 position, int roll) {
    // Rolls 0 to 50 pass. The cool-down is only looked at after the roll has passed.
    if (roll > EVEN_ODDS || !IsDropDue()) {
        return;
    }
    // Stamped before the choice is made, so the cool-down restarts even when no ship is found.
    Loot::StampDrop();
    RandomBonusManager ships(BonusController::GetUnlockedShips());
    // The chooser numbers ships from 1, while ship types and pickup codes start at 0. A player of
    // type 2 goes in as 3, and an answer of 3 drops code 2. An answer of -1 means there is no ship
    // to offer.
    const int ship = ships.GetRandomShip(Player::Instance()->GetTypeShip() + 1);
    if (ship != -1) {
        Loot::DropBonus(position, ship - 1);
    }
}

void TryPower(Vector2 position, const GameManager& battle, int roll) {
    // Each bullet level takes ten points off the chance: at level 3 the rolls 0 to 69 pass, and
    // from level 10 none do.
    if (roll < 100 - PERCENT_LOST_PER_BULLET_LEVEL * battle.GetLevelBullPlayer() && IsDropDue()) {
        Loot::StampDrop();
        Loot::DropBonus(position, BonusController::BULLET_ITEM_INDEX);
    }
}

void TryShipOrPower(Vector2 position, const GameManager& battle) {
    // Two separate rolls: the first picks ship or power evenly, the second is the chance of that
    // kind.
    const int kind = Random::Int(0, 100);
    const int roll = Random::Int(0, 100);
    if (kind >= EVEN_ODDS) {
        TryShipChoice(position, roll);
        return;
    }
    TryPower(position, battle, roll);
}

}  // namespace

void RollBossFireDrops(Vector2 position, bool isBoss) {
    const Ref<GameManager> battle = GameManager::Instance();
    if (!battle) {
        return;
    }
    if (isBoss && (battle->endless || battle->multiPlayer || battle->fourPvP)) {
        TryShipOrPower(position, *battle);
    }
    // Not an `else` to the check above, so a battle that matches both rolls twice. A boss in a
    // boss campaign takes the ship roll instead of the world-boss one.
    if (isBoss && battle->bossCampaign) {
        TryShipChoice(position, Random::Int(0, 100));
    } else if (battle->isBossWorld) {
        TryShipOrPower(position, *battle);
    }
}

void RollTimedBossDrop(Vector2 position) {
    const Ref<GameManager> battle = GameManager::Instance();
    if (battle && (battle->endless || battle->fourPvP)) {
        TryPower(position, *battle, Random::Int(0, 100));
    }
    if (battle && battle->bossCampaign) {
        TryShipChoice(position, Random::Int(0, 100));
    }
}
