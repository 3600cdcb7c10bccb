#include "community/chat/chat_panel_manager.h"
#include "community/chat_builders.h"
#include "core/screens/screens.h"
#include "home/hangar/check_noti_upgrade.h"
#include "home/home_builders.h"
#include "home/screen/home_controller.h"
#include "home/screen/menu_scene.h"
#include "pvp/room/click_leave_room.h"
#include "rewards/achievements/achivement_controller.h"
#include "rewards/events/button_event.h"
#include "rewards/events/time_event.h"
#include "rewards/panel/owed_rewards.h"
#include "rewards/spin/time_delay_spin.h"
#include "rewards/tasks/daily_task_manager.h"
#include "shop/popup/home_offers_layout.h"

namespace {

constexpr float TILE_WIDTH = 157;
constexpr float TILE_HEIGHT = 136;
/// The title above and the buttons below leave the rest of the height to the ship.
constexpr float TITLE_BAND = 320;
constexpr float BUTTON_BAND = 380;
/// The tiles of the two rails beside the ship are this wide and tall: room for the longest name,
/// the French one for the event, without shrinking it below readable type.
constexpr float RAIL_TILE = 138;

void AddScenery(const MenuScene& menu, HomeController& home) {
    SceneObject& scenery = Kit::AddBox(menu.canvas, "scenery");
    scenery.SetSiblingIndex(0);
    Kit::AddPlate(scenery, "planet", Spot::Bottom(0, 0, 720, 480), "backdrops/menu/planet");
    home.backObj =
        Kit::AddPlate(scenery, "backObj", Spot::Fill(), {}, Theme::NIGHT.WithAlpha(0.2f)).Object();

    SceneObject& light = Kit::AddBox(menu.screen, "titleLight", Spot::Top(0, -230, 0, 0));
    light.Add<Pulsing>(0.1f, 4.0f);
    Kit::AddPlate(light, "glow", Spot::Sized(680, 240), "ui/glow_round",
                  Theme::BLUE.WithAlpha(0.25f))
        .additive = true;
    Kit::AddPicture(menu.screen, "title", Spot::Top(0, -136, 680, 200), "title/mark");

    SceneObject& stage =
        Kit::AddBox(menu.screen, "stage", Spot::Fill({0, TITLE_BAND, 0, BUTTON_BAND}));
    home.flagship = ShipPortrait::Create(stage, "flagship", Spot::Centre(0, 10, 490, 490));
}

void LeadTo(Button& button, std::string_view scene) {
    button.onClick.Add(button, [scene] { HomeController::LeaveFor(scene); });
}

Spot CornerSpot(Vector2 corner) {
    const float inwards = corner == Anchor::TOP_LEFT ? Theme::MARGIN : -Theme::MARGIN;
    return Spot::At(corner, inwards, -22, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
}

void AddButtons(SceneObject& screen, HomeController& home) {
    home.btnSetting =
        Kit::AddIconButton(screen, "btnSetting", CornerSpot(Anchor::TOP_RIGHT), "icons/settings");
    LeadTo(Kit::AddIconButton(screen, "btnAchieve", CornerSpot(Anchor::TOP_LEFT), "icons/trophy"),
           "Achivement");

    // Narrow enough for one more button on either side.
    home.btnSingleplayer = Kit::AddButton(screen, "btnSingleplayer", Spot::Bottom(0, 226, 440, 128),
                                          Words("home_play"), Tone::Amber);
    home.btnSingleplayer->Object().Find("glow")->Add<Pulsing>(0.05f, 1.8f);
    home.btnMultiplayer = Kit::AddIconButton(screen, "btnMultiplayer",
                                             Spot::Bottom(292, 226, 120, 128), "medals/duel");

    SceneObject& tiles = Kit::AddRow(screen, "tiles", Spot::Bottom(0, 28, 672, TILE_HEIGHT));
    const auto addTile = [&](std::string_view name, Sprite icon, TextKey words) -> Button& {
        return Kit::AddTileButton(tiles, name, Spot::Sized(TILE_WIDTH, TILE_HEIGHT),
                                  std::move(icon), Words(words));
    };
    home.btnUpgrade = addTile("btnUpgrade", "icons/upgrade", "title_upgrade");
    CheckNotiUpgrade::AddTo(home.btnUpgrade->Object(), true);
    home.btnSpin = addTile("btnSpin", "icons/spin", "btn_spin");
    LeadTo(addTile("btnQuests", "icons/quests", "home_quests"), "DailyTask");
    home.btnGift = addTile("btnGift", "icons/gift", "home_gift");
}

/// A column beside the ship, with room for four tiles.
SceneObject& AddRail(SceneObject& screen, std::string_view name, Vector2 corner) {
    const float inwards = corner == Anchor::TOP_LEFT ? Theme::GAP : -Theme::GAP;
    return Kit::AddColumn(screen, name,
                          Spot::At(corner, inwards, -TITLE_BAND - 10, RAIL_TILE, 4.5f * RAIL_TILE));
}

/// The shop's pieces: its managers, and its tiles on the left rail.
void AddOffers(const MenuScene& menu) {
    AddHomeOffers(AddRail(menu.screen, "offerRail", Anchor::TOP_LEFT), RAIL_TILE);
}

/// The rewards' pieces: their managers, and their tiles on the right rail.
void AddRewards(const MenuScene& menu, HomeController& home) {
    SceneObject& rail = AddRail(menu.screen, "rewardRail", Anchor::TOP_RIGHT);
    Button& event = Kit::AddTileButton(rail, "btnEvent", Spot::Sized(RAIL_TILE, RAIL_TILE + 8),
                                       "icons/event", Words("title_loading_event"));
    LeadTo(event, "Event");
    Kit::AddTileButton(rail, "btnLeaderboard", Spot::Sized(RAIL_TILE, RAIL_TILE + 8),
                       "icons/trophy", Words("social_ranks_tile"))
        .onClick.Add(home, &HomeController::ClickLeaderboard);
    rail.Add<TimeEvent>();
    rail.Add<OwedRewardsCollector>();
    ButtonEvent::Build(event.Object());
    home.btnClan = Kit::AddTileButton(rail, "btnClan", Spot::Sized(RAIL_TILE, RAIL_TILE + 8),
                                      "clans/crest", Words("title_clans"));
    home.btnClan->onClick.Add(home, &HomeController::ClickClan);

    SceneObject& spin = *menu.screen.Find("tiles/btnSpin");
    spin.Add<TimeDelaySpin>().noti = Kit::AddNoticeDot(spin);
    SceneObject& quests = *menu.screen.Find("tiles/btnQuests");
    quests.Add<DailyTaskManager>();
    quests.Add<DailyTaskController>().notification = Kit::AddNoticeDot(quests);
    SceneObject& achievements = *menu.screen.Find("btnAchieve");
    achievements.Add<AchivementNotiController>().noti = Kit::AddNoticeDot(achievements);
}

}  // namespace

std::vector<Sprite> HomeSprites() {
    // One of each page, as the scenery above, the buttons, the ship's portrait and the chat panel
    // name them; the menu's sky and stars come with the start-up scene.
    return {
        "backdrops/menu/planet", "ui/glow_round", "title/mark", "fx/engine_flame",
        "medals/duel",           "clans/crest",   "chat/chat",  HomeController::FlagshipPortrait()};
}

void BuildHome(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::HOME);
    auto& home = scene.AddChild("HomeController").Add<HomeController>();
    // A challenge from the chat panel starts its match from here.
    scene.AddChild("PvPModeManager").Add<PvPModeManager>();
    AddScenery(menu, home);
    AddButtons(menu.screen, home);
    AddOffers(menu);
    AddRewards(menu, home);
    AddChatPanel(menu.canvas, ScreenLocate::Home);
}
