/*
 * Each builder adds a popup component to its root, puts a frame or bare sheet around it, and
 * stores the labels and buttons that the component will write to or switch. These references must
 * be set before the first `Show`, which uses them untested. Texts left empty here are the ones
 * given at run time. Most clicks are bound here too, but `UIDialogMessage` binds its own.
 */
#include "core/core_builders.h"
#include "core/dialogs/dialog_parts.h"
#include "core/dialogs/small_popups.h"
#include "core/dialogs/ui_dialog_message.h"
#include "core/dialogs/ui_wating.h"
#include "core/screens/screens.h"
#include "engine/ui/text_input.h"

using ZembraAPI::BasePopup;

namespace {

/// For a popup whose title and message are given when it is shown.
template <class Popup>
PopupFrame AddTitledMessage(Popup& popup) {
    // A template, because each popup declares its own `title` and `message`; their common base
    // offers neither here.
    const PopupFrame frame = AddPopupFrame(popup, {}, MESSAGE_POPUP_HEIGHT);
    popup.title = frame.title;
    popup.message = AddMessage(frame.content, "message");
    return frame;
}

// For popups with nothing to call back: OK does the same as closing.
void AddOkThatCloses(BasePopup& popup, const PopupFrame& frame) {
    AddOkAnswer(AddAnswerRow(frame.content)).onClick.Add(popup, &BasePopup::OnCloseClick);
}

}  // namespace

void BuildUIWating(SceneObject& root) {
    // The words never change, so the label that `AddSpinner` returns is not kept, unlike in
    // `BuildLoader`.
    AddSpinner(AddPopupSheet(root.Add<UIWating>()), Words("msg_wait"));
}

void BuildLoader(SceneObject& root) {
    auto& popup = root.Add<Loader>();
    popup.message = AddSpinner(AddPopupSheet(popup), {});
}

void BuildUIDialogMessage(SceneObject& root) {
    auto& popup = root.Add<UIDialogMessage>();
    // 110 higher than `MESSAGE_POPUP_HEIGHT`. The message fills all the space above the answers,
    // so the extra height goes to the text.
    const PopupFrame frame = AddPopupFrame(popup, Words("title_text"), 560);
    popup.txtContent = AddMessage(frame.content, "txtContent");
    SceneObject& answers = AddAnswerRow(frame.content);
    popup.btnGoPage = AddAnswer(answers, "btnGoPage", Words("btn_open_page"), Tone::Blue);
    // Off until `UIDialogMessage::OnFirstFrame` finds that the message has a link. Until then OK
    // stands alone in the centre.
    popup.btnGoPage->Object().SetActive(false);
    popup.btnOk = AddOkAnswer(answers);
}

void BuildQuestionPopup(SceneObject& root) {
    auto& popup = root.Add<QuestionPopup>();
    const PopupFrame frame = AddTitledMessage(popup);
    const NoAndYes answers = AddNoAndYes(frame.content);
    answers.no.onClick.Add(popup, &QuestionPopup::OnNoClick);
    answers.yes.onClick.Add(popup, &QuestionPopup::OnYesClick);
}

void BuildInfoPopup(SceneObject& root) {
    auto& popup = root.Add<InfoPopup>();
    const PopupFrame frame = AddTitledMessage(popup);
    AddOkThatCloses(popup, frame);
}

void BuildConfirmPopup(SceneObject& root) {
    auto& popup = root.Add<ConfirmPopup>();
    const PopupFrame frame = AddTitledMessage(popup);
    // Not `AddOkThatCloses`, which would close the popup without running the caller's action.
    AddOkAnswer(AddAnswerRow(frame.content)).onClick.Add(popup, &ConfirmPopup::OnOKClick);
}

void BuildExamplePopup(SceneObject& root) {
    auto& popup = root.Add<ExamplePopup>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_notice"), MESSAGE_POPUP_HEIGHT);
    popup.content = AddMessage(frame.content, "text");
    AddOkThatCloses(popup, frame);
}

void BuildTemplatePopup(SceneObject& root) {
    auto& popup = root.Add<TemplatePopup>();
    AddOkThatCloses(popup, AddPopupFrame(popup, Words("title_notice"), 270));
}

void BuildLosePopup(SceneObject& root) {
    auto& popup = root.Add<LosePopup>();
    const PopupFrame frame = AddPopupFrame(popup, Words("popup_defeat"), 380);
    // The row answers the text of its figure, which `LosePopup::Show` fills in.
    popup.yourScore =
        Kit::AddFigureRow(frame.content, "yourScore", Spot::Top(0, -30, 556, Theme::ROW_HEIGHT),
                          Words("title_score"));
    AddOkThatCloses(popup, frame);
}

void BuildAboutUs(SceneObject& root) {
    auto& popup = root.Add<AboutUs>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_about"), 520);
    // This popup has no answer row, so the cross is its way out and the foot is free for the
    // identifier.
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, &BasePopup::OnCloseClick);
    Kit::AddPicture(frame.content, "mark", Spot::Top(0, -12, 510, 150), "title/mark");
    // The mark ends at 12 + 150 = 162 below the top, so the version starts 8 under it.
    popup.gameVersion =
        Kit::AddLabel(frame.content, "gameVersion", Spot::Top(0, -170, 540, 44), {}, Voice::Value);
    popup.deviceId =
        Kit::AddLabel(frame.content, "deviceId", Spot::Bottom(0, 84, 540, 36), {}, Voice::Note);

    SceneObject& field = Kit::AddPanel(frame.content, "deviceIdInput",
                                       Spot::Bottom(0, 0, 556, Theme::TOUCH_SIZE), Surface::Inset);
    Text& id = Kit::AddLabel(field, "text", Spot::Fill({16, 6, 16, 6}), {});
    // Keeps the identifier on one line.
    id.wrap = false;
    popup.deviceIdInput = field.Add<TextInput>();
    // Joins the input to its label before `AboutUs::OnFirstFrame` writes the identifier into it.
    popup.deviceIdInput->SetParts(id);
}
