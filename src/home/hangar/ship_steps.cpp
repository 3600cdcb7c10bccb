/*
 * Turns a ship number and a level into a step with a requirement, a price and a currency, and
 * takes the payment for it. Ships count from 1, so the price tables are read at `ship - 1`; levels
 * count from 0, so an entry is the price of leaving that level. Unlock, Power and Limit build a
 * step, IsOpen and IsAffordable judge it, and Pay asks both before it takes anything. StartTrial
 * stands apart and sets the shared battle state before loading the scene.
 */
#include "home/hangar/ship_steps.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/hud/dialog_item_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/wait_scene.h"
#include "home/hangar/upgrade_wp.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

namespace {

// The currency changes along the row, as Unlock decides: gold for ships 4 to 7, crystals for 8 and
// 9, pieces for 10.
constexpr int costUnlock[Hangar::SHIP_COUNT] = {
    0, 0, 0, 10000, 20000, 40000, 60000, 200, 300, SyncDataUtil::PIECE_UNLOCK_GUN10};

// In rows 1 and 9 the drop after the seventh price is the change from gold to crystals at
// FIRST_CRYSTAL_POWER, so the two must be altered together. The last row is in pieces.
constexpr int costPower[Hangar::SHIP_COUNT][ShipStep::MAX_POWER] = {
    {1000, 3000, 8000, 12000, 16000, 20000, 24000, 20, 25, 30},
    {2000, 3000, 5000, 7000, 9000, 11000, 13000, 15000, 17000, 19000},
    {3000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000, 20000},
    {4000, 6000, 9000, 12000, 15000, 18000, 21000, 24000, 27000, 30000},
    {5000, 8000, 12000, 16000, 20000, 24000, 28000, 32000, 36000, 40000},
    {6000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000, 50000},
    {7000, 12000, 18000, 24000, 30000, 36000, 42000, 48000, 54000, 60000},
    {8000, 14000, 21000, 28000, 35000, 42000, 49000, 56000, 63000, 70000},
    {10000, 20000, 30000, 40000, 60000, 80000, 100000, 40, 50, 60},
    {2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
};

constexpr int costLimit[Hangar::SHIP_COUNT][ShipStep::MAX_LIMIT] = {
    {1000, 20000, 50000},   {2000, 10000, 30000}, {3000, 15000, 35000}, {4000, 20000, 40000},
    {5000, 25000, 50000},   {6000, 30000, 60000}, {7000, 40000, 80000}, {10000, 50000, 100000},
    {20000, 60000, 150000}, {5, 10, 20},
};

/// From this power on, ships 1 and 9 are paid for in crystals.
constexpr int FIRST_CRYSTAL_POWER = 7;

Currency CurrencyOf(int ship, bool inCrystals) {
    if (ship == ShipStep::LEGEND_SHIP) {
        return Currency::Pieces;
    }
    return inCrystals ? Currency::Crystals : Currency::Gold;
}

}  // namespace

ShipStep ShipStep::Unlock(int ship) {
    // `unlockLevel` begins with the first locked ship, so ship 4 reads entry 0.
    const int requirement =
        ship < FIRST_LOCKED_SHIP ? 0 : UpgradeWP::unlockLevel[ship - FIRST_LOCKED_SHIP];
    return {requirement, costUnlock[ship - 1], CurrencyOf(ship, ship == 8 || ship == 9)};
}

std::optional<ShipStep> ShipStep::Power(int ship, int power) {
    if (power >= MAX_POWER) {
        return std::nullopt;
    }
    // The conditions lie in one flat list, MAX_POWER to a ship. Ship 9 at power 7 reads entry 8 *
    // 10 + 7 = 87 and costs 40 crystals.
    return ShipStep{UpgradeWP::conditionPower[(ship - 1) * MAX_POWER + power],
                    costPower[ship - 1][power],
                    CurrencyOf(ship, (ship == 1 || ship == 9) && power >= FIRST_CRYSTAL_POWER)};
}

std::optional<ShipStep> ShipStep::Limit(int ship, int limit) {
    if (limit >= MAX_LIMIT) {
        return std::nullopt;
    }
    return ShipStep{UpgradeWP::conditionLimit[(ship - 1) * MAX_LIMIT + limit],
                    costLimit[ship - 1][limit], CurrencyOf(ship, false)};
}

int ShipStep::PowerOf(int ship) {
    // The profile is indexed by the ship number itself, unlike the tables here. The clamp keeps a
    // stored value outside the range from reading past a row.
    return std::clamp(Hangar::POWER[ship].Get(), 0, MAX_POWER);
}

int ShipStep::LimitOf(int ship) {
    return std::clamp(Hangar::LIMIT[ship].Get(), 0, MAX_LIMIT);
}

bool ShipStep::CanUpgrade(int ship) {
    const auto power = Power(ship, PowerOf(ship));
    const auto limit = Limit(ship, LimitOf(ship));
    return (power && power->CanBeTaken()) || (limit && limit->CanBeTaken());
}

bool ShipStep::IsOpen() const {
    // The comparison is strict: a requirement of 5 opens at level 6. A missing level counts as 1.
    return Progress::LEVEL.GetOr(1) > requirement;
}

bool ShipStep::IsAffordable() const {
    if (currency == Currency::Pieces) {
        return ItemManager::GetPiece() >= price;
    }
    const GoldInapp& wallet = GoldInapp::Instance();
    return currency == Currency::Gold ? wallet.CheckGold(price) : wallet.CheckCrystal(price);
}

bool ShipStep::Pay(SpendGold goldReason, SpendCrystal crystalReason) const {
    if (!IsOpen()) {
        DialogConfirm::Instance().Show(Tr("msg_pass_x_lv_campaign_first", requirement));
        return false;
    }
    if (!IsAffordable()) {
        // The shop sells no legend pieces, and their buttons are dead while they are short.
        if (currency == Currency::Gold) {
            OfferMoreGold(false);
        } else if (currency == Currency::Crystals) {
            OfferMoreCrystals(false);
        }
        return false;
    }
    if (currency == Currency::Gold) {
        GoldInapp::Instance().UpdateGold(-price, goldReason);
    } else if (currency == Currency::Crystals) {
        GoldInapp::Instance().UpdateCrystal(-price, crystalReason);
    } else {
        ItemManager::AddPiece(-price);
    }
    return true;
}

void StartTrial(int ship) {
    GameManager::levelScene = 0;
    // Stored from 0, so ship 5 becomes 4.
    ItemManager::startShip = ship - 1;
    DialogItemManager::check = true;
    WaitScene::Instance().LoadScene("Loading");
}
