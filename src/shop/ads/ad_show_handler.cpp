/*
 * Turns a string of letters into a repeating list of actions and deals them out one call at a
 * time, after an initial delay for as long as the stored hold is set.
 */
#include "shop/ads/ad_show_handler.h"

#include "core/profile/purchases.h"

AdShowAction AdShowHandler::GetNextAdShowAction() {
    if (Offers::ADS_HELD_BACK.Get() && delayShowCount <= maxDelayCountToEnableShowAd) {
        // With a delay of 3, the first three calls give Nothing. The third also lifts the stored
        // hold, so the fourth starts the schedule.
        if (++delayShowCount == maxDelayCountToEnableShowAd) {
            Offers::ADS_HELD_BACK.Set(false);
        }
        return AdShowAction::Nothing;
    }
    const AdShowAction action = _adShowAction[_adShowActionIndex];
    _adShowActionIndex = (_adShowActionIndex + 1) % _adShowAction.size();
    return action;
}

std::vector<AdShowAction> AdShowHandler::ParseAdShowActionConfig(std::string_view config) {
    // The list must have an entry, since the index wraps by its size.
    if (config.empty()) {
        return {AdShowAction::AdmobShow};
    }
    std::vector<AdShowAction> actions;
    for (const char letter : config) {
        actions.push_back(letter == 'i'   ? AdShowAction::InappPopup
                          : letter == 'a' ? AdShowAction::AdmobShow
                                          : AdShowAction::Nothing);
    }
    return actions;
}
