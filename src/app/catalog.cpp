// One section for each folder of the game. A popup goes by the name of its class. A family that
// is kept as data registers a source (`Templates::AddSource`) at the end of its section.
#include "app/catalog.h"

#include <initializer_list>
#include <string_view>

#include "battle/battle_builders.h"
#include "battle/waves/containers.h"
#include "community/chat_builders.h"
#include "community/clans/clan_builders.h"
#include "core/core_builders.h"
#include "core/popups/popup_manager.h"
#include "devtools/devtools_builders.h"
#include "enemies/enemies_builders.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "home/home_builders.h"
#include "kit/layers.h"
#include "player/player_builders.h"
#include "pvp/pvp_builders.h"
#include "rewards/rewards_builders.h"
#include "shop/shop_builders.h"
#include "social/social_builders.h"

namespace {

// One row of a table below. The name is a view, not a copy; the rows here give it string literals,
// which last as long as the program, although the list that holds the rows is gone once the Add
// call returns.
struct Entry {
    std::string_view name;
    TemplateBuilder build;
};

// Hands over the rows one by one in the order written. An empty list is valid and registers
// nothing. The builder is passed on here, not called.
void AddScenes(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        Scenes::Register(entry.name, entry.build);
    }
}

// Popups go to the popup manager and not to Scenes or Templates, so a name must be put in the
// table of the kind that its callers ask for.
void AddPopups(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        ZembraAPI::PopupManager::RegisterPopup(entry.name, entry.build);
    }
}

void AddTemplates(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        Templates::Register(entry.name, entry.build);
    }
}

// clang-format off
void RegisterCore() {
    // "Splash" and "LoadStart" must stay equal to SPLASH_SCENE and START_UP_SCENE in app/launch.h,
    // which main passes to Scenes::Load. The names are plain text, so the compiler does not notice
    // when the two sides differ.
    AddScenes({
        {"Splash", BuildSplash},
        {"LoadStart", BuildLoadStart},
        {"Loading", BuildLoading},
        {"LoadingBoss", BuildLoadingBoss},
        {"LoadingEndLess", BuildLoadingEndLess},
        {"LoadingEvent", BuildLoadingEvent},
        {"LoadingGameTournament", BuildLoadingGameTournament},
        {"LoadingEndLessMulti", BuildLoadingEndLessMulti},
        {"Loading4PlayerGame", BuildLoading4PlayerGame},
    });
    // The key is the text exactly as spelled here, capitals included. To rename a popup, change
    // the callers that ask for it by that text in the same step.
    AddPopups({
        {"AboutUs", BuildAboutUs},
        {"ConfirmPopup", BuildConfirmPopup},
        {"DialogConfirm", BuildDialogConfirm},
        {"ExamplePopup", BuildExamplePopup},
        {"InfoPopup", BuildInfoPopup},
        {"Loader", BuildLoader},
        {"LosePopup", BuildLosePopup},
        {"QuestionPopup", BuildQuestionPopup},
        {"SavedGamePopup", BuildSavedGamePopup},
        {"TemplatePopup", BuildTemplatePopup},
        {"UIChooseLanguage", BuildUIChooseLanguage},
        {"UIDialogMessage", BuildUIDialogMessage},
        {"UIWating", BuildUIWating},
    });
    AddTemplates({
        {"PopupManager", BuildPopupManager},
    });
}

void RegisterBattle() {
    // A scene's name and its builder's can differ: "Level" is made by BuildCampaignScene and
    // "BossWorldLoopy" by BuildWorldBossLobby. To find the code behind a scene's name, look it up
    // in these tables rather than searching for a function of that name.
    AddScenes({
        {"Level", BuildCampaignScene},
        {"EndLess", BuildEndlessScene},
        {"BossCampaign", BuildBossScene},
        {"LevelEvent", BuildEventBattleScene},
        {"BossWorldPlay", BuildWorldBossScene},
        {"BossWorldLoopy", BuildWorldBossLobby},
    });
    AddPopups({
        {"DialogPauseAds", BuildDialogPauseAds},
        {"UIPause", BuildUIPause},
        {"WinPopup", BuildWinPopup},
    });
    AddTemplates({
        {"Bonus", BuildBonus},
        {"BonusMini", BuildBonusMini},
        {"BonusQuest", BuildBonusQuest},
    });
    // The function itself is handed over, not a result of calling it. The containers it finds have
    // no rows in the table above, so a container's name is not to be looked for there.
    Templates::AddSource(FindContainer);
}

