/*
 * Two menu scenes are put together here in code: the league picker and the tournament leaderboard.
 * Each builder opens a menu scene, adds the components that run the screen, then creates the
 * widgets and stores references to them in the components' fields. Texts passed as {} start empty
 * and are left for those components to fill. The picker's rows come from one table, so that
 * picture, range text and click handler stay matched to the league.
 */
#include <fmt/format.h>

#include "core/dialogs/dialog_parts.h"
#include "core/screens/menu_screen.h"
#include "core/screens/words.h"
#include "core/widgets/image_change.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/screen/menu_scene.h"
#include "kit/kit.h"
#include "social/social_builders.h"
#include "social/tournaments/tour_leaderboard.h"
#include "social/tournaments/tour_league.h"

namespace {

constexpr float WIDTH = 672;
constexpr float LEAGUE_ROW_HEIGHT = 168;

using LeagueClick = void (TourLeague::*)();

// Ties a league to the handler of its button. The handlers take no argument, so the row holds a
// pointer to the right member function.
struct LeagueRow {
    LeagueType league;
    LeagueClick click;
    std::string_view button;
};

// The rows are added to the list in this order. The super league has no entry, as LeagueType has
// no value for it.
constexpr LeagueRow LEAGUES[] = {
    {LeagueType::Fly, &TourLeague::OnFlyLeagueClick, "btnFlyLeague"},
    {LeagueType::Owl, &TourLeague::OnOwlLeagueClick, "btnOwlLeague"},
    {LeagueType::Hawk, &TourLeague::OnHawkLeagueClick, "btnHawkLeague"},
    {LeagueType::Phoenix, &TourLeague::OnPhoenixLeagueClick, "btnPhoenixLeague"},
    {LeagueType::Dragon, &TourLeague::OnDragonLeagueClick, "btnDragonLeague"},
};

void AddLeagueRow(TourLeague& picker, SceneObject& list, const LeagueRow& row) {
    // Hawk is 3, so its card is named league3, its picture is leagues/league3 and its range text
    // is asked for with 3.
    const int number = static_cast<int>(row.league);
    SceneObject& card = Kit::AddPanel(list, fmt::format("league{}", number),
                                      Spot::Sized(WIDTH, LEAGUE_ROW_HEIGHT), Surface::Card);
    auto& item = card.Add<TourLeagueItem>();
    item.leagueType = row.league;
    item.itemBackground = card.Get<Image>();
    item.icon = Kit::AddPicture(card, "icon", Spot::Left(20, 0, 140, 140),
                                fmt::format("leagues/league{}", number));
    item.champions = Kit::AddLabel(card, "champions", Spot::Left(180, 22, 260, 50), {},
                                   Voice::Title, Anchor::LEFT);
    Kit::AddLabel(card, "range", Spot::Left(180, -28, 260, 36), Words("tour_league_range", number),
                  Voice::Note, Anchor::LEFT);
    // The caption is blank because Join or View depends on the player's league; the label is
    // handed to the item, which can write it.
    Button& button = Kit::AddButton(card, row.button, Spot::Right(-20, 0, 180, 96), Caption());
    button.onClick.Add(picker, row.click);
    item.buttonText = Kit::LabelOf(button);
}

}  // namespace

void BuildTournamentLeague(SceneObject& scene) {
    SceneObject& screen = AddMenuScene(scene, BackType::TO_TOURNAMENT, "mission1").screen;
    AddMenuTitle(screen, Words("tour_leagues_title"));
    auto& picker = screen.Add<TourLeague>();
    constexpr float OWN_LEAGUE_HEIGHT = 96;
    SceneObject& own =
        Kit::AddPanel(screen, "ownLeague",
                      Spot::Top(0, -MENU_HEADER_HEIGHT, WIDTH, OWN_LEAGUE_HEIGHT), Surface::Inset);
    auto& label = own.Add<LeagueDectect>();
    Image& emblem = Kit::AddPicture(own, "icon", Spot::Left(20, 0, 76, 76), "leagues/league1");
    auto& emblems = emblem.Object().Add<ImageChange>();
    // Goes to six although the list has five rows, because LEAGUE_NAMES counts the super league
    // too. The sprite of a league lands at its number less one, so Hawk's is at index 2.
    for (int league = 1; league <= std::ssize(LEAGUE_NAMES); ++league) {
        emblems.listSprite.emplace_back(fmt::format("leagues/league{}", league));
    }
    emblems.tmp = emblem;
    label.icon = emblems;
    Kit::AddLabel(own, "yours", Spot::Left(112, 16, 300, 34), Words("tour_your_league"),
                  Voice::Heading, Anchor::LEFT);
    label.champions = Kit::AddLabel(own, "champions", Spot::Left(112, -18, 400, 40), {},
                                    Voice::Value, Anchor::LEFT);
    SceneObject& list = Kit::ContentOf(
        Kit::AddList(screen, "list",
                     Spot::Fill({.top = MENU_HEADER_HEIGHT + OWN_LEAGUE_HEIGHT + Theme::GAP,
                                 .bottom = Theme::MARGIN})));
    for (const LeagueRow& row : LEAGUES) {
        AddLeagueRow(picker, list, row);
    }
}

