/*
 * Opens the mode popup with a callback that ignores the choice.
 */
#include "community/chat/pwm_mode_popup.h"
#include "drive/commands/popups/popup_samples.h"

PopupSamples ChatPopups() {
    return {
        {"PWMModePopup", [] { PWMModePopup::Instance().Show([](int, BetType) {}); }},
    };
}
