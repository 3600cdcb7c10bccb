/*
 * Decides what a kill yields and spawns it as a pickup from the pools. The battle's mode flags and
 * the static flags and counts of `ItemManager` gate the rewards, and without a battle the checks
 * answer no. `DropQuestItem` and `DropMiniShip` test nothing themselves, so a caller must first
 * ask the matching `CanDrop`; `RollMiniShip` does its own asking.
 */
#include "enemies/loot/loot.h"

#include "battle/flow/game_manager.h"
#include "battle/hud/score.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/items/bonus_controller.h"
#include "battle/items/bonus_mini_controller.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "core/utilities/reward_rolls.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "player/ship/player.h"
#include "rewards/achievements/achiverment_manager.h"

namespace {

constexpr int FIRST_QUEST_LEVEL = 4;
// Rolls 0 and 1 out of 0 to 100 win, a little under two percent.
constexpr int MINI_SHIP_CHANCES_IN_101 = 2;
// A kill does not offer the last mini ship while it is flying.
constexpr int WINGED_MINI_SHIP = 6;

bool IsMatch(const GameManager& battle) {
    return battle.multiPlayer || battle.fourPvP;
}

// Only a booster that is handed out counts as used; a forfeited one does not come through here.
void UseBooster(Vector2 position, int code) {
    Loot::DropBonus(position, code);
    AchivermentManager::CountBoosterUse();
}

void SpawnMiniShip(Vector2 position, int bonusMini) {
    if (auto* pickup = PoolUtils::Spawn<BonusMiniController>("BonusMini", position)) {
        pickup->SetType(bonusMini);
    }
}

// The slot is indexed by the mini ship's kind, and an empty slot counts as not flying.
bool IsFlying(int miniShip) {
    const Ref<Player> player = Player::Instance();
    return player && player->miniShip[miniShip] && player->miniShip[miniShip]->IsActiveSelf();
}

}  // namespace

void Loot::AddScore(int points) {
    const Ref<GameManager> battle = GameManager::Instance();
    const bool keepsScore = battle && (battle->endless || battle->isEvent || battle->isTournament);
    if (keepsScore && UIGameplay::instance && UIGameplay::instance->scoreController) {
        UIGameplay::instance->scoreController->AddPoint(points);
    }
}

BonusController* Loot::DropBonus(Vector2 position, int code) {
    auto* bonus = PoolUtils::Spawn<BonusController>("Bonus", position);
    if (bonus) {
        bonus->SetType(code);
    }
    return bonus;
}

void Loot::StampDrop() {
    // Real time rather than game time, so whatever is compared with it must use the same clock.
    GameContext::Instance().lastSpawShipTime = Time::RealNow();
}

bool Loot::DropWaitingBooster(Vector2 position) {
    const Ref<GameManager> battle = GameManager::Instance();
    if (!battle) {
        // Leaves both flags untouched, so a waiting booster is kept for a later battle.
        return false;
    }
    // Reads and clears the flag in one step, so the booster is spent even where the mode forbids
    // it. Matches, events and boss campaigns forbid this one.
    if (std::exchange(ItemManager::powerUp, false)) {
        if (!IsMatch(*battle) && !battle->isEvent && !battle->bossCampaign) {
            UseBooster(position, BonusController::BULLET_ITEM_INDEX);
        }
        // True even when nothing was spawned, since the waiting booster has been dealt with either
        // way.
        return true;
    }
    // Reached only when no power-up was waiting, so with both bought the first kill takes the
    // power-up and the next takes this. Events and boss campaigns allow it; only matches do not.
    if (std::exchange(ItemManager::superPower, false)) {
        if (!IsMatch(*battle)) {
            UseBooster(position, BonusController::SUPER_ITEM_INDEX);
        }
        return true;
    }
    return false;
}

bool Loot::QuestItemsCanDrop() {
    const Ref<GameManager> battle = GameManager::Instance();
    return battle && ItemManager::isQuestAvaiable && !IsMatch(*battle) && !battle->bossWorld &&
           GameManager::levelScene != 0 && Progress::LEVEL.Get() >= FIRST_QUEST_LEVEL;
}

void Loot::DropQuestItem(Vector2 position) {
    PoolUtils::Spawn("BonusQuest", position);
}

bool Loot::MiniShipsCanDrop() {
    const Ref<GameManager> battle = GameManager::Instance();
    // A count above zero also guarantees that the later draw from 0 up to the count has something
    // to pick. Level scene 0 is barred only in a campaign.
    return battle && ItemManager::countAvaiableMini > 0 &&
           !(battle->isCampaign && GameManager::levelScene == 0);
}

void Loot::DropMiniShip(Vector2 position) {
    // Kinds run from 0 to one less than the count: with three available this draws 0, 1 or 2.
    SpawnMiniShip(position, RewardRolls::Int(RewardRoll::Mini, 0, ItemManager::countAvaiableMini));
}

void Loot::RollMiniShip(Vector2 position) {
    if (!MiniShipsCanDrop() ||
        RewardRolls::Int(RewardRoll::Mini, 0, 101) >= MINI_SHIP_CHANCES_IN_101) {
        return;
    }
    const int bonusMini = RewardRolls::Int(RewardRoll::Mini, 0, ItemManager::countAvaiableMini);
    // A draw of the winged ship while it is flying is lost, not rolled again.
    if (bonusMini != WINGED_MINI_SHIP || !IsFlying(WINGED_MINI_SHIP)) {
        SpawnMiniShip(position, bonusMini);
    }
}

float Loot::RollPercent() {
    // The range runs past 100, so a chance of 50 passes about 50 times in 101.
    return Random::Float(0, 101);
}
