/*
 * Builds the clan home screen and the clan loading screen in code. BuildClanHome adds a
 * ClanHomeManager to the screen and passes it to the helpers, which create the widgets of the
 * three tabs and store references to them in its members. A few buttons get their click handlers
 * here; others are only stored. The tab panels, the two states of the first tab and the feature
 * panel are built switched off, so none of them shows until something activates it. Vertical
 * positions measured from the top are negative going down.
 */
#include "community/chat/chat_panel_manager.h"
#include "community/clans/clan_builders.h"
#include "community/clans/clan_home_manager.h"
#include "community/clans/clan_layout_parts.h"
#include "community/clans/clan_lists.h"
#include "core/core_builders.h"
#include "core/inventory/item_manager.h"
#include "core/scenes/loading_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/motion/animator.h"
#include "engine/ui/group.h"
#include "engine/ui/text_input.h"
#include "home/screen/menu_scene.h"
#include "kit/effects.h"

namespace {

constexpr Vector2 TAB_SIZE{214, 76};
constexpr float ROW_HEIGHT = 132;
constexpr float TILE = 122;
constexpr int SUGGESTED_ROWS = 10;
constexpr int SEARCH_ROWS = 10;
constexpr float HELP_FADE_SECONDS = 0.4f;
constexpr float SHINE_TURN = 18;

// The tabs start 6 above the header's lower edge and are 76 high, so they end 70 below it; the
// panels start 84 below it, which leaves a gap of 14.
const Spot UNDER_TABS =
    Spot::Fill({Theme::MARGIN, MENU_HEADER_HEIGHT + TAB_SIZE.y + 8, Theme::MARGIN, Theme::MARGIN});

// Returns the text of the figure rather than its row, so callers can store it and change the
// number later. It reads 0 until then.
Text& AddStat(SceneObject& parent, std::string_view name, const Spot& spot, const char* caption,
              Sprite icon) {
    Text& figure = Kit::AddFigureRow(parent, name, spot, caption, std::move(icon));
    figure.SetText("0");
    return figure;
}

Button& AddTile(SceneObject& parent, std::string_view name, Sprite icon, const char* words) {
    return Kit::AddTileButton(parent, name, Spot::Sized(TILE, TILE), std::move(icon), words);
}

void AddHeaderCard(SceneObject& panel, ClanHomeManager& home) {
    SceneObject& card = Kit::AddPanel(panel, "clanCard", Spot::Top(0, 0, 672, 290), Surface::Frame);
    home.avatarDecorClan =
        Kit::AddPicture(card, "avatarDecorClan", Spot::TopRight(-18, -18, 230, 230), {},
                        Theme::CYAN.WithAlpha(0.12f));
    Button& crest = Kit::AddBareButton(card, "btnClanInfor", Spot::TopLeft(30, -34, 156, 156));
    // The handler holds a reference to home, so home must live for as long as this button can be
    // clicked.
    crest.onClick.Add(home, [&home] {
        PlayClick();
        home.ShowFullClanInfor();
    });
    home.avatarClanInfor = AddCrest(crest.Object(), "avatarClanInfor", Spot::Fill());
    home.clanName = Kit::AddLabel(card, "clanName", Spot::TopLeft(206, -30, 440, 58), {},
                                  Voice::Title, Anchor::LEFT);
    SceneObject& leader = Kit::AddBox(card, "leader", Spot::TopLeft(206, -88, 440, 40));
    Kit::AddPicture(leader, "crown", Spot::Left(0, 0, 36, 36), "icons/vip");
    home.leaderName = Kit::AddLabel(leader, "leaderName", Spot::Left(46, 0, 390, 40), {},
                                    Voice::Value, Anchor::LEFT);
    SceneObject& facts = Kit::AddRow(card, "facts", Spot::TopLeft(206, -132, 440, 48), 10);
    home.memberInfor = Kit::AddAmount(facts, "memberInfor", Spot::Sized(132, 40), "clans/members");
    home.levelRequireInfor =
        Kit::AddAmount(facts, "levelRequireInfor", Spot::Sized(96, 40), "icons/upgrade");
    home.feeJoinInfor = Kit::AddAmount(facts, "feeJoinInfor", Spot::Sized(180, 40), "icons/gold");
    SceneObject& rank = Kit::AddBox(card, "rank", Spot::TopLeft(206, -178, 440, 40));
    Kit::AddPicture(rank, "trophy", Spot::Left(0, 0, 36, 36), "icons/trophy");
    Kit::AddLabel(rank, "rankCaption", Spot::Left(46, 0, 110, 36), "Rank", Voice::Note,
                  Anchor::LEFT);
    home.clanRank = Kit::AddLabel(rank, "clanRank", Spot::Left(160, 0, 260, 40), {}, Voice::Value,
                                  Anchor::LEFT);
    home.descriptions = Kit::AddLabel(card, "descriptions", Spot::Bottom(0, 14, 612, 52), {},
                                      Voice::Note, Anchor::TOP_LEFT);
}

void AddStats(SceneObject& panel, ClanHomeManager& home) {
    // The card above is 290 high, so this leaves a gap of 14. HALF is the width of one column: two
    // of 329 and a gap of 14 make the 672 of the card.
    constexpr float TOP = -304;
    constexpr float HALF = 329;
    constexpr float INFO = 72;
    constexpr float ROW = 64;
    // The clan's figures leave room for the button that explains them.
    home.clanPointInfor = AddStat(panel, "clanPoint", Spot::TopLeft(0, TOP, HALF - INFO - 6, ROW),
                                  "Points", "clans/clan_point");
    // With these numbers the figure is 251 wide and the button starts at 257. The button is 72
    // high against a row of 64, and the 4 added to TOP centres it on the row.
    home.btnDetailClanPoint = Kit::AddIconButton(
        panel, "btnDetailClanPoint", Spot::TopLeft(HALF - INFO, TOP + 4, INFO, INFO), "icons/info");
    home.clanGoldInfor =
        AddStat(panel, "clanGold", Spot::TopRight(-INFO - 6, TOP, HALF - INFO - 6, ROW), "Gold",
                "clans/clan_gold");
    home.btnDetailClanGold = Kit::AddIconButton(
        panel, "btnDetailClanGold", Spot::TopRight(0, TOP + 4, INFO, INFO), "icons/info");
    // The player's own figures have no info button, so they take the full column, one row and a
    // gap of 14 further down, at -382.
    home.myClanPoint = AddStat(panel, "myClanPoint", Spot::TopLeft(0, TOP - ROW - 14, HALF, ROW),
                               "My points", "clans/clan_point");
    home.myClanGold = AddStat(panel, "myClanGold", Spot::TopRight(0, TOP - ROW - 14, HALF, ROW),
                              "My clan gold", "clans/clan_gold");
}

void AddContributions(SceneObject& panel, ClanHomeManager& home) {
    Kit::AddLabel(panel, "earnToday", Spot::Top(0, -462, 672, 36), "Clan points left to earn",
                  Voice::Heading);
    // Three rows of 50 with two gaps of 14 make exactly the height of 178, and two columns of 329
    // with one gap the width of 672, so a seventh figure would need a taller grid.
    SceneObject& grid =
        Kit::AddGrid(panel, "contributions", Spot::Top(0, -502, 672, 178), {329, 50}, 14);
    const Spot cell = Spot::Sized(329, 50);
    home.dailyQuestCP = AddStat(grid, "dailyQuestCP", cell, "Daily quests", {});
    home.weeklyQuestCP = AddStat(grid, "weeklyQuestCP", cell, "Weekly quests", {});
    home.tournamentQuestCP = AddStat(grid, "tournamentQuestCP", cell, "Tournaments", {});
    home.pvpCP = AddStat(grid, "pvpCP", cell, "Duels", {});
    home.bossWorldCP = AddStat(grid, "bossWorldCP", cell, "World boss", {});
    home.donateCP = AddStat(grid, "donateCP", cell, "Donation", {});
}

void AddActions(SceneObject& panel, ClanHomeManager& home) {
    // At most five tiles of 122 fit in the width of 672, so the ten tiles take two rows, 244 of
    // the 258 in height. An eleventh would start a third row and overflow the grid.
    SceneObject& grid = Kit::AddGrid(panel, "actions", Spot::Bottom(0, 0, 672, 258), {TILE, TILE});
    home.btnDonate = AddTile(grid, "btnDonate", "clans/donate", "Donate");
    Kit::SetTone(*home.btnDonate, Tone::Amber);
    home.btnShopClan = AddTile(grid, "btnShopClan", "icons/shop", "Shop");
    home.btnRewardClan = AddTile(grid, "btnRewardClan", "icons/gift", "Monthly");
    home.rewardAttention = Kit::AddNoticeDot(home.btnRewardClan->Object(), "rewardAttention");
    home.rewardAttention->SetActive(true);
    // This button is not stored in home, so its handler has to be attached here.
    Button& tiers = AddTile(grid, "btnPointReward", "icons/trophy", "Tiers");
    tiers.onClick.Add(home, [&home] {
        PlayClick();
        home.ShowClanPointReward();
    });
    home.btnLeaderBoard = AddTile(grid, "btnLeaderBoard", "clans/members", "Members");
    home.btnEditClan = AddTile(grid, "btnEditClan", "clans/edit", "Edit");
    home.btnExpandClan = AddTile(grid, "btnExpandClan", "clans/expand", "Expand");
    home.btnShowListAskJoinClan =
        AddTile(grid, "btnShowListAskJoinClan", "clans/requests", "Requests");
    home.btnFeature = AddTile(grid, "btnFeature", "icons/menu", "More");
    home.notiFeature = Kit::AddNoticeDot(home.btnFeature->Object(), "notiFeature");
    home.notiFeature->SetActive(true);
    home.btnLeaveClan = AddTile(grid, "btnLeaveClan", "clans/leave", "Leave");
    Kit::SetTone(*home.btnLeaveClan, Tone::Red);

    // Sits 280 above the bottom, clear of the actions grid, which is 258 high, and starts closed.
    SceneObject& feature =
        Kit::AddPanel(panel, "obFeature", Spot::Bottom(0, 280, 520, 250), Surface::Frame);
    home.obFeature = feature;
    Kit::AddLabel(feature, "title", Spot::Top(0, -22, 360, 44), "Clan battles", Voice::Heading);
    home.btnBossClan =
        Kit::AddButton(feature, "btnBossClan", Spot::Left(30, -20, 214, 96), "icons/boss", "Boss");
    home.btnPvPClan = Kit::AddButton(feature, "btnPvPClan", Spot::Right(-30, -20, 214, 96),
                                     "icons/event", "Duel");
    home.btnHideFeature = Kit::AddCloseButton(feature, "btnHideFeature");
    feature.SetActive(false);
}

void AddMyClan(SceneObject& panel, ClanHomeManager& home) {
    SceneObject& mine = Kit::AddBox(panel, "myClan");
    home.myClan = mine;
    AddHeaderCard(mine, home);
    AddStats(mine, home);
    AddContributions(mine, home);
    AddActions(mine, home);
    // Shares the first tab's panel with the noClan box. Both start off, so neither set of widgets
    // shows until one is switched on.
    mine.SetActive(false);
}

AnimationGraph HelpClips() {
    // Hiding is immediate: the clip has no length and only switches the panel off.
    AnimationClip hidden{"Hidden", 0, false, {{"help", Animated::Active, {{0, 0}}}}, {}};
    // Switches the panel on at time 0 and raises its alpha from 0 to 1 over 0.4 seconds. Without
    // the first track the fade would run on a panel that Hidden left off.
    AnimationClip shown{"Shown",
                        HELP_FADE_SECONDS,
                        false,
                        {{"help", Animated::Active, {{0, 1}}},
                         {"help", Animated::Alpha, {{0, 0}, {HELP_FADE_SECONDS, 1}}}},
                        {}};
    AnimationGraph graph;
    graph.clips = {hidden, shown};
    // The two clips follow the animator parameter isShow: 1 moves from Hidden to Shown, and 0
    // moves back. The parameter and the target help are named by plain strings, so renaming either
    // in one place would break the match without a compile error.
    graph.transitions = {{"Hidden", "Shown", {{"isShow", AnimationCondition::Test::Equals, 1}}},
                         {"Shown", "Hidden", {{"isShow", AnimationCondition::Test::Equals, 0}}}};
    return graph;
}

void AddHelp(SceneObject& panel, UINoClan& view) {
    // Built on the first call and then shared, read-only, by the animators of help panels built
    // later.
    static const auto clips = std::make_shared<const AnimationGraph>(HelpClips());
    // Reaches from -10 to -406, so it covers the crests, which end at -400, and stops short of the
    // title at -420.
    SceneObject& help = Kit::AddPanel(panel, "help", Spot::Top(0, -10, 672, 396), Surface::Frame);
    help.Add<Group>();
    Kit::AddLabel(help, "title", Spot::Top(0, -24, 560, 50), "How clans work", Voice::Title);
    constexpr const char* STEPS[] = {
        "Found a clan of your own, or ask to join one.",
        "Donate each day and play to earn clan points and clan gold.",
        "Claim point rewards, and spend clan gold in the clan shop.",
    };
    SceneObject& steps = Kit::AddColumn(help, "steps", Spot::Top(0, -86, 612, 290), 10);
    // The count must match STEPS; a larger one would read past the end of the array.
    for (int i = 0; i < 3; ++i) {
        SceneObject& step = Kit::AddPanel(steps, fmt::format("step{}", i + 1), Spot::Sized(612, 88),
                                          Surface::Inset);
        Kit::AddLabel(step, "number", Spot::Left(18, 0, 56, 56), std::to_string(i + 1),
                      Voice::Banner)
            .size = Theme::TITLE_TYPE;
        Kit::AddLabel(step, "words", Spot::Left(86, 0, 500, 84), STEPS[i], Voice::Body,
                      Anchor::LEFT);
    }
    // Placed against the panel, from -640 to -712, so that it overlaps the right edge of
    // btnCreate, which runs from -620 to -716. Only then does it move under help, so that it is
    // shown and hidden together with the help.
    SceneObject& pointer = Kit::AddBox(panel, "pointer", Spot::Top(262, -640, 72, 72));
    Kit::AddPicture(pointer, "hand", Spot::Fill(), "icons/touch");
    pointer.Add<Bobbing>(12, 1.2f);
    pointer.SetParent(&help);
    // The animator sits on the parent because the clips look for a target named help and switch
    // that object off.
    view.animHelp = panel.Add<Animator>(clips);
}

void AddNoClan(SceneObject& panel, ClanHomeManager& home) {
    SceneObject& none = Kit::AddBox(panel, "noClan");
    home.noClan = none;
    auto& view = none.Add<UINoClan>();
    home.uiNoClan = view;
    SceneObject& crests = Kit::AddBox(none, "crests", Spot::Top(0, -40, 672, 360));
    Kit::AddHalo(crests, Spot::Centre(0, 0, 520, 520));
    Kit::AddPicture(crests, "crestLeft", Spot::Centre(-200, -30, 150, 150), "avatars/clan7");
    Kit::AddPicture(crests, "crestRight", Spot::Centre(200, -30, 150, 150), "avatars/clan12");
    Kit::AddPicture(crests, "crestMiddle", Spot::Centre(0, 10, 230, 230), "avatars/clan_vip2")
        .Object()
        .Add<Bobbing>(8, 3.2f);
    Kit::AddLabel(none, "title", Spot::Top(0, -420, 640, 60), "You are not in a clan yet",
                  Voice::Title);
    Kit::AddLabel(none, "words", Spot::Top(0, -486, 600, 110),
                  "Pilots in a clan donate together, earn clan points and share rewards every "
                  "month.",
                  Voice::Body);
    view.btnCreate = Kit::AddButton(none, "btnCreate", Spot::Top(0, -620, 460, 96), "clans/crest",
                                    "Found a clan", Tone::Amber);
    view.btnCreate->onClick.Add(home, [&home] {
        PlayClick();
        home.ShowCreatClan();
    });
    view.btnJoin =
        Kit::AddButton(none, "btnJoin", Spot::Top(0, -730, 460, 96), "clans/search", "Find a clan");
    view.btnJoin->onClick.Add(home, &ClanHomeManager::ButtonClans);
    home.btnShowListSentAskJoinClan =
        Kit::AddButton(none, "btnShowListSentAskJoinClan", Spot::Top(-118, -840, 224, 88),
                       "clans/requests", "Sent");
    view.btnHelp =
        Kit::AddButton(none, "btnHelp", Spot::Top(118, -840, 224, 88), "icons/video", "Help");
    AddHelp(none, view);
    none.SetActive(false);
}

void AddClansTab(SceneObject& panel, ClanHomeManager& home) {
    Kit::AddLabel(panel, "suggested", Spot::TopLeft(8, 0, 420, 56), "Clans for you", Voice::Heading,
                  Anchor::LEFT);
    home.btnTop =
        Kit::AddButton(panel, "btnTop", Spot::TopRight(0, 4, 230, 80), "icons/trophy", "Top clans");
    home.handleListFethClanRandom = AddClanList(panel, "handleListFethClanRandom",
                                                Spot::Fill({0, 100, 0, 0}), SUGGESTED_ROWS, false);
}

void AddSearchTab(SceneObject& panel, ClanHomeManager& home) {
    SceneObject& field =
        Kit::AddPanel(panel, "nameSearch", Spot::TopLeft(0, 0, 540, 88), Surface::Inset);
    auto& input = field.Add<TextInput>();
    input.characterLimit = 20;
    // The hint and the typed text use the same inset of 14, so they lie in the same place.
    // SetParts takes the hint as a whole object, hence the box around its label.
    SceneObject& hint = Kit::AddBox(field, "hint", Spot::Fill(Insets::All(14)));
    Kit::AddLabel(hint, "words", Spot::Fill(), "Clan name", Voice::Body, Anchor::LEFT).color =
        Theme::MUTED;
    input.SetParts(
        Kit::AddLabel(field, "text", Spot::Fill(Insets::All(14)), {}, Voice::Value, Anchor::LEFT),
        &hint);
    home.nameSearch = input;
    home.btnSearch = Kit::AddIconButton(panel, "btnSearch", Spot::TopRight(0, 0, 112, 88),
                                        "clans/search", Tone::Amber);
    home.noReq =
        Kit::AddLabel(panel, "noReq", Spot::Top(0, -200, 600, 60), "No clan found", Voice::Note)
            .Object();
    home.ListClanSearch =
        AddClanList(panel, "ListClanSearch", Spot::Fill({0, 110, 0, 0}), SEARCH_ROWS, false);
}

}  // namespace

