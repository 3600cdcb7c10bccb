// What the player owns: boosters, chests, pieces, wings and mini ships.
#include "core/inventory/item_manager.h"

#include <algorithm>

#include "core/profile/hangar.h"
#include "core/save/sync_data_util.h"
#include "shop/analytics/analystic_manager.h"

namespace {

// CheckButtonHaveNotice stores 0 or 2. The middle value enters here only as the second argument of
// UPGRADE_NOTICE.
enum NoticeState { NOTICE_DISMISSED = 0, NOTICE_NEW = 1, NOTICE_RENEWED = 2 };

constexpr StoredFamily<StoredInt> UPGRADE_NOTICE{"ButtonHaveNotice", NOTICE_NEW};
constexpr StoredFamily<StoredFlag> UNLOCK_NOTICE_SEEN{"SeenNewShip"};

// The flag picks the direction: true loads the stored number into the mirror, false saves the
// mirror. Saving raises a negative number to 0 but leaves the mirror itself alone, so a mirror of
// -3 is stored as 0 and stays -3 until the next load.
void ExchangeStock(bool get, int& mirror, const StoredInt& stock) {
    if (get) {
        mirror = stock.Get();
    } else {
        stock.Set(std::max(mirror, 0));
    }
}

}  // namespace

void ItemManager::UpdateNumPower(bool get) {
    // Unlike the other stocks, this one may be stored below zero.
    if (get) {
        numPower = Stock::POWER_UPS.Get();
    } else {
        Stock::POWER_UPS.Set(numPower);
    }
}

void ItemManager::UpdateNumSuper(bool get) {
    ExchangeStock(get, numSuper, Stock::SUPERS);
}

void ItemManager::UpdateNumLife(bool get) {
    ExchangeStock(get, numLife, Stock::LIVES);
}

void ItemManager::UpdateNumBoom(bool get) {
    ExchangeStock(get, numBoom, Stock::BOMBS);
}

void ItemManager::UpdateNumShield(bool get) {
    ExchangeStock(get, numShield, Stock::SHIELDS);
}

int ItemManager::GetNormalChest() {
    return Stock::NORMAL_CHESTS.Get();
}

void ItemManager::AddNormalChest(int value) {
    Stock::NORMAL_CHESTS.Add(value);
}

// The stock grows first, then the source is reported once. The report carries no amount, and
// callers of the one-argument overload send none.
void ItemManager::AddNormalChest(int value, CollectChest collectChest) {
    AddNormalChest(value);
    AnalysticManager::CollectNormalChest(collectChest);
}

int ItemManager::GetEpicChest() {
    return Stock::EPIC_CHESTS.Get();
}

void ItemManager::AddEpicChest(int value) {
    Stock::EPIC_CHESTS.Add(value);
}

void ItemManager::AddEpicChest(int value, CollectChest collectChest) {
    AddEpicChest(value);
    AnalysticManager::CollectEpicChest(collectChest);
}

int ItemManager::GetPiece() {
    return Stock::PIECES.Get();
}

void ItemManager::AddPiece(int value) {
    Stock::PIECES.Add(value);
}

int ItemManager::GetTicketMiniship() {
    return Stock::MINI_SHIP_TICKETS.Get();
}

// The value is a change, not a new total: with 2 tickets in stock, passing 3 gives 5.
void ItemManager::SetTicketMiniship(int value) {
    Stock::MINI_SHIP_TICKETS.Add(value);
}

void ItemManager::AddNumSpaceShip(int typeSpaceShip, int value) {
    Stock::START_SHIPS[typeSpaceShip].Add(value);
}

int ItemManager::GetSuperWing(int indexWing) {
    return Hangar::WING_STATE[indexWing].Get();
}

void ItemManager::SetSuperWing(int indexWing, int value) {
    Hangar::WING_STATE[indexWing].Set(value);
}

// Answers how many wings are owned, not the highest index. Wing 1 counts without a look at its
// state, which is why the count starts at 1 and the loop at 2. With wings 2 and 5 in state 1 the
// answer is 3; a wing in a state other than 1 is left out.
int ItemManager::GetMaxWing() {
    int owned = 1;
    for (int wing = 2; wing <= SyncDataUtil::MAX_WING; ++wing) {
        owned += GetSuperWing(wing) == 1 ? 1 : 0;
    }
    return owned;
}

int ItemManager::GetSuperWingUsing() {
    return Hangar::WING_IN_USE.Get();
}

void ItemManager::SetSuperWingUsing(int value) {
    Hangar::WING_IN_USE.Set(value);
}

int ItemManager::GetMiniShip(int miniShip) {
    return Hangar::MINI_SHIP_OWNED[miniShip].Get();
}

void ItemManager::SetMiniShip(int miniShip) {
    Hangar::MINI_SHIP_OWNED[miniShip].Set();
}

// Unlike GetMaxWing, this grants nothing for free: mini ship 1 must be marked as owned to count.
int ItemManager::CountOwnedMiniShips() {
    int owned = 0;
    for (int miniShip = 1; miniShip <= Hangar::MINI_SHIP_COUNT; ++miniShip) {
        owned += GetMiniShip(miniShip) == 1 ? 1 : 0;
    }
    return owned;
}

int ItemManager::GetPowerMiniShip(int miniShip) {
    return Hangar::MINI_SHIP_POWER[miniShip].Get();
}

// Raises the power by one step per call; no upper limit is checked here.
void ItemManager::SetPowerMiniShip(int miniShip) {
    Hangar::MINI_SHIP_POWER[miniShip].Add(1);
}

int ItemManager::GetButtonHaveNotice(int typeShip) {
    return UPGRADE_NOTICE[typeShip].Get();
}

void ItemManager::SetButtonHaveNotice(int typeShip, int index) {
    UPGRADE_NOTICE[typeShip].Set(index);
}

// Overwrites whatever notice was stored, without reading it first.
void ItemManager::CheckButtonHaveNotice(int typeShip, bool isAction) {
    SetButtonHaveNotice(typeShip, isAction ? NOTICE_RENEWED : NOTICE_DISMISSED);
}

int ItemManager::GetSeenNewShip(int typeShip) {
    return UNLOCK_NOTICE_SEEN[typeShip].Get();
}

void ItemManager::SetSeenNewShip(int typeShip) {
    UNLOCK_NOTICE_SEEN[typeShip].Set();
}

// The caller's key selects the entry, so a value is found again only under the key that WriteCode
// was given.
int ItemManager::ReadCode(std::string_view key) {
    return StoredCode(key).Get();
}

void ItemManager::WriteCode(int value, std::string_view key) {
    StoredCode(key).Set(value);
}