void RegisterPlayer() {
    AddScenes({
    });
    AddPopups({
    });
    // A name with slashes, such as "Zel/Debuffs/Jammed", is one whole key. Nothing here splits it
    // or adds the front part, so the full text is what gets registered.
    AddTemplates({
        {"BullPlayer", BuildBullPlayer},
        {"BullPlayerNew2", BuildBullPlayerNew2},
        {"Rocket", BuildRocket},
        {"RocketMiniShip", BuildRocketMiniShip},
        {"fireball", BuildFireball},
        {"EffHitBull10", BuildEffHitBull10},
        {"EffHitShield", BuildEffHitShield},
        {"ShipExplosion", BuildShipExplosion},
        {"ShipTakeBonus", BuildShipTakeBonus},
        {"Zel/Debuffs/Disoriented", BuildDebuffDisoriented},
        {"Zel/Debuffs/Jammed", BuildDebuffJammed},
        {"Zel/ScreenEffect/Blind", BuildScreenBlind},
        {"Zel/ScreenEffect/Frozen", BuildScreenFrozen},
        {"Zel/ScreenEffect/Slowed", BuildScreenSlowed},
    });
}

void RegisterEnemies() {
    AddScenes({
    });
    AddPopups({
    });
    AddTemplates({
        {"EnemyNew", BuildEnemyNew},
        {"EnemyBomb", BuildEnemyBomb},
        {"EnemyGunner", BuildEnemyGunner},
        {"EnemyFlier", BuildEnemyFlier},
        {"BullEnemy", BuildBullEnemy},
        {"Egg", BuildEgg},
        {"Hatchling", BuildHatchling},
        {"Creature", BuildCreature},
        {"Rock", BuildRock},
        {"StoneSpecial", BuildStoneSpecial},
        {"StoneBullet", BuildStoneBullet},
        {"MiniBossMama", BuildMiniBossMama},
        {"MiniBossShit", BuildMiniBossShit},
        {"MiniBossStone", BuildMiniBossStone},
        {"MiniBossTwin", BuildMiniBossTwin},
        {"SpiderWeb", BuildSpiderWeb},
        {"WebTrap", BuildWebTrap},
        {"GravityWell", BuildGravityWell},
        {"JamField", BuildJamField},
        {"ConfusionField", BuildConfusionField},
        {"EnemyMuzzleFlash", BuildEnemyMuzzleFlash},
        {"BossEscort", BuildBossEscort},
        {"BossHealer", BuildBossHealer},
        {"BossBurning", BuildBossBurning},
    });
    // Registers on its own, outside the table above, so a new effect need not have a row there.
    RegisterEnemyEffects();
}

void RegisterHome() {
    AddScenes({
        {"Home", BuildHome},
        {"ChoseLevel", BuildChoseLevel},
        {"Upgrade", BuildUpgrade},
    });
    AddPopups({
        {"UIChooseSpaceship", BuildUIChooseSpaceship},
        {"UICustomItem", BuildUICustomItem},
        {"UIDialogBuyItem", BuildUIDialogBuyItem},
        {"UIHelpBoss", BuildUIHelpBoss},
        {"UILevelSpecial", BuildUILevelSpecial},
        {"UIService", BuildUIService},
        {"UISetting", BuildUISetting},
    });
    AddTemplates({
    });
}

void RegisterShop() {
    AddScenes({
        {"Card", BuildCard},
        {"Vip", BuildVip},
    });
    AddPopups({
        {"DialogGetVipPoint", BuildDialogGetVipPoint},
        {"DialogInapp", BuildDialogInapp},
        {"DialogSaleItem", BuildDialogSaleItem},
        {"InterstitialAds", BuildInterstitialAds},
        {"StartPackController", BuildStartPackController},
        {"UIBestSale", BuildUIBestSale},
        {"UIDialogHelpVip", BuildUIDialogHelpVip},
        {"UILiveOps", BuildUILiveOps},
        {"UIRecommendStartpack", BuildUIRecommendStartpack},
        {"UIRentGun", BuildUIRentGun},
        {"UiSubscription", BuildUiSubscription},
        {"VideoAds", BuildVideoAds},
    });
    // "DialogBuyItem" is a template here, while "UIDialogBuyItem" in RegisterHome is a popup with
    // a builder of its own. The two names differ by their first two letters and belong to
    // different registries, so take care which one a caller means.
    AddTemplates({
        {"DialogBuyItem", BuildDialogBuyItem},
        {"FloatAdManager", BuildFloatAdManager},
        {"ItemController", BuildItemController},
    });
}

void RegisterRewards() {
    AddScenes({
        {"Achivement", BuildAchivement},
        {"DailyTask", BuildDailyTask},
        {"Event", BuildEvent},
        {"Gift", BuildGift},
        {"ShipWheel", BuildShipWheel},
    });
    // This section has no templates and leaves the third call out, which comes to the same as the
    // empty lists in other sections.
    AddPopups({
        {"SpinController", BuildSpinController},
        {"UIDailyGift", BuildUIDailyGift},
        {"UIDailyGiftNew", BuildUIDailyGiftNew},
        {"UIDialogGiftCode", BuildUIDialogGiftCode},
        {"UIFirstOpenGiftCode", BuildUIFirstOpenGiftCode},
    });
}

