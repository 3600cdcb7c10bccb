/*
 * Opens the pause dialog as it is, and the win popup with fixed sample values.
 */
#include "battle/hud/dialog_pause_ads.h"
#include "battle/results/win_popup.h"
#include "drive/commands/popups/popup_samples.h"

PopupSamples BattlePopups() {
    return {
        {"DialogPauseAds", [] { DialogPauseAds::Instance().Show(); }},
        {"WinPopup", [] { WinPopup::Instance().Show(12'450, true); }},
    };
}