// Has external linkage, unlike the helpers above, so other layouts can build the same crest. It
// returns the crest picture; the rays are a child named shine that starts switched off.
Image& AddCrest(SceneObject& parent, std::string_view name, const Spot& spot) {
    Image& crest = Kit::AddPicture(parent, name, spot, "avatars/clan1");
    Image& shine = Kit::AddPicture(crest.Object(), "shine", Spot::Fill(Insets::All(-30)), "ui/rays",
                                   Theme::GOLD.WithAlpha(0.55f));
    shine.additive = true;
    shine.Object().Add<Spinning>(SHINE_TURN);
    shine.Object().SetActive(false);
    return crest;
}

void BuildClanHome(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::CLAN);
    SceneObject& screen = menu.screen;
    AddMenuTitle(screen, "Clans");
    auto& home = screen.Add<ClanHomeManager>();
    // The client is a child of the scene, not of the screen, so switching the screen off leaves it
    // active.
    home.client = scene.AddChild("ClanClient");

    const float tabsTop = 6 - MENU_HEADER_HEIGHT;
    const char* names[] = {"btnMainMyclan", "btnMainClans", "btnMainSearch"};
    const char* words[] = {"My clan", "Clans", "Search"};
    // The button and panel of one tab share an index, so names, words and the two lists must keep
    // one order. Tabs start 229 apart, 214 and a gap of 15, and the three together span 672.
    for (int i = 0; i < 3; ++i) {
        const float x = Theme::MARGIN + i * (TAB_SIZE.x + 15);
        home.listBtnMain[i] = Kit::AddTab(
            screen, names[i], Spot::TopLeft(x, tabsTop, TAB_SIZE.x, TAB_SIZE.y), words[i]);
        home.listObjectMain[i] = Kit::AddBox(screen, fmt::format("panel{}", i + 1), UNDER_TABS);
    }
    home.btnMainMyclan = home.listBtnMain[0];
    home.btnMainClans = home.listBtnMain[1];
    home.btnMainSearch = home.listBtnMain[2];
    AddMyClan(*home.listObjectMain[0], home);
    AddNoClan(*home.listObjectMain[0], home);
    AddClansTab(*home.listObjectMain[1], home);
    AddSearchTab(*home.listObjectMain[2], home);
    for (const Ref<SceneObject>& panel : home.listObjectMain) {
        panel->SetActive(false);
    }
    // Popups go on the canvas instead of into a tab panel, so switching tabs does not hide them.
    AddClanPopups(menu.canvas, home);
}

void BuildLoadingClan(SceneObject& scene) {
    SceneObject& canvas = AddMenuCanvas(scene);
    Kit::AddHalo(canvas, Spot::Centre(0, 120, 700, 700));
    Kit::AddPicture(canvas, "crest", Spot::Centre(0, 120, 300, 300), "avatars/clan_vip1");
    Kit::AddLabel(canvas, "mode", Spot::Centre(0, 400, 660, 100), "Clans", Voice::Banner);
    Kit::AddLabel(canvas, "loading", Spot::Centre(0, -350, 520, 40), Words("title_loading"));
    Image& bar = Kit::AddBar(canvas, "progress", Spot::Centre(0, -400, 520, 28));
    // The bar starts empty, and LoadingController sits on the bar's own object, set to its clan
    // case.
    bar.fillAmount = 0;
    bar.Object().Add<LoadingController>().isClan = true;
}
