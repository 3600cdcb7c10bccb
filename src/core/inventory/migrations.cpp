/*
 * Corrects stored profiles in two independent steps: one opens the level after 128, the other
 * swaps two ships and shifts some skins. Each step looks at its marker in the profile before it
 * changes anything and sets it when it applies, so later calls do nothing. A profile that fails
 * the other conditions gets no marker and is examined again on the next call.
 */
#include "core/inventory/migrations.h"

#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/save/sg_const.h"
#include "engine/platform/log.h"

void Migrations::OpenLevel129() {
    constexpr int FORMER_LAST_LEVEL = 128;
    if (LEVEL_129_OPENED.Get() || Progress::LEVEL.Get() != FORMER_LAST_LEVEL ||
        Progress::STARS[FORMER_LAST_LEVEL].Get() == 0) {
        return;
    }
    Progress::SetLevel(FORMER_LAST_LEVEL + 1);
    Progress::STARS[FORMER_LAST_LEVEL + 1].Set(0);
    Log::Info("Set129");
    LEVEL_129_OPENED.Set();
}

void SwipPrefShip::CheckSwipShip() {
    CheckSwipShip(SGConst::NODE_SAVE_GAME);
}

void SwipPrefShip::CheckSwipShip(std::string_view saveVersion) {
    if (Migrations::SHIPS_RENUMBERED.Get() || saveVersion != "SavedGame_V3") {
        return;
    }
    // The marker matters because the moves cannot be repeated: a second run would swap the ships
    // back and push skin 2 of ship 1 on to 3.
    Migrations::SHIPS_RENUMBERED.Set();
    SwapShips4And5();
    MoveSkin(7, 1, 7, 2);
    // The higher skin goes first, to make room for the lower.
    MoveSkin(1, 2, 1, 3);
    MoveSkin(1, 1, 1, 2);
}

void SwipPrefShip::SwapShips4And5() {
    struct Ship {
        bool owned = false;
        int power = 0;
        int limit = 0;
    };
    // A ship that is not owned reads as all zeros, so any power or limit stored for it is dropped
    // by the swap.
    const auto read = [](int ship) {
        return IsOwnedShip(ship) ? Ship{true, PowerShip(ship), LimitPowerShip(ship)} : Ship{};
    };
    const Ship four = read(4);
    const Ship five = read(5);
    if (!four.owned && !five.owned) {
        return;
    }
    SetShip(4, five.owned, five.power, five.limit);
    SetShip(5, four.owned, four.power, four.limit);
    // Only ship 5 was owned, and it is now ship 4; its skin 1 follows as skin 2.
    if (!four.owned) {
        MoveSkin(5, 1, 4, 2);
    }
}

// Without the source skin nothing changes, so a target that is already owned is never taken away.
void SwipPrefShip::MoveSkin(int fromShip, int fromSkin, int toShip, int toSkin) {
    if (IsOwnedShin(fromShip, fromSkin)) {
        SetOwnedSkin(fromShip, fromSkin, false);
        SetOwnedSkin(toShip, toSkin, true);
    }
}

bool SwipPrefShip::IsOwnedShip(int shipType) {
    return Hangar::Owned(shipType).Get();
}

int SwipPrefShip::PowerShip(int shipType) {
    return Hangar::POWER[shipType].Get();
}

int SwipPrefShip::LimitPowerShip(int shipType) {
    return Hangar::LIMIT[shipType].Get();
}

void SwipPrefShip::SetShip(int shipType, bool owned, int power, int limitPower) {
    Hangar::Owned(shipType).Set(owned);
    Hangar::POWER[shipType].Set(power);
    Hangar::LIMIT[shipType].Set(limitPower);
}

bool SwipPrefShip::IsOwnedShin(int shipType, int skinIndex) {
    return Hangar::SKIN_OWNED[shipType][skinIndex].Get();
}

void SwipPrefShip::SetOwnedSkin(int shipType, int skinIndex, bool owned) {
    Hangar::SKIN_OWNED[shipType][skinIndex].Set(owned);
}
