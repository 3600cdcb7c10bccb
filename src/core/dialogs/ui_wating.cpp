#include "core/dialogs/ui_wating.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/state/game_state.h"

void UIWating::Show() {
    GAMESTATE::isWaitting = true;
    BasePopup::Show();
}

void UIWating::Hide() {
    BasePopup::Hide();
}

void UIWating::Hide(std::string error, Action yes, std::string titile) {
    const Action report = [error = std::move(error), yes = std::move(yes),
                           titile = std::move(titile)] {
        DialogConfirm::Instance().Show(error, yes, yes, titile);
    };
    if (IsShowed()) {
        BasePopup::Hide(report);
    } else {
        // The player closed the popup before the reply came, and must still hear of the failure.
        report();
    }
}

void UIWating::OnHideStarted() {
    GAMESTATE::isWaitting = false;
}
