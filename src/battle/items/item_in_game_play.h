// The bomb and shield buttons that appear beside the ship while the game is in slow motion.
#pragma once

#include "core/singletons/singleton.h"

class ItemInGamePlay final : public Singleton<ItemInGamePlay> {
public:
    /// The buttons are meant to be showing.
    bool checkShow = false;

    void ShowItem();
    void HiddenItem();
};
