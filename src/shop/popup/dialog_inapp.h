// The shop popup, with its tabs of gold, packs, items and crystals. Every "not enough" message
// leads here.
#pragma once

#include "core/popups/singleton_popup.h"

class DialogInapp final : public ZembraAPI::SingletonPopup<DialogInapp> {
public:
    static constexpr int TAB_GOLD = 0;
    static constexpr int TAB_PACKS = 1;
    static constexpr int TAB_ITEMS = 2;
    static constexpr int TAB_CRYSTAL = 3;

    /// Without `overlay` the shop replaces the open popups.
    void Show(int indexShow, bool overlay);
};
