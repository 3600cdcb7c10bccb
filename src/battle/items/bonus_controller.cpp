/*
 * Decides what a kill drops and runs the pickup that results. The static rules only answer a code:
 * a power-up, a ship counted from 0, or nothing. SetType or SuperPower then settles what a pickup
 * gives and ShowType picks its sprite, after which it falls until the ship touches it or it is
 * lost below the screen. Touching it acts on the player and the ship's controller, and in a PvP
 * match a change of ship is also sent out.
 */
#include "battle/items/bonus_controller.h"

#include <cmath>

#include "battle/flow/game_manager.h"
#include "battle/items/pickup.h"
#include "battle/items/random_bonus_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/scenes/game_context.h"
#include "core/state/game_state.h"
#include "core/utilities/reward_rolls.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/ship/power_controller.h"
#include "player/weapons/weapon_rules.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/room/room_manager.h"
#include "shop/rent/rentmanager.h"

namespace {

constexpr int FREE_SHIPS = 3;
constexpr float SHIP_FALL_FACTOR = 1.1f;
constexpr float OUT_OF_REACH_X = 3.7f;
constexpr float SCREEN_EDGE_X = 3.6f;

int RollPercent() {
    return RewardRolls::Int(RewardRoll::Drop, 0, 100);
}

/// A power-up if the roll allows one and the ship can use it; else a ship, if it is time for one.
int DecideDrop(int typeBullet, int levelBullet, float duration, bool powerUpRolled) {
    // Weapon types count from 0 here but from 1 in the level caps, hence the + 1. A bullet already
    // at its cap gets no power-up and falls through to the ship rule.
    const bool canGrow = levelBullet < Weapon::LevelCap(typeBullet + 1);
    if (powerUpRolled && canGrow && !GameManager::Instance()->bossCampaign) {
        return BonusController::POWER_UP_DROP;
    }
    if (!BonusController::IsDropBonusTimePass(duration)) {
        return BonusController::NO_DROP;
    }
    // Ships count from 1 in this lottery and 0 means that none was found, so an answer of 4
    // becomes code 3.
    const int ship =
        RandomBonusManager(BonusController::GetUnlockedShips()).GetRandomShip(typeBullet + 1);
    return ship > 0 ? ship - 1 : BonusController::NO_DROP;
}

}  // namespace

std::vector<int> BonusController::GetUnlockedShips() {
    // Everything starts as usable, and the loop below rewrites only the ships after the free ones.
    // Ship n sits at index n - 1.
    std::vector<int> unlocked(Hangar::SHIP_COUNT, 1);
    if (ItemManager::isPvpFullSkill) {
        return unlocked;
    }
    const bool barsRent = Rentmanager::_is_count_time && GAMESTATE::isPvP && Rentmanager::instance;
    // No ship has number 0, so 0 bars nothing. The instance is read only after the test above has
    // found one.
    const int barred = barsRent ? Rentmanager::instance->_current_minirent.index : 0;
    for (int ship = FREE_SHIPS + 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        unlocked[ship - 1] = Hangar::Owned(ship).Get() && ship != barred ? 1 : 0;
    }
    return unlocked;
}

bool BonusController::IsDropBonusTimePass(float duration) {
    return Time::RealNow() - GameContext::Instance().lastSpawShipTime >= duration;
}

int BonusController::GetRandomType(int typeBullet, int levelBullet, float duration) {
    const bool isTrial = GameManager::Instance()->isCampaign && GameManager::levelScene == 0;
    if (isTrial || ItemManager::isSpecialMode) {
        return POWER_UP_DROP;
    }
    // The roll runs from 0 to 99, so this allows a power-up in 40 of 100 cases.
    return DecideDrop(typeBullet, levelBullet, duration, RollPercent() < 40);
}

int BonusController::GetRandomTypeForStone(int typeBullet, int levelBullet, float duration) {
    if (GameManager::levelScene == 0 || ItemManager::isSpecialMode) {
        return POWER_UP_DROP;
    }
    // Stones are more generous: 39 to 99 pass, which is 61 of 100 cases.
    return DecideDrop(typeBullet, levelBullet, duration, RollPercent() > 38);
}

void BonusController::SetType(int typeBonus) {
    // Both a ship's code and POWER_UP_DROP end up as one of the two items. NO_DROP is -1 and would
    // pass the first test as well, so a caller has to sort it out beforehand.
    const bool isOpen = typeBonus <= SHIP_10_INDEX || typeBonus >= POWER_UP_DROP;
    type = isOpen ? RewardRolls::Int(RewardRoll::Drop, BULLET_ITEM_INDEX, SUPER_ITEM_INDEX + 1)
                  : typeBonus;
    ShowType();
    const Vector2 position = Object().Position();
    // A kill near the side may leave the pickup where the ship can't get to it. One at x = -4.2 is
    // moved to -3.6, keeping its side and height; one at 3.65 stays.
    if (std::abs(position.x) >= OUT_OF_REACH_X) {
        Object().SetPosition({std::copysign(SCREEN_EDGE_X, position.x), position.y});
    }
}

void BonusController::SuperPower() {
    type = RollPercent() > 50 ? SUPER_ITEM_INDEX : BULLET_ITEM_INDEX;
    ShowType();
}

void BonusController::ShowType() {
    // The last sprite stands for every code beyond the two items.
    render->sprite = sprites[std::min<std::size_t>(type - BULLET_ITEM_INDEX, sprites.size() - 1)];
}

void BonusController::OnFrame() {
    const bool isItem = type == BULLET_ITEM_INDEX || type == SUPER_ITEM_INDEX;
    Pickup::Fall(Object(), isItem ? speed : speed * SHIP_FALL_FACTOR);
}

void BonusController::OnOverlapEnter(Collider& other) {
    if (!Pickup::IsShip(other)) {
        return;
    }
    PlayerController& controller = *PlayerController::Instance();
    // A ship's code that matches the weapon already in use counts as a power-up, so it must be
    // tested before the change of ship.
    if (type == BULLET_ITEM_INDEX || type == controller.typeBull) {
        controller.LevelBullUp(1);
    } else if (type == SUPER_ITEM_INDEX) {
        Player::Instance()->SuperPower();
    } else if (type <= SHIP_10_INDEX) {
        ChangeShip();
    }
    if (PowerController* power = PowerController::Existing()) {
        power->UpdateText();
    }
    Pickup::Collect(Object());
}

void BonusController::ChangeShip() const {
    PlayerController::Instance()->UpdateLevelBull(type);
    Player::Instance()->ChangePlayer(type);
    if (GameManager::Instance()->GetGameMode() == GamePlayMode::PVP) {
        PvPPlayerData& own = PvPGameManager::playerData;
        // The shared record is updated before it is sent, so that the event carries the new ship.
        // Ships count from 1 there: code 4 is stored as 5.
        own.ownedShip = type + 1;
        own.shipSkill = RoomManager::GetSkillSpaceShip(type);
        PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::GameDataChange, own);
    }
}
