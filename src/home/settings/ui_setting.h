// The settings popup: sound, music, how the ship is steered, and the language.
#pragma once

#include "core/popups/singleton_popup.h"

class UISetting final : public ZembraAPI::SingletonPopup<UISetting> {
public:
    void Show();
    /// Switches the game to the language at that place in the list.
    void ChangeLanguage(int indexLanguage);
};
