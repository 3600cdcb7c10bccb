/*
 * Fills in the texts and stores the actions, then lets `Open` choose between the Yes and No pair
 * and a lone OK. A click hands its action to `Hide`.
 */
#include "core/dialogs/dialog_confirm.h"

#include <utility>

#include "core/localization/tr.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void DialogConfirm::Show(std::string_view content, Action onYesAction, Action onNoAction,
                         std::string_view tit) {
    // The popup is shared, so the title is set at each call; otherwise the last caller's would
    // remain.
    txtTit->SetText(tit.empty() ? Tr("title_notice") : tit);
    YesAction = std::move(onYesAction);
    NoAction = std::move(onNoAction);
    Open(content, YesAction != nullptr);
}

void DialogConfirm::ShowInapp(std::string_view content, Action onYesAction) {
    YesAction = std::move(onYesAction);
    Open(content, false);
}

void DialogConfirm::Open(std::string_view content, bool asksYesOrNo) {
    textContent->SetText(content);
    YesButton->Object().SetActive(asksYesOrNo);
    NoButton->Object().SetActive(asksYesOrNo);
    OkButton->Object().SetActive(!asksYesOrNo);
    BasePopup::Show();
}

void DialogConfirm::OnClickYes() {
    PlayClick();
    Hide(YesAction);
}

void DialogConfirm::OnClickNo() {
    PlayClick();
    Hide(NoAction);
}

void DialogConfirm::OnClickOk() {
    PlayClick();
    // The actions are captured as copies, since either may call `Show` and replace the members.
    Hide([yes = YesAction, no = NoAction] {
        if (yes) {
            yes();
        }
        if (no) {
            no();
        }
    });
}
