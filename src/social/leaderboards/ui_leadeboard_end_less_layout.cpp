/*
 * Builds the object trees of the damage board and the endless board: frame, close button, column
 * headings and ten hidden rows apiece. A row gets its rank and the references to its labels here,
 * and its component later fills those labels from GAMESTATE. Damage rows are handed to the popup
 * itself, endless rows to a ControllerEndLess placed on the list.
 */
#include <fmt/format.h>

#include "core/screens/screens.h"
#include "home/modes/endless_leaderboard.h"
#include "social/leaderboards/ui_endless_board.h"
#include "social/leaderboards/ui_leadeboard_end_less.h"
#include "social/social_builders.h"

namespace {

// Also the most entries the damage board can show, since UiLeadeboardEndLess::OnFirstFrame stops
// at the number of rows built.
constexpr int ROWS = 10;
constexpr float ROW_HEIGHT = 64;
constexpr float WIDTH = 640;

}  // namespace

void BuildUiLeadeboardEndLess(SceneObject& root) {
    auto& popup = root.Add<UiLeadeboardEndLess>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_leaderboard"), 960, WIDTH + 40);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    SceneObject& headings = Kit::AddBox(frame.content, "headings", Spot::Top(0, 0, WIDTH, 40));
    // Headings repeat the x offsets of the row labels below (80 for the name, -20 for the damage),
    // so a column moves only if both are changed.
    Kit::AddLabel(headings, "pilot", Spot::Left(80, 0, 260, 36), Words("tour_pilot"),
                  Voice::Heading, Anchor::LEFT);
    Kit::AddLabel(headings, "damage", Spot::Right(-20, 0, 220, 36), Words("social_damage"),
                  Voice::Heading, Anchor::RIGHT);
    SceneObject& list = Kit::AddColumn(frame.content, "rows", Spot::Fill({.top = 50}), 8);
    const char* MEDALS[] = {"medals/gold", "medals/silver", "medals/bronze"};
    for (int rank = 1; rank <= ROWS; ++rank) {
        SceneObject& box = Kit::AddPanel(list, fmt::format("rank{}", rank),
                                         Spot::Sized(WIDTH, ROW_HEIGHT), Surface::Inset);
        // Rows start hidden; the popup switches on one per user, so places without a user stay out
        // of sight.
        box.SetActive(false);
        auto& row = box.Add<UserLeadboardBossWolrd>();
        row.rank = rank;
        const Spot place = Spot::Left(12, 0, 48, 52);
        // MEDALS has three pictures, so this test also keeps rank - 1 within 0 to 2; rank 4 and
        // below show their number instead.
        if (rank <= 3) {
            Kit::AddPicture(box, "medal", place, MEDALS[rank - 1]);
        } else {
            Kit::AddLabel(box, "place", place, fmt::to_string(rank), Voice::Value);
        }
        row.txtName = Kit::AddLabel(box, "txtName", Spot::Left(80, 0, 300, 44), {}, Voice::Body,
                                    Anchor::LEFT);
        // Names come from players, so markup in them is not to be interpreted.
        row.txtName->richText = false;
        row.txtDamage = Kit::AddLabel(box, "txtDamage", Spot::Right(-20, 0, 240, 44), {},
                                      Voice::Value, Anchor::RIGHT);
        row.txtDamage->color = Theme::AMBER;
        // Added in rank order, so rows[0] is rank 1 and switching on the first n rows shows the
        // top n.
        popup.rows.emplace_back(box);
    }
}

void BuildUIEndlessBoard(SceneObject& root) {
    constexpr int ENDLESS_ROWS = 10;
    auto& popup = root.Add<UIEndlessBoard>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_leaderboard"), 1000, WIDTH + 40);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    SceneObject& headings = Kit::AddBox(frame.content, "headings", Spot::Top(0, 0, WIDTH, 40));
    Kit::AddLabel(headings, "pilot", Spot::Left(80, 0, 260, 36), Words("tour_pilot"),
                  Voice::Heading, Anchor::LEFT);
    Kit::AddLabel(headings, "wave", Spot::Right(-150, 0, 120, 36), Words("msg_wave"),
                  Voice::Heading);
    Kit::AddLabel(headings, "time", Spot::Right(-10, 0, 130, 36), Words("tour_time"),
                  Voice::Heading);
    SceneObject& list = Kit::AddColumn(frame.content, "rows", Spot::Fill({.top = 50}), 8);
    // This popup has no row list of its own; the controller on the list object receives the rows
    // through listUser.
    auto& controller = list.Add<ControllerEndLess>();
    const char* MEDALS[] = {"medals/gold", "medals/silver", "medals/bronze"};
    for (int rank = 1; rank <= ENDLESS_ROWS; ++rank) {
        SceneObject& box = Kit::AddPanel(list, fmt::format("endless{}", rank),
                                         Spot::Sized(WIDTH, ROW_HEIGHT), Surface::Inset);
        box.SetActive(false);
        auto& row = box.Add<Endless>();
        row.rank = rank;
        const Spot place = Spot::Left(12, 0, 48, 52);
        if (rank <= 3) {
            Kit::AddPicture(box, "medal", place, MEDALS[rank - 1]);
        } else {
            Kit::AddLabel(box, "place", place, fmt::to_string(rank), Voice::Value);
        }
        // A placeholder: Endless::OnFirstFrame puts the country's flag in its place, or hides the
        // picture when there is none.
        row.flag = Kit::AddPicture(box, "flag", Spot::Left(70, 0, 45, 30), "flags/unknown");
        row.txtName = Kit::AddLabel(box, "txtName", Spot::Left(126, 0, 250, 44), {}, Voice::Body,
                                    Anchor::LEFT);
        row.txtName->richText = false;
        row.txtWave =
            Kit::AddLabel(box, "txtWave", Spot::Right(-150, 0, 120, 44), {}, Voice::Value);
        row.txtTime = Kit::AddLabel(box, "txtTime", Spot::Right(-10, 0, 130, 44), {}, Voice::Body);
        controller.listUser.emplace_back(box);
    }
}
