/*
 * Lays out pieces inside a content area that the caller has already made and sized. Each function
 * returns what it adds, so that the caller can store it or bind a click.
 */
#include "core/dialogs/dialog_parts.h"

Text& AddMessage(SceneObject& content, std::string_view name) {
    // The bottom inset is the height of the answer row plus a gap, so a long message cannot run
    // under the buttons.
    const Spot overAnswers = Spot::Fill({12, 8, 12, Theme::BUTTON_HEIGHT + Theme::GAP});
    Text& message = Kit::AddLabel(content, name, overAnswers, {});
    message.size = Theme::HEADING_TYPE;
    message.lineSpacing = 1.1f;
    return message;
}

SceneObject& AddAnswerRow(SceneObject& content) {
    // Read once, so the content must have its final width by now.
    const float width = Widget::Of(content).Size().x;
    return Kit::AddRow(content, "answers", Spot::Bottom(0, 0, width, Theme::BUTTON_HEIGHT),
                       Theme::MARGIN);
}

Button& AddAnswer(SceneObject& row, std::string_view name, const Caption& caption, Tone tone) {
    return Kit::AddButton(row, name, Spot::Sized(264, Theme::BUTTON_HEIGHT), caption, tone);
}

Button& AddOkAnswer(SceneObject& row) {
    return AddAnswer(row, "btnOk", Words("btn_ok"), Tone::Amber);
}

NoAndYes AddNoAndYes(SceneObject& content) {
    SceneObject& row = AddAnswerRow(content);
    Button& no = AddAnswer(row, "btnNo", Words("btn_no"), Tone::Blue);
    return {no, AddAnswer(row, "btnYes", Words("btn_yes"), Tone::Amber)};
}

Text& AddSpinner(SceneObject& parent, const Caption& caption) {
    // One full turn a second.
    constexpr float DEGREES_PER_SECOND = -360;
    Kit::AddPicture(parent, "spinner", Spot::Centre(0, 50, 112, 112), "ui/spinner")
        .Object()
        .Add<Spinning>(DEGREES_PER_SECOND);
    // The picture's lower edge is at 50 - 56 = -6 and the label's upper edge at -70 + 45 = -25,
    // which leaves 19 between them.
    return Kit::AddLabel(parent, "message", Spot::Centre(0, -70, 600, 90), caption);
}
