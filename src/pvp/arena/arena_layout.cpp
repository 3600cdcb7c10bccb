// The arena's home, its prize table and its board.
#include <fmt/format.h>

#include "core/screens/menu_screen.h"
#include "core/screens/popup_frame.h"
#include "core/screens/words.h"
#include "core/widgets/image_change.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/menu_scene.h"
#include "kit/kit.h"
#include "pvp/arena/ui_arena_home.h"
#include "pvp/pvp_builders.h"

namespace {

// Equal to PVPArenaControler::FULL_HEARTS. ShowHearts can only switch pictures that exist, so a
// smaller number here would hide part of a full run.
constexpr int HEARTS = 3;
constexpr float PANEL_WIDTH = 640;

// Answers the hearts in the order they were added, which ShowHearts relies on when it lights the
// first few. The gap is a sixth of a heart: at size 60, three hearts and two gaps of 10 take 200
// of the 220 given.
std::vector<Ref<SceneObject>> AddHearts(SceneObject& parent, const Spot& spot, float size) {
    SceneObject& row = Kit::AddRow(parent, "hearts", spot, size / 6);
    std::vector<Ref<SceneObject>> hearts;
    for (int heart = 0; heart < HEARTS; ++heart) {
        hearts.push_back(Kit::AddPicture(row, fmt::format("heart{}", heart),
                                         Spot::Sized(size, size), "icons/heart")
                             .Object());
    }
    return hearts;
}

// The common frame of the intro, progress and both end panels. All four lie on the same spot, so
// no more than one should be active at a time.
SceneObject& AddPanel(SceneObject& screen, std::string_view name) {
    SceneObject& panel =
        Kit::AddPanel(screen, name, Spot::Top(0, -MENU_HEADER_HEIGHT - 20, PANEL_WIDTH, 820));
    Kit::AddPicture(panel, "emblem", Spot::Top(0, -30, 200, 200), "pvp/league6");
    // Added after the emblem but moved to the first place among the panel's children, ahead of it.
    Kit::AddHalo(panel, Spot::Top(0, -10, 320, 260), Theme::GOLD).SetSiblingIndex(0);
    return panel;
}

// Gold and crystal are built as two boxes within the same prize box, of which ArenaRewardManager
// shows one. It does so by switching the parent of each label, so a label must stay a direct child
// of its own box, beside its icon; otherwise the icon would not follow it.
void AddPrizeLabel(SceneObject& parent, const Spot& spot) {
    SceneObject& box = Kit::AddBox(parent, "prize", spot);
    auto& label = box.Add<ArenaRewardManager>();
    SceneObject& gold = Kit::AddBox(box, "gold");
    Kit::AddPicture(gold, "icon", Spot::Left(0, 0, 50, 50), "icons/gold");
    label.goldReward = Kit::AddLabel(gold, "goldReward", Spot::Left(60, 0, 220, 50), {},
                                     Voice::Value, Anchor::LEFT);
    SceneObject& crystal = Kit::AddBox(box, "crystal");
    Kit::AddPicture(crystal, "icon", Spot::Left(0, 0, 50, 50), "icons/crystal");
    label.crystalsReward = Kit::AddLabel(crystal, "crystalsReward", Spot::Left(60, 0, 220, 50), {},
                                         Voice::Value, Anchor::LEFT);
}

// The price of entry and what it buys. The hearts are not kept, since the intro shows all three
// whatever the run. The join button gets its handler later, in UIArenaIntro::OnFirstFrame.
void AddIntro(SceneObject& screen, UIArenaHome& home) {
    SceneObject& panel = AddPanel(screen, "introArena");
    home.introArena = panel;
    auto& intro = panel.Add<UIArenaIntro>();
    Kit::AddLabel(panel, "about", Spot::Top(0, -250, 560, 200), Words("pvp_arena_about"));
    AddHearts(panel, Spot::Top(0, -470, 200, 56), 56);
    intro.joinButton = Kit::AddButton(panel, "joinButton", Spot::Bottom(0, 140, 440, 110),
                                      "icons/crystal", Words("pvp_arena_join"), Tone::Amber);
    // Each panel starts hidden, and UIArenaHome::OnFirstFrame then shows the one that fits the
    // run's state.
    home.introArena->SetActive(false);
}

// The panel of a run under way. Wins and hearts are handed to UIArenaProgress, which fills them on
// its first frame; the "0" stands only until then.
void AddProgress(SceneObject& screen, UIArenaHome& home) {
    SceneObject& panel = AddPanel(screen, "progressArena");
    home.progressArena = panel;
    auto& progress = panel.Add<UIArenaProgress>();
    Kit::AddLabel(panel, "caption", Spot::Top(0, -250, 400, 44), Words("pvp_win_rate"),
                  Voice::Heading);
    progress.win = Kit::AddLabel(panel, "win", Spot::Top(0, -300, 300, 90), "0", Voice::Banner);
    progress.hearts = AddHearts(panel, Spot::Top(0, -410, 220, 60), 60);
    AddPrizeLabel(panel, Spot::Top(0, -490, 300, 60));
    progress.playButton = Kit::AddButton(panel, "playButton", Spot::Bottom(0, 150, 440, 110),
                                         "icons/play", Words("home_play"), Tone::Amber);
    Button& leave =
        Kit::AddButton(panel, "leaveButton", Spot::Bottom(0, 30, 300, 90), Words("pvp_leave"));
    // Leaving is handled by the home, which asks first, whereas the play button is wired by the
    // panel's own component.
    leave.onClick.Add(home, &UIArenaHome::OnClickLeave);
    progress.leaveButton = leave;
    panel.SetActive(false);
}

// Builds either end panel. The flag picks the name, the home's reference, the title and its voice;
// the layout, the hearts and the claim are the same, so a lost run is paid through the same
// handler as a won one.
void AddEnd(SceneObject& screen, UIArenaHome& home, bool won) {
    SceneObject& panel = AddPanel(screen, won ? "victoryArena" : "defeatedArena");
    (won ? home.victoryArena : home.defeatedArena) = panel;
    auto& end = panel.Add<UIArenaEnd>();
    Kit::AddLabel(panel, "title", Spot::Top(0, -250, 560, 90),
                  Words(won ? "popup_victory" : "popup_defeat"),
                  won ? Voice::Banner : Voice::Alarm);
    end.win = Kit::AddLabel(panel, "win", Spot::Top(0, -350, 300, 80), "0", Voice::Title);
    end.hearts = AddHearts(panel, Spot::Top(0, -440, 220, 60), 60);
    AddPrizeLabel(panel, Spot::Top(0, -520, 300, 60));
    Button& claim = Kit::AddButton(panel, "btnClaim", Spot::Bottom(0, 40, 400, 110),
                                   Words("btn_claim"), Tone::Amber);
    claim.onClick.Add(end, &UIArenaEnd::OnClickClaim);
    panel.SetActive(false);
}

// The reward and claim tiles open the same popup, the first for looking only and the second with
// claiming allowed. Three tiles of 200 leave 40 of the 640 for the gaps.
void AddHomeButtons(SceneObject& screen, UIArenaHome& home) {
    SceneObject& tiles = Kit::AddRow(screen, "tiles", Spot::Bottom(0, 40, PANEL_WIDTH, 150));
    Kit::AddTileButton(tiles, "btnLeaderboard", Spot::Sized(200, 150), "icons/trophy",
                       Words("pvp_ranking"))
        .onClick.Add(home, &UIArenaHome::OnLeaderboard);
    Kit::AddTileButton(tiles, "btnReward", Spot::Sized(200, 150), "icons/gift", Words("pvp_pot"))
        .onClick.Add(home, &UIArenaHome::OnClickReward);
    Kit::AddTileButton(tiles, "btnClaimAndReset", Spot::Sized(200, 150), "icons/check",
                       Words("btn_claim"))
        .onClick.Add(home, &UIArenaHome::OnClickClaimAndReset);
}

}  // namespace