void RegisterSocial() {
    AddScenes({
        {"Tournament", BuildTournament},
        {"TournamentLeague", BuildTournamentLeague},
        {"TourLeaderBoard", BuildTourLeaderBoard},
        {"GameTournament", BuildGameTournament},
        {"LeaderBoard", BuildLeaderBoard},
        {"PilotBoard", BuildPilotBoard},
    });
    AddPopups({
        {"UiLeadeboardEndLess", BuildUiLeadeboardEndLess},
        {"UIInputName", BuildUIInputName},
        {"PopupLoginFB", BuildPopupLoginFB},
        {"UILoginFBReward", BuildUILoginFBReward},
        {"UiInviteFr", BuildUiInviteFr},
        {"UIProfileFriend", BuildUIProfileFriend},
        {"UIEndlessBoard", BuildUIEndlessBoard},
    });
    AddTemplates({
        {"flags", BuildFlags},
    });
}

// Only developer's scenes, which `./play --dev` and the driver reach, hold the developer's tools.
void RegisterDevtools() {
    // "DebugSetup" must stay equal to DEVELOPER_START_SCENE in app/launch.h, which main loads
    // first under --dev. The whole section is registered with or without that flag; the flag
    // changes which scene is loaded, not which names are known.
    AddScenes({
        {"DebugSetup", BuildDebugSetup},
        {"Buffer", BuildBuffer},
        {"ZelBossTest", BuildZelBossTest},
        {"WaveWriterTest", BuildWaveWriterTest},
        {"TransformSpeedTest", BuildTransformSpeedTest},
        {"PvPQuickPlayTest", BuildPvPQuickPlayTest},
        {"PvPWaitRoomTest", BuildPvPWaitRoomTest},
        {"PvPRankingTest", BuildPvPRankingTest},
    });
    AddTemplates({
        {"ZelDebugHotkey", BuildZelDebugHotkey},
        {"Zel/ZelBossInfo", BuildZelBossInfo},
        {"Zel/ZelModuleInfo", BuildZelModuleInfo},
    });
    // The second source of templates, added after FindContainer because RegisterBattle runs
    // earlier in RegisterCatalog.
    Templates::AddSource(FindDebugBossContainer);
}

void RegisterChat() {
    AddPopups({
        {"PWMModePopup", BuildPWMModePopup},
    });
    AddTemplates({
        {"ChatRowMine", BuildChatRowMine},
        {"ChatRowOther", BuildChatRowOther},
        {"ChatRowChallenge", BuildChatRowChallenge},
        {"ChatConversation", BuildChatConversation},
        {"ChatHead", BuildChatHead},
        {"FriendRow", BuildFriendRow},
        {"FriendRequestRow", BuildFriendRequestRow},
        {"InGameChat", BuildInGameChat},
    });
}

void RegisterClans() {
    // "LoadingClan" is registered here, beside the clans' home, while the other scenes whose names
    // start with "Loading" are in RegisterCore.
    AddScenes({
        {"ClanHome", BuildClanHome},
        {"LoadingClan", BuildLoadingClan},
    });
    AddPopups({
        {"UIClanInfor", BuildUIClanInfor},
    });
}

void RegisterPvP() {
    // "4PlayerGame" is made by BuildFourPlayerGame, with the number written out, although its
    // loading scene in RegisterCore has the digit in both the name and the builder.
    AddScenes({
        {"EndLessChose", BuildEndLessChose},
        {"FindMatchMulti", BuildFindMatchMulti},
        {"RoomPvP", BuildRoomPvP},
        {"RoomArena", BuildRoomArena},
        {"MultiPlayerGame", BuildMultiPlayerGame},
        {"4PlayerGame", BuildFourPlayerGame},
        {"PvPRanking", BuildPvPRanking},
        {"ArenaHome", BuildArenaHome},
        {"ArenaLeaderBoard", BuildArenaLeaderBoard},
    });
    AddPopups({
        {"ArenaRewardPopup", BuildArenaRewardPopup},
        {"PanelCPInfo", BuildPanelCPInfo},
        {"UIDialogJoin", BuildUIDialogJoin},
        {"UIQuickPlay1vs1", BuildUIQuickPlay1vs1},
        {"UIQuickPlay1vs3", BuildUIQuickPlay1vs3},
    });
    // Runs during registration, when main has not yet loaded the settings, opened the profile or
    // called Http::UseNetwork. It must not count on any of them.
    ConnectMatchService();
}
// clang-format on

}  // namespace

// In main this runs once the window is open and just before the splash is loaded, with the
// settings and the profile read only after that. Registering therefore cannot depend on either,
// and nor can the splash's builder, which is the first to be used.
void RegisterCatalog() {
    LetLayersMeet();
    // A section takes effect only through its call here, so a new one needs a line in this run.
    // Main loads the first scene right after the last of these returns.
    RegisterCore();
    RegisterBattle();
    RegisterPlayer();
    RegisterEnemies();
    RegisterHome();
    RegisterShop();
    RegisterRewards();
    RegisterSocial();
    RegisterDevtools();
    RegisterChat();
    RegisterClans();
    RegisterPvP();
}
