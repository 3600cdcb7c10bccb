// How `open` shows the popups that take arguments, one file for each folder of the game. A popup
// that is listed nowhere is shown as its template makes it.
#pragma once

#include <vector>

#include "drive/driver.h"

/// Each is named after its popup's class.
using PopupSamples = std::vector<Driver::Screen>;

PopupSamples CorePopups();
PopupSamples BattlePopups();
PopupSamples HomePopups();
PopupSamples ShopPopups();
PopupSamples RewardsPopups();
PopupSamples ClanPopups();
PopupSamples ChatPopups();

inline constexpr PopupSamples (*POPUP_SAMPLES[])() = {
    CorePopups, BattlePopups, HomePopups, ShopPopups, RewardsPopups, ClanPopups, ChatPopups,
};