void BuildArenaHome(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::MATCH_LOBBY);
    SceneObject& screen = menu.screen;
    AddMenuTitle(screen, Words("pvp_arena"));
    // The home component must exist before the panels are built, because each builder stores its
    // panel in it.
    auto& home = screen.Add<UIArenaHome>();
    AddIntro(screen, home);
    AddProgress(screen, home);
    AddEnd(screen, home, true);
    AddEnd(screen, home, false);
    AddHomeButtons(screen, home);
}

// Back leads to the arena's home from here, while the home itself leads back to the match lobby.
void BuildArenaLeaderBoard(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::TO_ARENA);
    AddMenuTitle(menu.screen, Words("pvp_arena"));
    SceneObject& board =
        Kit::AddPanel(menu.screen, "Content", Spot::Fill({30, MENU_HEADER_HEIGHT, 30, 40}));
    Kit::AddPicture(board, "spinner", Spot::Centre(0, 40, 96, 96), "ui/ring")
        .Object()
        .Add<Spinning>(120);
    Kit::AddLabel(board, "caption", Spot::Centre(0, -40, 500, 44), Words("pvp_board_loading"),
                  Voice::Note);
}

// Builds blank rows once; ArenaRewardPopup::Show fills them anew each time from the current run.
void BuildArenaRewardPopup(SceneObject& root) {
    auto& popup = root.Add<ArenaRewardPopup>();
    const PopupFrame frame = AddPopupFrame(popup, Words("pvp_pot"), 1000);
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, [&popup] { popup.Hide(); });
    ScrollView& list = Kit::AddList(frame.content, "list", Spot::Fill());
    // Kept so that Show can scroll to the row that may be claimed.
    popup.scrollViewRectTransform = list;
    SceneObject& content = Kit::ContentOf(list);
    for (int row = 0; row < ArenaRewardPopup::ROWS; ++row) {
        SceneObject& plate =
            Kit::AddPanel(content, fmt::format("row{}", row), Spot::Sized(560, 96), Surface::Inset);
        auto& item = plate.Add<ArenaRewardItem>();
        // The row's own plate, whose alpha ArenaRewardItem::Blink switches to mark the claimable
        // prize.
        item.background = plate.Get<Image>();
        item.index = Kit::AddLabel(plate, "index", Spot::Left(20, 0, 150, 44), {}, Voice::Value,
                                   Anchor::LEFT);
        Image& icon = Kit::AddPicture(plate, "iconGold", Spot::Left(180, 0, 50, 50), "icons/gold");
        auto& change = icon.Object().Add<ImageChange>();
        // The order is a contract with ArenaRewardItem::SetData, which asks for 0 for gold and 1
        // for crystal.
        change.listSprite = {Sprite("icons/gold"), Sprite("icons/crystal")};
        change.tmp = icon;
        item.iconGold = change;
        item.reward = Kit::AddLabel(plate, "reward", Spot::Left(240, 0, 130, 44), {}, Voice::Value,
                                    Anchor::LEFT);
        item.remainHearts = AddHearts(plate, Spot::Left(318, 0, 96, 22), 22);
        for (const Ref<SceneObject>& heart : item.remainHearts) {
            // Hidden from the start, since SetData lights hearts only on the twelve-win rows and
            // leaves the others untouched.
            heart->SetActive(false);
        }
        item.claimButton = Kit::AddButton(plate, "claimButton", Spot::Right(-10, 0, 140, 76),
                                          Words("btn_claim"), Tone::Amber);
        // Rows are stored from first to last as built, and Show fills them from the end, so the
        // last one built gets the prize for no wins.
        popup.listItem.push_back(item);
    }
}
