/*
 * Builds the boss tab and its help popup. The page carries two components that share its widgets:
 * one gets the difficulty buttons, drop chances and boss name, the other the previews, arrows,
 * stars, crystal amounts and chest. The tab also holds a reference to the pager, so both are added
 * before any widgets are made. Texts that depend on the boss start empty.
 */
#include "core/save/sync_data_util.h"
#include "core/screens/screens.h"
#include "home/home_builders.h"
#include "home/modes/mode_tabs.h"
#include "home/modes/only_boss_type_manager.h"
#include "home/modes/ui_choose_boss.h"
#include "rewards/chests/ui_reward_boss.h"

namespace {

// Sets a preview's level from its boss number: boss 3 gets 12.
constexpr int LEVELS_PER_BOSS = 4;
constexpr Color UNMET_TINT = Color::Hex(0x1c2550);

// The previews are stacked on one spot and start switched off, so that they do not cover each
// other. Boss n lands at index n - 1 of bossListView, and the order of the loop must keep it so.
void AddPreviews(SceneObject& stage, OnlyBossTypeManager& pager) {
    Kit::AddPlate(stage, "glow", Spot::Sized(640, 520), "ui/glow_round",
                  Theme::DANGER.WithAlpha(0.28f))
        .additive = true;
    for (int boss = 1; boss <= SyncDataUtil::TOTAL_BOSS; ++boss) {
        SceneObject& object = Kit::AddBox(stage, "preview", Spot::Sized(440, 374));
        object.SetActive(false);
        auto& preview = object.Add<CheckBoss>();
        preview.lvBoss = boss * LEVELS_PER_BOSS;
        // The number is padded to two digits, so boss 3 uses "previews/boss03".
        preview.viewObj = Kit::AddPicture(object, "picture", Spot::Fill(),
                                          fmt::format("previews/boss{:02}", boss), UNMET_TINT);
        preview.viewObj->Object().Add<Bobbing>();
        preview.activeObj =
            Kit::AddPicture(object, "lock", Spot::Sized(96, 96), "icons/lock").Object();
        pager.bossListView.emplace_back(preview);
    }
    pager.back =
        Kit::AddIconButton(stage, "back", Spot::Left(Theme::MARGIN, 0, 76, 112), "icons/left");
    pager.next =
        Kit::AddIconButton(stage, "next", Spot::Right(-Theme::MARGIN, 0, 76, 112), "icons/right");
}

// Holds references to widgets that belong to the scene, just long enough to hand them to the two
// components.
struct Difficulty {
    Button& button;
    Text& dropChance;
    Text& crystals;
};

// From the top of the 226-high card, the crystals take 14 to 58, the drop chance 62 to 118 and the
// button 124 to 216. The card is returned as its three changing parts, because they go to
// different owners.
Difficulty AddDifficulty(SceneObject& row, std::string_view name, TextKey words) {
    SceneObject& card = Kit::AddPanel(row, "difficulty", Spot::Sized(214, 226));
    Text& crystals = Kit::AddAmount(card, "crystals", Spot::Top(0, -14, 180, 44), "icons/crystal");
    Text& chance = Kit::AddLabel(card, "dropChance", Spot::Top(0, -62, 198, 56), {}, Voice::Note);
    chance.size = 20;
    return {Kit::AddButton(card, name, Spot::Bottom(0, 10, 192, 92), Words(words)), chance,
            crystals};
}

void AddDifficulties(SceneObject& page, UIChooseBoss& tab, OnlyBossTypeManager& pager) {
    // Three cards of 214 take 642 of the 672, which leaves 30 for the gaps.
    SceneObject& row = Kit::AddRow(page, "difficulties", Spot::Bottom(0, 20, 672, 226));
    const Difficulty easy = AddDifficulty(row, "btnEasy", "btn_easy");
    const Difficulty medium = AddDifficulty(row, "btnMedium", "btn_medium");
    const Difficulty hard = AddDifficulty(row, "btnHard", "btn_hard");
    tab.btnEasy = easy.button;
    tab.btnMedium = medium.button;
    tab.btnHard = hard.button;
    tab.txtEasyPercentDrop = easy.dropChance;
    tab.txtMediumPercentDrop = medium.dropChance;
    tab.txtHardPercentDrop = hard.dropChance;
    // The order is easy, medium, hard, the same as the cards from first to last.
    pager.txtCurrentCrystal = {easy.crystals, medium.crystals, hard.crystals};
}

}  // namespace

void BuildBossTab(SceneObject& page) {
    auto& tab = page.Add<UIChooseBoss>();
    auto& pager = page.Add<OnlyBossTypeManager>();
    tab.onlyBoss = pager;
    // The insets keep the stage clear of its neighbours. The stars end 110 + 84 = 194 below the
    // top, within the 200 left free there, and the chest ends 260 + 132 = 392 above the bottom,
    // within the 404.
    AddPreviews(Kit::AddBox(page, "stage", Spot::Fill({0, 200, 0, 404})), pager);
    pager.txtLevelBoss =
        Kit::AddLabel(page, "txtLevelBoss", Spot::Top(0, -8, 440, 40), {}, Voice::Heading);
    tab.txtNameBoss =
        Kit::AddLabel(page, "txtNameBoss", Spot::Top(0, -48, 500, 58), {}, Voice::Title);
    pager.stars = Kit::AddStars(page, "stars", Spot::Top(0, -110, 240, 84));
    tab.btnHelpBoss = Kit::AddIconButton(page, "btnHelpBoss",
                                         Spot::TopRight(-Theme::MARGIN, -12, 76, 76), "icons/info");
    // The chest starts at 260, above the difficulty cards, which end at 20 + 226 = 246.
    pager.uiRewardBoss =
        UIRewardBoss::Build(Kit::AddBox(page, "chest", Spot::Bottom(0, 260, 420, 132)));
    AddDifficulties(page, tab, pager);
}

// Builds one row for each pair of icon and text key, so another line of help needs just another
// pair. The four rows of 118 already take 472 of the popup's height before gaps, so more rows may
// need a taller frame.
void BuildUIHelpBoss(SceneObject& root) {
    constexpr std::pair<const char*, const char*> LINES[] = {
        {"icons/boss", "home_boss_help_meet"},
        {"ui/star_on", "home_boss_help_stars"},
        {"icons/crystal", "home_boss_help_crystals"},
        {"chests/boss", "home_boss_help_chest"}};
    auto& popup = root.Add<UIHelpBoss>();
    const PopupFrame frame = AddPopupFrame(popup, Words("home_boss_help_title"), 660);
    // The handler is attached here at once, so the button needs no field in the popup.
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, &UIHelpBoss::ClickClose);
    SceneObject& list = Kit::AddColumn(frame.content, "lines", Spot::Fill());
    for (const auto& [icon, words] : LINES) {
        SceneObject& line = Kit::AddPanel(list, "line", Spot::Sized(556, 118), Surface::Inset);
        Kit::AddPicture(line, "icon", Spot::Left(16, 0, 72, 72), icon);
        // The icon ends at 16 + 72 = 88, so words that start at 104 keep a gap of 16.
        Kit::AddLabel(line, "words", Spot::Fill({104, 6, 14, 6}), Words(words), Voice::Body,
                      Anchor::LEFT)
            .size = 24;
    }
}
