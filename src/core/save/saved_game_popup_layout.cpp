/*
 * Builds the restore popup in code: a message, a row of two profile cards and a row of two
 * answers, with the parts wired to the popup's references and click handlers.
 */
#include "core/core_builders.h"
#include "core/dialogs/dialog_parts.h"
#include "core/save/saved_game_popup.h"
#include "core/screens/screens.h"

namespace {

constexpr float CARD_WIDTH = 270;
constexpr float CARD_HEIGHT = 300;

GameStateItem& AddProfileCard(SceneObject& row, std::string_view name, const Caption& heading,
                              Surface surface) {
    SceneObject& card = Kit::AddPanel(row, name, Spot::Sized(CARD_WIDTH, CARD_HEIGHT), surface);
    // `y` is the distance down from the card's top, and 36 off the width leaves rows of 234. The
    // rows end at 64, 140, 206 and 270, which fits the height of 300.
    const auto line = [](float y, float height) {
        return Spot::Top(0, -y, CARD_WIDTH - 36, height);
    };
    Kit::AddLabel(card, "heading", line(20, 44), heading, Voice::Heading);

    auto& item = card.Add<GameStateItem>();
    item.level = Kit::AddFigureRow(card, "level", line(76, 64), Words("title_level"));
    item.gold = Kit::AddAmount(card, "gold", line(158, 48), "icons/gold");
    item.crystal = Kit::AddAmount(card, "crystal", line(222, 48), "icons/crystal");
    return item;
}

}  // namespace

void BuildSavedGamePopup(SceneObject& root) {
    auto& popup = root.Add<SavedGamePopup>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_saved_game"), 740);
    Kit::AddLabel(frame.content, "message", Spot::Top(0, 0, 556, 160),
                  Words("msg_confirm_save_cloud"));

    // Each profile stands over the button that chooses it.
    SceneObject& cards = Kit::AddRow(frame.content, "cards", Spot::Top(0, -176, 556, CARD_HEIGHT));
    popup.currentGameStateItem =
        AddProfileCard(cards, "current", Words("title_on_this_device"), Surface::Card);
    popup.oldGameStateItem =
        AddProfileCard(cards, "old", Words("title_in_the_cloud"), Surface::SelectedCard);

    // Buttons are added in the order of the cards, keep first and restore second; swapping one
    // pair alone would put a button under the wrong profile.
    SceneObject& answers = AddAnswerRow(frame.content);
    AddAnswer(answers, "btnKeep", Words("btn_keep_game"), Tone::Blue)
        .onClick.Add(popup, &SavedGamePopup::OnClickKeep);
    AddAnswer(answers, "btnRestore", Words("btn_restore_game"), Tone::Amber)
        .onClick.Add(popup, &SavedGamePopup::OnClickRestore);
}
