// The popup that tells the player's combat power and which of the five leagues it falls in.
#pragma once

#include <array>

#include "core/popups/singleton_popup.h"

class Text;

class PanelCPInfo final : public ZembraAPI::SingletonPopup<PanelCPInfo> {
public:
    static constexpr int LEAGUES = 5;

    Ref<Text> txtCombatPower;
    std::array<Ref<SceneObject>, LEAGUES> currentLeague;
    std::array<Ref<Text>, LEAGUES> txtNameLeague;
    std::array<float, LEAGUES - 1> combatList{90000, 127000, 147000, 161000};

    /// Fills the popup in and opens it.
    static void Show();
    void ClickClose();

private:
    void Fill();
};
