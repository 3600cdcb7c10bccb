/*
 * Builds the level selection scene: three pages, for the campaign, endless mode and bosses, above
 * a bar with a tab for each. BuildChoseLevel sets up the menu frame and the UIChooseLevel
 * component, then passes that component to the helpers for the map, the status strip and the tabs,
 * which fill in its references. The campaign page is the one that starts visible. The order of
 * building matters, because some components rely on others having had their first frame.
 */
#include "core/inventory/item_manager.h"
#include "core/save/sync_data_util.h"
#include "core/screens/screens.h"
#include "enemies/bosses/boss_loader.h"
#include "home/home_builders.h"
#include "home/map/campaign_map.h"
#include "home/map/level_item.h"
#include "home/map/ui_choose_level.h"
#include "home/modes/mode_tabs.h"
#include "home/screen/home_controller.h"
#include "home/screen/menu_scene.h"
#include "social/social_builders.h"

namespace {

constexpr float TAB_BAR_HEIGHT = 124;
constexpr float STATUS_HEIGHT = 84;
constexpr int QUEST_PICTURES = 12;

void AddTabs(SceneObject& screen, UIChooseLevel& chooser) {
    // The bar is 24 taller than its visible part and sits 24 below the screen's edge, so its lower
    // border is out of sight and 124 remain, which is the height that the pages leave free.
    SceneObject& bar =
        Kit::AddPanel(screen, "tabBar", Spot::Bottom(0, -24, 780, TAB_BAR_HEIGHT + 24));
    SceneObject& row = Kit::AddRow(bar, "tabs", Spot::Top(0, -18, 672, 88));
    const Spot third = Spot::Sized(214, 88);
    chooser.btnCampaign = Kit::AddTab(row, "btnCampaign", third, Words("btn_campaign"));
    chooser.btnEndless = Kit::AddTab(row, "btnEndless", third, Words("btn_endless"));
    chooser.btnBoss = Kit::AddTab(row, "btnBoss", third, Words("btn_boss"));
}

void AddQuest(SceneObject& strip, UIChooseLevel& chooser) {
    SceneObject& quest =
        Kit::AddPanel(strip, "questObject", Spot::Right(0, 0, 330, 76), Surface::Inset);
    chooser.questObject = quest;
    // Keeps the picture number between 1 and 12: week 0 shows quest1 and week 30 shows quest12.
    const int week = std::clamp(ItemManager::GetCurrentWeek(), 1, QUEST_PICTURES);
    const Spot icon = Spot::Left(8, 0, 60, 60);
    chooser.rewardQuest =
        Kit::AddPicture(quest, "rewardQuest", icon, fmt::format("pickups/quest{}", week)).Object();
    chooser.questDisable = Kit::AddPicture(quest, "questDisable", icon, "icons/lock").Object();
    Kit::AddLabel(quest, "caption", Spot::TopRight(-10, -4, 244, 32), Words("home_weekly_quest"),
                  Voice::Note, Anchor::LEFT)
        .wrap = false;
    chooser.txtTimeQuest = Kit::AddLabel(quest, "txtTimeQuest", Spot::BottomRight(-10, 4, 244, 36),
                                         {}, Voice::Value, Anchor::LEFT);
    chooser.txtTimeQuest->size = 24;
}

void AddStatusStrip(SceneObject& group, UIChooseLevel& chooser) {
    SceneObject& strip = Kit::AddBox(group, "status", Spot::Top(0, 0, 672, STATUS_HEIGHT));
    SceneObject& stars =
        Kit::AddPanel(strip, "starTotal", Spot::Left(0, 0, 150, 76), Surface::Inset);
    stars.Add<NumStarView>().txtStar =
        Kit::AddAmount(stars, "total", Spot::Sized(130, 48), "ui/star_on");
    // Ends at 160 + 176 = 336, while the quest panel, 330 wide at the right of 672, begins at 342.
    Button& tournament = Kit::AddButton(strip, "btnTournament", Spot::Left(160, 0, 176, 76),
                                        Words("title_tournament"));
    tournament.onClick.Add(chooser, &UIChooseLevel::ClickTournament);
    chooser.btnTournament = tournament;
    Kit::LabelOf(tournament).wrap = false;
    AddQuest(strip, chooser);
}

}  // namespace

void BuildChoseLevel(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::LEVEL_MAP, Backdrop::PlaceOfLevel(1));
    // The router sometimes ignores the back key here, so this button does not go through it.
    menu.btnBack->onClick.Clear();
    menu.btnBack->onClick.Add(*menu.btnBack, [] { HomeController::LeaveFor("Home"); });

    // Added after the canvas, so that it culls no node before that has had its first frame.
    auto& chooser = scene.AddChild("UIChooseLevel").Add<UIChooseLevel>();
    for (int boss = 1; boss <= SyncDataUtil::TOTAL_BOSS; ++boss) {
        chooser.listNameBoss.push_back(BossTitle(fmt::format("boss{:02}", boss)));
    }

    // All three pages share this area between the top bar and the tabs, so showing one means
    // hiding the other two.
    const Spot page = Spot::Fill({0, Theme::TOP_BAR_HEIGHT, 0, TAB_BAR_HEIGHT});
    chooser.groupCampaign = Kit::AddBox(menu.screen, "groupCampaign", page);
    // The map scrolls beneath the stars and the quest, never under them.
    const Spot belowStatus = Spot::Fill({0, STATUS_HEIGHT + Theme::GAP, 0, 0});
    BuildCampaignMap(Kit::AddBox(*chooser.groupCampaign, "mapArea", belowStatus), chooser);
    // Has to follow the map: NumStarView adds up the stars on its first frame, and the level nodes
    // must have cleared those of unplayed levels by then. The other way round, the next level to
    // play could count as one star.
    AddStatusStrip(*chooser.groupCampaign, chooser);

    chooser.groupEndless = Kit::AddBox(menu.screen, "groupEndless", page);
    chooser.groupEndless->SetActive(false);
    chooser.groupEndless->Add<ClearBackdrop>();
    chooser.btnPlayEndless = BuildEndlessTab(*chooser.groupEndless);
    chooser.groupBoss = Kit::AddBox(menu.screen, "groupBoss", page);
    chooser.groupBoss->SetActive(false);
    chooser.groupBoss->Add<ClearBackdrop>();
    BuildBossTab(*chooser.groupBoss);
    AddTabs(menu.screen, chooser);
    BuildGroupFriendsView(menu.canvas);
}
