/*
 * Builds two scenes in code: the tournament screen, and the battle that is played for a
 * tournament. The screen gets one root per tournament state, laid over the same area and created
 * hidden, plus a loading panel; `TournamentManager` receives references to them and shows the one
 * that fits the reported state. The helpers create the widgets and store them in the view's
 * fields, so a view can fill texts and pictures without searching the scene. Texts such as
 * "--:--:--" stand only until the first report or tick. Positions are fixed numbers, and several
 * depend on each other.
 */
#include <fmt/format.h>

#include "battle/flow/battle_scenes.h"
#include "battle/flow/game_manager.h"
#include "battle/waves/level_manager.h"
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
#include "social/tournaments/tournament_level_generator.h"
#include "social/tournaments/tournament_manager.h"

namespace {

using namespace VynTournament;

// Shared by the header, the own line, the claim card and the foot, so that their edges line up.
// Rows and headings are 24 narrower, which makes them 648 wide.
constexpr float WIDTH = 672;
constexpr float HEADER_HEIGHT = 196;
constexpr float RANK_ROW_HEIGHT = 72;
// The rows are made once, here at build time. `FillRows` reuses them and never adds one, so a
// ranking of 25 players shows its first 10.
constexpr int RANK_ROWS = 10;
constexpr float FOOT_HEIGHT = 110;
constexpr float OWN_HEIGHT = 96;

/// Looked up on use: a sprite named at start-up would read the atlas before the data is checked.
std::array<Sprite, 2> Currencies() {
    return {Sprite("icons/gold"), Sprite("icons/crystal")};
}

/// The six league emblems, shown by league - 1.
ImageChange& AddLeagueIcon(SceneObject& parent, const Spot& spot) {
    // league1 is just the starting picture; `OnGoingTournament::Show` picks another from the list
    // by index. Place 0 must hold league1, so the sprites are added in league order.
    Image& image = Kit::AddPicture(parent, "leagueIcon", spot, "leagues/league1");
    auto& icon = image.Object().Add<ImageChange>();
    for (int league = 1; league <= std::ssize(LEAGUE_NAMES); ++league) {
        icon.listSprite.emplace_back(fmt::format("leagues/league{}", league));
    }
    icon.tmp = image;
    return icon;
}

// Takes the same x and width as a row's cell. The headings box is as wide as a row, so equal
// numbers put the label over its column.
Text& AddColumnLabel(SceneObject& parent, std::string_view name, float x, float width,
                     const Caption& caption) {
    return Kit::AddLabel(parent, name, Spot::Left(x, 0, width, 36), caption, Voice::Heading);
}

// Column places, shared by the headings and the rows.
constexpr float RANK_X = 8;
// Each x leaves a small gap after the column before it: the name runs from 72 to 252 and the wave
// starts at 258, the wave ends at 332 and the time starts at 340. Widening a cell in `AddRankRow`
// means moving every column to its right.
constexpr float NAME_X = 72;
constexpr float WAVE_X = 258;
constexpr float TIME_X = 340;
constexpr float PRIZE_X = 432;
constexpr float CHEST_X = 578;

// Builds one empty, hidden row and hands its pieces to the row component. `FillRows` switches it
// on and gives it a player, so nothing here depends on who is ranked.
TourUserRankItem& AddRankRow(SceneObject& list, int index) {
    SceneObject& box = Kit::AddPanel(list, fmt::format("rank{}", index + 1),
                                     Spot::Sized(WIDTH - 24, RANK_ROW_HEIGHT), Surface::Inset);
    box.SetActive(false);
    auto& row = box.Add<TourUserRankItem>();
    row.background = box.Get<Image>();
    const Sprite medalCard = Kit::SpriteOf(Surface::Card);
    // Both this list and `topIcons` have four places that belong together: the first three carry
    // the medal look, the last the plain surface with no icon. Changing the number of medals means
    // changing both.
    row.backgrounds = {medalCard, medalCard, medalCard, Kit::SpriteOf(Surface::Inset)};
    const Spot rank = Spot::Left(RANK_X, 0, 56, 56);
    row.topIcon = Kit::AddPicture(box, "medal", rank, "medals/gold");
    row.topIcons = {"medals/gold", "medals/silver", "medals/bronze", {}};
    // Lies on the same spot as the medal picture.
    row.rank = Kit::AddLabel(box, "rank", rank, {}, Voice::Value);
    row.nickName =
        Kit::AddLabel(box, "name", Spot::Left(NAME_X, 0, 180, 44), {}, Voice::Body, Anchor::LEFT);
    // A nickname is free text. With rich text off, markup inside it is shown as typed, and without
    // wrapping a long name stays on one line of the row.
    row.nickName->richText = false;
    row.nickName->wrap = false;
    row.wave = Kit::AddLabel(box, "wave", Spot::Left(WAVE_X, 0, 74, 44), {}, Voice::Value);
    row.time = Kit::AddLabel(box, "time", Spot::Left(TIME_X, 0, 86, 44), {}, Voice::Body);
    row.reward = Kit::AddAmount(box, "reward", Spot::Left(PRIZE_X, -14, 140, 34), Currencies()[0]);
    // `AddAmount` returns just the text. Its icon is a sibling under the same parent, so it is
    // reached through that parent by the name "icon".
    row.rewardUnitIcon = row.reward->Object().Parent()->Find("icon")->Get<Image>();
    row.rewardIconSprites = Currencies();
    // Shares the prize column with the reward: the reward sits at -14, above the middle, and the
    // score at 16, below it.
    row.rewardScore =
        Kit::AddAmount(box, "score", Spot::Left(PRIZE_X, 16, 140, 26), "icons/trophy");
    row.rewardScore->size = Theme::SMALL_TYPE;
    Image& chest = Kit::AddPicture(box, "chest", Spot::Left(CHEST_X, 4, 50, 46), "chests/normal");
    auto& kinds = chest.Object().Add<ImageChange>();
    // Same order as `allChest` in the claim card: normal chest, epic chest, crystal. Keep the two
    // lists alike, so that a reward type shows the same picture in a row and on the card.
    kinds.listSprite = {"chests/normal", "chests/epic", "icons/crystal"};
    kinds.tmp = chest;
    row.chessType = kinds;
    row.chess = Kit::AddLabel(box, "chests", Spot::Left(CHEST_X + 34, -20, 50, 28), {}, Voice::Tag);
    return row;
}

/// The header: the league, its players, its pool and a clock under a heading.
void AddHeader(OnGoingTournament& view, SceneObject& root, TextKey clockHeading) {
    // Serves both the running and the reward view; they differ only in the heading over the clock.
    // The view fills the rest from the tournament's info.
    SceneObject& card =
        Kit::AddPanel(root, "header", Spot::Top(0, 0, WIDTH, HEADER_HEIGHT), Surface::Frame);
    Kit::AddHalo(card, Spot::Left(-20, 0, 220, 220), Theme::CYAN);
    view.leagueIcon.emplace_back(AddLeagueIcon(card, Spot::Left(24, 0, 150, 150)));
    view.leagueName = Kit::AddLabel(card, "league", Spot::TopLeft(196, -22, 440, 48), {},
                                    Voice::Title, Anchor::LEFT);
    view.players = Kit::AddAmount(card, "players", Spot::TopLeft(196, -84, 180, 40), "icons/user");
    // Starts with the gold icon. `UpdateTourInfo` replaces it through `rewardUnitIcon` when the
    // tournament pays crystals, which is why the view gets both sprites below.
    view.rewards =
        Kit::AddAmount(card, "rewards", Spot::TopLeft(390, -84, 250, 40), Currencies()[0]);
    view.rewardUnitIcon = view.rewards->Object().Parent()->Find("icon")->Get<Image>();
    view.rewardIconSprites = Currencies();
    Kit::AddLabel(card, "clockHeading", Spot::TopLeft(196, -132, 250, 36), Words(clockHeading),
                  Voice::Heading, Anchor::LEFT);
    // Shows dashes until the first tick, since the view writes the clock only from its tick
    // signal.
    view.clock =
        Kit::AddAmount(card, "clock", Spot::TopLeft(440, -130, 200, 40), "icons/clock", "--:--:--");
    view.clock->color = Theme::GOLD;
}

// `bottom` is the space to leave free for whatever the caller puts underneath. The panel fills the
// rest, so its height follows the screen while the header and the lower parts keep theirs.
void AddStandings(OnGoingTournament& view, SceneObject& root, float bottom) {
    SceneObject& panel = Kit::AddPanel(
        root, "standings", Spot::Fill({.top = HEADER_HEIGHT + Theme::GAP, .bottom = bottom}));
    SceneObject& headings = Kit::AddBox(panel, "headings", Spot::Top(0, -10, WIDTH - 24, 40));
    AddColumnLabel(headings, "rankHeading", RANK_X, 56, "#");
    AddColumnLabel(headings, "nameHeading", NAME_X, 180, Words("tour_pilot"));
    // Pictures, as on the player's own line: the words do not fit these narrow columns everywhere.
    constexpr float ICON = 36;
    // Centres the icon in the wave cell, whose width of 74 is repeated from `AddRankRow`: 258 +
    // (74 - 36) / 2 = 277. The clock icon does the same with 86 and lands at 365. If a cell's
    // width changes there, these numbers must follow.
    Kit::AddPicture(headings, "waveHeading", Spot::Left(WAVE_X + (74 - ICON) / 2, 0, ICON, ICON),
                    "icons/endless");
    Kit::AddPicture(headings, "timeHeading", Spot::Left(TIME_X + (86 - ICON) / 2, 0, ICON, ICON),
                    "icons/clock");
    AddColumnLabel(headings, "prizeHeading", PRIZE_X, 140, Words("tour_prize"));
    // The top of 56 clears the headings, which start at 10 and are 40 high, so the list scrolls
    // below them.
    SceneObject& list =
        Kit::ContentOf(Kit::AddList(panel, "list", Spot::Fill({.top = 56, .bottom = 12}), 8));
    view.layoutGroupTrans = list;
    for (int index = 0; index < RANK_ROWS; ++index) {
        view.listRankItem.emplace_back(AddRankRow(list, index));
    }
}

// Lays out the buttons at the bottom. With play, three buttons take 96 + 250 + 290 = 636 of the
// 672 available; without it, two take 320 each, or 640. A wider button has to fit in what remains.
void AddFoot(TournamentManager& manager, SceneObject& root, OnGoingTournament& view,
             bool withPlay) {
    SceneObject& foot = Kit::AddRow(root, "foot", Spot::Bottom(0, 0, WIDTH, FOOT_HEIGHT));
    if (withPlay) {
        Kit::AddIconButton(foot, "btnLeaderBoard", Spot::Sized(96, 96), "icons/trophy", Tone::Blue)
            .onClick.Add(manager, &TournamentManager::OnLeaderBoardClick);
    } else {
        Kit::AddButton(foot, "btnLeaderBoard", Spot::Sized(320, 96), "icons/trophy",
                       Words("title_leaderboard"))
            .onClick.Add(manager, &TournamentManager::OnLeaderBoardClick);
    }
    Kit::AddButton(foot, "btnLeagues", Spot::Sized(withPlay ? 250 : 320, 96), "icons/map",
                   Words("tour_leagues_button"))
        .onClick.Add(manager, &TournamentManager::OnOtherLeagueClick);
    // The reward view leaves here, so its play button, button text and button icon stay unset.
    // `OnGoingTournament` tests for that before it uses them.
    if (!withPlay) {
        return;
    }
    // Gold and "0" are placeholders. `UpdateTourInfo` writes the real fee and its currency, and
    // shows the button only in the player's own league.
    Button& play =
        Kit::AddButton(foot, "playButton", Spot::Sized(290, 96), Currencies()[0], "0", Tone::Amber);
    play.onClick.Add(view, &OnGoingTournament::OnPlayNowButtonClick);
    view.playButton = play;
    view.playButtonText = Kit::LabelOf(play);
    view.playButtonRewardUnitIcon = Kit::IconOf(play);
    Kit::AddRibbon(play.Object(), "playRibbon", Spot::Top(0, 22, 150, 40), Words("tour_play"));
}

// The local player's best run. `UpdateMyInfo` writes these texts without testing them, so every
// view that inherits it needs this line built, even one that does not display it.
void AddOwnLine(OnGoingTournament& view, SceneObject& root) {
    SceneObject& me =
        Kit::AddPanel(root, "Me", Spot::Bottom(0, FOOT_HEIGHT + Theme::GAP, WIDTH, OWN_HEIGHT),
                      Surface::SelectedCard);
    view.Me = me;
    Kit::AddLabel(me, "you", Spot::Left(20, 18, 280, 30), Words("tour_your_best"), Voice::Heading,
                  Anchor::LEFT);
    view.myName =
        Kit::AddLabel(me, "myName", Spot::Left(20, -16, 260, 40), {}, Voice::Value, Anchor::LEFT);
    view.myName->richText = false;
    // `UpdateMyInfo` shows or hides the parent of this text and of the time, so that the icon goes
    // along with the number.
    view.myWave = Kit::AddAmount(me, "myWave", Spot::Right(-220, 0, 150, 44), "icons/endless");
    view.myTime = Kit::AddAmount(me, "myTime", Spot::Right(-30, 0, 170, 44), "icons/clock");
}

// The local player's prize, in the place where the running view has the own line. The height of
// 168 appears again in `AddRewarding`, which keeps that much room free under the standings.
void AddClaimCard(OnRewardingTournament& view, SceneObject& root) {
    constexpr float HEIGHT = 168;
    SceneObject& card =
        Kit::AddPanel(root, "claim", Spot::Bottom(0, FOOT_HEIGHT + Theme::GAP, WIDTH, HEIGHT),
                      Surface::SelectedCard);
    Kit::AddLabel(card, "title", Spot::TopLeft(24, -14, 400, 36), Words("tour_your_reward"),
                  Voice::Heading, Anchor::LEFT);
    // This group and `groupChest` cover the same area. `UpdateClaimInfo` shows exactly one of
    // them: this one for a prize without extras, the other when chests or crystals come on top.
    SceneObject& noChest = Kit::AddBox(card, "groupNoChest", Spot::Left(0, -14, 420, 100));
    view.groupNoChest = noChest;
    view.claimRewardText =
        Kit::AddAmount(noChest, "claimRewardText", Spot::Left(24, 0, 300, 60), Currencies()[0]);
    view.claimRewardUnitIcon = view.claimRewardText->Object().Parent()->Find("icon")->Get<Image>();
    Kit::SetVoice(*view.claimRewardText, Voice::Title);
    SceneObject& chest = Kit::AddBox(card, "groupChest", Spot::Left(0, -14, 420, 100));
    view.groupChest = chest;
    view.claimRewardText2 =
        Kit::AddAmount(chest, "claimRewardText2", Spot::Left(24, 0, 230, 60), Currencies()[0]);
    view.claimRewardUnitIcon2 =
        view.claimRewardText2->Object().Parent()->Find("icon")->Get<Image>();
    Kit::SetVoice(*view.claimRewardText2, Voice::Title);
    view.typeChest =
        Kit::AddPicture(chest, "typeChest", Spot::Left(268, 0, 100, 90), "chests/normal");
    // Indexed by the number of the `RewardType`, so the order of the sprites must follow that
    // enum.
    view.allChest = {"chests/normal", "chests/epic", "icons/crystal"};
    view.contentChest =
        Kit::AddLabel(chest, "contentChest", Spot::Left(340, -26, 80, 40), {}, Voice::Tag);
    // Hidden or shown by `UpdateClaimInfo`, which asks the handler whether there is still
    // something to claim.
    Button& claim = Kit::AddButton(card, "claimButton", Spot::Right(-20, -14, 210, 96),
                                   Words("btn_claim"), Tone::Amber);
    claim.onClick.Add(view, &OnRewardingTournament::OnClaimClick);
    view.claimButton = claim;
}

// The view for a tournament in progress. Its clock counts toward the reward period, because that
// is the moment play ends.
void AddRunning(TournamentManager& manager, SceneObject& screen, const Spot& body) {
    SceneObject& root = Kit::AddBox(screen, "tournamentOnGoingUI", body);
    auto& view = root.Add<OnGoingTournament>();
    manager.tournamentOnGoingUI = view;
    AddHeader(view, root, "tour_ends_in");
    AddStandings(view, root, FOOT_HEIGHT + OWN_HEIGHT + 2 * Theme::GAP);
    AddOwnLine(view, root);
    AddFoot(manager, root, view, true);
    // Hidden until the manager hears that this state is current.
    root.SetActive(false);
}

// The view for the reward period. It reuses the header, standings and foot of the running view,
// since its component extends that one, and adds the claim card.
void AddRewarding(TournamentManager& manager, SceneObject& screen, const Spot& body) {
    SceneObject& root = Kit::AddBox(screen, "tournamentOnRewardUI", body);
    auto& view = root.Add<OnRewardingTournament>();
    manager.tournamentOnRewardUI = view;
    AddHeader(view, root, "tour_rewards_close_in");
    AddStandings(view, root, FOOT_HEIGHT + 168 + 2 * Theme::GAP);
    // The reward period shows the player's prize in place of the run.
    SceneObject& hidden = Kit::AddBox(root, "ownRun", Spot::Sized(0, 0));
    // Built only so that the inherited code finds its fields set. `UpdateMyInfo` may still switch
    // the line itself on, but it stays out of sight because its parent is inactive.
    AddOwnLine(view, hidden);
    hidden.SetActive(false);
    AddClaimCard(view, root);
    AddFoot(manager, root, view, false);
    root.SetActive(false);
}

// The common body of the two states that have no ranking: a framed picture that bobs above a
// message. It returns the hidden root, to which the caller adds its own clock or buttons.
SceneObject& AddNotice(SceneObject& screen, std::string_view name, const Spot& body, Sprite picture,
                       TextKey message) {
    SceneObject& root = Kit::AddBox(screen, name, body);
    SceneObject& frame =
        Kit::AddPanel(root, "frame", Spot::Top(0, -60, WIDTH, 560), Surface::Frame);
    Kit::AddHalo(frame, Spot::Top(0, -10, 360, 360));
    Kit::AddPicture(frame, "picture", Spot::Top(0, -60, 190, 190), std::move(picture))
        .Object()
        .Add<Bobbing>(5);
    Kit::AddLabel(frame, "message", Spot::Top(0, -280, 600, 96), Words(message), Voice::Body);
    root.SetActive(false);
    return root;
}

void AddWaiting(TournamentManager& manager, SceneObject& screen, const Spot& body) {
    SceneObject& root =
        AddNotice(screen, "tournamentWaitNextUI", body, "icons/clock", "tour_next_starts");
    // Keeps only the clock current. The message and the button never change after this.
    auto& view = root.Add<OnWaitNextTournament>();
    manager.tournamentWaitNextUI = view;
    // Placed inside the frame, under the message: that starts at 280 and is 96 high, so it ends at
    // 376, and the clock starts at 390.
    view.clock = Kit::AddLabel(*root.Find("frame"), "clock", Spot::Top(0, -390, 500, 100),
                               "--:--:--", Voice::Banner);
    // The frame starts 60 down and is 560 high, so it ends at 620; 650 puts the button 30 below
    // it. The row in `AddEnded` relies on the same sum.
    Button& leagues = Kit::AddButton(root, "btnLeagues", Spot::Top(0, -650, 360, 96), "icons/map",
                                     Words("tour_leagues_button"));
    leagues.onClick.Add(manager, &TournamentManager::OnOtherLeagueClick);
}

// Nothing in this state changes while it is shown, so it has no view component and the manager
// holds the plain object.
void AddEnded(TournamentManager& manager, SceneObject& screen, const Spot& body) {
    SceneObject& root =
        AddNotice(screen, "tournamentEndUI", body, "medals/tournament", "tour_over");
    manager.tournamentEndUI = root;
    SceneObject& foot = Kit::AddRow(root, "foot", Spot::Top(0, -650, WIDTH, 96));
    Kit::AddButton(foot, "btnLeaderBoard", Spot::Sized(320, 96), "icons/trophy",
                   Words("title_leaderboard"))
        .onClick.Add(manager, &TournamentManager::OnLeaderBoardClick);
    Kit::AddButton(foot, "btnLeagues", Spot::Sized(320, 96), "icons/map",
                   Words("tour_leagues_button"))
        .onClick.Add(manager, &TournamentManager::OnOtherLeagueClick);
}

}  // namespace

