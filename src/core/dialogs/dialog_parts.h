// The pieces that message popups share, so that they all look alike: a message, a row of answers
// under it, and the spinner of a wait.
#pragma once

#include <string_view>

#include "core/screens/screens.h"

/// Holds five lines of message and a row of answers.
inline constexpr float MESSAGE_POPUP_HEIGHT = 450;

/// Fills a popup's content down to the answers.
Text& AddMessage(SceneObject& content, std::string_view name);
/// Along the foot of a popup's content. Whichever buttons are switched on stay centred.
SceneObject& AddAnswerRow(SceneObject& content);
Button& AddAnswer(SceneObject& row, std::string_view name, const Caption& caption, Tone tone);
/// "OK" in amber.
Button& AddOkAnswer(SceneObject& row);

struct NoAndYes {
    Button& no;
    Button& yes;
};
/// A row of answers: "No" in blue, then "Yes" in amber.
NoAndYes AddNoAndYes(SceneObject& content);

/// In the middle of the parent. Answers the words under it.
Text& AddSpinner(SceneObject& parent, const Caption& caption);
