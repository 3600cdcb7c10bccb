/*
 * Fills the shared button positions with the set that suits the player's combat power, then passes
 * the stake picked in OnClickBet to the function given to Show, by way of Hide.
 */
#include "community/chat/pwm_mode_popup.h"

#include "core/inventory/item_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

void PWMModePopup::Show(std::function<void(int, BetType)> onChosen) {
    callback = std::move(onChosen);
    // Strictly above the limit: 69999 still gets the first set, 70000 the second.
    const bool high = ItemManager::combatPower > HIGH_POWER;
    const std::vector<Ref<Button>>& shown = high ? group2Buttons : group1Buttons;
    for (std::size_t i = 0; i < shown.size() && i < groupPositions.size(); ++i) {
        SceneObject& button = shown[i]->Object();
        button.SetParent(groupPositions[i].Get(), Keep::Local);
        button.SetActive(true);
    }
    BasePopup::Show();
}

void PWMModePopup::OnClickBet(int stake, BetType type) {
    PlayClick();
    // Kept in members because the function handed to Hide captures only this.
    bet = stake;
    betType = type;
    ItemManager::fromChat = true;
    Hide([this] {
        if (callback) {
            callback(bet, betType);
        }
    });
}