// The manager component has to exist before the states are built, because they hand it their views
// and connect their buttons to it. All four use the same `body`, which starts under the menu
// header.
void BuildTournament(SceneObject& scene) {
    SceneObject& screen = AddMenuScene(scene, BackType::TOURNAMENT, "mission1").screen;
    AddMenuTitle(screen, Words("title_tournament"));
    auto& manager = screen.Add<TournamentManager>();
    const Spot body = Spot::Fill({.top = MENU_HEADER_HEIGHT, .bottom = Theme::MARGIN});
    AddRunning(manager, screen, body);
    AddRewarding(manager, screen, body);
    AddWaiting(manager, screen, body);
    AddEnded(manager, screen, body);
    // Unlike the four states, this is left visible, so the scene opens on it. The manager keeps
    // the text and hides the panel through the text's parent when the first state is reported.
    SceneObject& loading = Kit::AddBox(screen, "loading", body);
    manager.loading = AddSpinner(loading, Words("title_loading_tournament"));
}

// A tournament battle is the ordinary battle scene with an endless run. Both flags are set before
// `BuildBattle`, which is handed the manager and so can already tell which kind of battle it
// builds.
void BuildGameTournament(SceneObject& scene) {
    auto& manager = scene.AddChild("GameManager").Add<GameManager>();
    manager.endless = true;
    manager.isTournament = true;
    BuildBattle(scene, manager, BackType::BATTLE);
    SceneObject& waves = scene.AddChild("LevelManager");
    // The generator sits on the same object as the level manager and is added before it.
    waves.Add<TournamentLevelGenerator>();
    waves.Add<LevelManager>();
}
