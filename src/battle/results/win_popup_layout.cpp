/*
 * Builds the victory popup: a titled frame, one figure row whose label WinPopup::Show fills in
 * later, and an OK button wired to the popup's close handler.
 */
#include "battle/battle_builders.h"
#include "battle/results/win_popup.h"
#include "core/dialogs/dialog_parts.h"

void BuildWinPopup(SceneObject& root) {
    auto& popup = root.Add<WinPopup>();
    SceneObject& content = AddPopupFrame(popup, Words("popup_victory"), 380).content;
    const Spot line = Spot::Top(0, -30, 556, Theme::ROW_HEIGHT);
    popup.yourScore = Kit::AddFigureRow(content, "yourScore", line, Words("title_score"));
    AddOkAnswer(AddAnswerRow(content)).onClick.Add(popup, &WinPopup::OnCloseClick);
}
