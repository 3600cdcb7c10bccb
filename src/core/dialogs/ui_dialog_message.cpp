/*
 * Shows the given text, while the link comes from `GAMESTATE::Mes`.
 */
#include "core/dialogs/ui_dialog_message.h"

#include "core/dialogs/message.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// The type is read only here, so `GAMESTATE::Mes` must be filled in before the first frame.
// Binding here, not in `Show`, keeps repeated showings from adding handlers twice.
void UIDialogMessage::OnFirstFrame() {
    if (GAMESTATE::Mes.type != 0) {
        btnGoPage->Object().SetActive(true);
    }
    btnOk->onClick.Add(*this, &UIDialogMessage::ClickOK);
    btnGoPage->onClick.Add(*this, &UIDialogMessage::ClickGoPage);
}

void UIDialogMessage::Show(std::string_view content) {
    txtContent->SetText(content);
    BasePopup::Show();
}

void UIDialogMessage::ClickOK() {
    PlayClick();
    Hide();
}

void UIDialogMessage::ClickGoPage() {
    PlayClick();
    Device::OpenLink(GAMESTATE::Mes.Url);
}
