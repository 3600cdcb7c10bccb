// The bet chooser of a chat challenge: four gold stakes and one of crystals, shown as one of two
// sets by the player's combat power.
#pragma once

#include <functional>
#include <vector>

#include "core/popups/singleton_popup.h"
#include "pvp/protocol/pvp_game_config.h"

class Button;

class PWMModePopup final : public ZembraAPI::SingletonPopup<PWMModePopup> {
public:
    /// Above this the second set of stakes is offered.
    static constexpr int HIGH_POWER = 69999;

    Ref<Button> button1k;
    Ref<Button> button3k;
    Ref<Button> button10k;
    Ref<Button> button20k;
    Ref<Button> button4crystal;
    std::vector<Ref<SceneObject>> groupPositions;
    std::vector<Ref<Button>> group1Buttons;
    std::vector<Ref<Button>> group2Buttons;

    void Show(std::function<void(int, BetType)> onChosen);
    void OnClickBet(int stake, BetType type);

private:
    int bet = 0;
    BetType betType = BetType::Gold;
    std::function<void(int, BetType)> callback;
};
