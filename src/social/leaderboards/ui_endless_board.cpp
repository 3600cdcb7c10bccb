/*
 * Opens the popup and wires its close button, which plays a click before hiding it.
 */
#include "social/leaderboards/ui_endless_board.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"

void UIEndlessBoard::Show() {
    Instance().BasePopup::Show();
}

void UIEndlessBoard::OnFirstFrame() {
    btnClose->onClick.Add(*this, [this] {
        PlayClick();
        Hide();
    });
}