void BuildTourLeaderBoard(SceneObject& scene) {
    SceneObject& screen = AddMenuScene(scene, BackType::TO_TOURNAMENT, "mission1").screen;
    AddMenuTitle(screen, Words("title_leaderboard"));
    SceneObject& board =
        Kit::AddBox(screen, "TourLeaderboard",
                    Spot::Fill({.top = MENU_HEADER_HEIGHT, .bottom = Theme::MARGIN}));
    // Off while the widgets are made and wired into the view, and on again as the last step, so
    // the board does not run with half its references missing.
    board.SetActive(false);
    auto& view = board.Add<TourLeaderboard>();

    SceneObject& own = Kit::AddPanel(board, "own", Spot::Top(0, 0, WIDTH, 220), Surface::Frame);
    Kit::AddHalo(own, Spot::Left(-10, 0, 230, 230), Theme::CYAN);
    view.myAvatar =
        Kit::AddPicture(own, "myAvatar", Spot::Left(30, 10, 130, 130), "avatars/pilot1");
    view.myFlag = Kit::AddPicture(own, "myFlag", Spot::Left(110, -54, 60, 40), "flags/unknown");
    view.myName = Kit::AddLabel(own, "myName", Spot::TopLeft(200, -28, 440, 50), {}, Voice::Title,
                                Anchor::LEFT);
    // A name may contain markup; it is shown as plain characters.
    view.myName->richText = false;
    Kit::AddLabel(own, "rankHeading", Spot::TopLeft(200, -96, 200, 36), Words("txt_rank"),
                  Voice::Heading, Anchor::LEFT);
    view.myRank = Kit::AddLabel(own, "myRank", Spot::TopLeft(200, -134, 200, 56), "--",
                                Voice::Banner, Anchor::LEFT);
    Kit::AddLabel(own, "scoreHeading", Spot::TopLeft(420, -96, 220, 36), Words("title_score"),
                  Voice::Heading, Anchor::LEFT);
    view.myScore =
        Kit::AddAmount(own, "myScore", Spot::TopLeft(420, -140, 220, 50), "icons/trophy");

    // The top of 236 clears the 220 high panel above by 16, and the bottom of 124 clears the 104
    // high share button by 20.
    SceneObject& rows = Kit::AddPanel(board, "rows", Spot::Fill({.top = 236, .bottom = 124}));
    view.Content =
        Kit::ContentOf(Kit::AddList(rows, "Content", Spot::Fill({.top = 12, .bottom = 12})));
    view.rankedCount =
        Kit::AddLabel(rows, "rankedCount", Spot::Centre(0, 0, 560, 80), {}, Voice::Heading);
    view.rankedCount->Object().SetActive(false);
    Kit::AddPicture(rows, "trophy", Spot::Centre(0, 150, 180, 180), "medals/tournament")
        .Object()
        .Add<Bobbing>(5);
    // Stays on from the start, unlike rankedCount, so the wait for the list has something to show.
    view.loader = Kit::AddBox(rows, "loader");
    AddSpinner(*view.loader, Words("title_loading_tournament"));

    view.btnShare = Kit::AddButton(board, "btnShare", Spot::Bottom(0, 0, 360, 104), "icons/share",
                                   Words("social_share"), Tone::Amber);
    board.SetActive(true);
}
