/*
 * Builds the popup's objects and binds each button to its handler. All three buttons are made
 * here, and `DialogConfirm::Open` later switches on those that a message needs.
 */
#include "core/core_builders.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/dialogs/dialog_parts.h"
#include "core/screens/screens.h"

void BuildDialogConfirm(SceneObject& root) {
    auto& popup = root.Add<DialogConfirm>();
    const PopupFrame frame = AddPopupFrame(popup, Tr("title_notice"), MESSAGE_POPUP_HEIGHT);
    popup.txtTit = frame.title;
    popup.textContent = AddMessage(frame.content, "textContent");

    SceneObject& answers = AddAnswerRow(frame.content);
    // Added in reading order, No before Yes. OK never shows beside them, so its place is free.
    popup.NoButton = AddAnswer(answers, "NoButton", Words("btn_no"), Tone::Blue);
    popup.YesButton = AddAnswer(answers, "YesButton", Words("btn_yes"), Tone::Amber);
    popup.OkButton = AddAnswer(answers, "OkButton", Words("btn_ok"), Tone::Amber);

    popup.NoButton->onClick.Add(popup, &DialogConfirm::OnClickNo);
    popup.YesButton->onClick.Add(popup, &DialogConfirm::OnClickYes);
    popup.OkButton->onClick.Add(popup, &DialogConfirm::OnClickOk);
}
