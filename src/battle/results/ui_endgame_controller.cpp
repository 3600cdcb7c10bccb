/*
 * Fills the campaign's result dialog and sets off what follows a battle. Enabling it writes the
 * labels and starts a short sequence, which then reveals the buttons, offers the doubled gold,
 * arms the back key and may show an advertisement. The first frame plays the music, counts a
 * victory and reports to quests and analytics. Disabling it clears the figures again.
 */
#include "battle/results/ui_endgame_controller.h"

#include <array>

#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/screen/ui_recommend_in_game.h"
#include "player/ship/player_controller.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/analytics/fb_manager.h"

namespace {

constexpr float REVEAL_SECONDS = 0.4f;
constexpr int FIRST_LEVEL_WITH_ADS = 6;
constexpr int TRACKED_LEVEL = 3;
constexpr StoredFlag TRACKED_WIN_SENT{"TrackLevelWin3"};
constexpr std::array DIFFICULTY_NAMES{"btn_medium", "btn_hard", "title_crazy_mode"};

struct TriedShip {
    int level;
    int ship;
};

constexpr TriedShip TRIED_SHIPS[] = {{5, 4}, {13, 5}, {21, 6}, {29, 7}, {36, 8}, {48, 9}, {61, 10}};

void Report(int value, IDDailyQuest quest) {
    DailyQuestManager::UpdateData(value, TypeDailyQuest::CAMPAIN, quest);
}

int ShipNumber() {
    // typeBull counts from 0 and the reports from 1; without a ship in the scene the report names
    // ship 1.
    const Ref<PlayerController> ship = PlayerController::Instance();
    return ship ? ship->typeBull + 1 : 1;
}

void RecommendTriedShip() {
    Log::Info("CheckDrop");
    for (const TriedShip& tried : TRIED_SHIPS) {
        // Level 13 recommends ship 5, for example. A level that is not in the table leaves the
        // earlier recommendation as it was.
        if (tried.level == GameManager::levelScene) {
            ItemManager::shipRecommend = tried.ship;
        }
    }
    Log::Info("{}", ItemManager::shipRecommend);
}

void ShowEverySecondAd() {
    AdsManager& ads = AdsManager::Instance();
    // The counter goes up on every call, shown or not, and also below level 6. From there on,
    // counts 0, 2 and 4 show an advertisement while 1 and 3 do not.
    if (Progress::LEVEL.Get() >= FIRST_LEVEL_WITH_ADS && ads.countToAds % 2 == 0) {
        AdsManager::display();
    }
    ++ads.countToAds;
}

}  // namespace

void UIEndgameController::OnEnable() {
    ShowDarkBackground();
    const int difficulty = GameManager::difficultLevelCampaign;
    // A difficulty outside the table leaves the label's text alone instead of reading past the
    // array.
    if (difficulty >= 0 && difficulty < std::ssize(DIFFICULTY_NAMES)) {
        txtMode->SetText(Tr(DIFFICULTY_NAMES[difficulty]));
    }
    txtLevel->SetText(fmt::format("{} {}", Tr("title_level"), GameManager::levelScene));
    ShowTime();
    ShowGold();
    ShowGoldBossKill();
    ShowGoldTotal();
    Start(WaitShowUI());
}

void UIEndgameController::ShowTime() {
    txtTime->SetText(ToMinutesSeconds(BattleSeconds()));
}

void UIEndgameController::ShowGold() {
    // Gold made in the tutorial does not count towards the daily quest, though the label still
    // shows it.
    if (!GameContext::Instance().isTutorial) {
        Report(GameManager::goldMake, IDDailyQuest::CAMPAIN_GET_1000_GOLD);
    }
    txtGold->SetText(Grouped(GoldFromWaves()));
}

void UIEndgameController::ShowGoldBossKill() {
    txtGoldBoss->SetText(Grouped(GameManager::goldBossMake));
}

void UIEndgameController::OnFirstFrame() {
    PlayResultMusic(isWin);
    if (isWin) {
        CountVictory();
        AnalysticManager::UseSpaceshipWinCampaign(GameManager::levelScene, ShipNumber());
    } else {
        AnalysticManager::UseSpaceshipLoseCampaign(GameManager::levelScene, ShipNumber());
    }
    // Reported after a defeat as well, since the quest counts waves and not victories.
    Report(WaveReached(), IDDailyQuest::CAMPAIN_PASS_30_WAVE);
}

// A tutorial win counts for neither the daily quest nor the achievements, and it offers no next
// level or replay.
void UIEndgameController::CountVictory() {
    if (GameContext::Instance().isTutorial) {
        // Home is left alone in its row, which centres it.
        UIGameplay::instance->btnNext->Object().SetActive(false);
        UIGameplay::instance->btnReplayWin->Object().SetActive(false);
    } else {
        Report(1, IDDailyQuest::CAMPAIN_GET_VICTORY_2_TIME);
        ++AchivermentManager::timesVictoryCampaign;
        AchivermentManager::UpdateData();
    }
    if (GameManager::goldMake > 0) {
        PlayGoldAnimation();
    }
    // The stored flag lets the event go out once only, however often this level is won again.
    if (GameManager::levelScene == TRACKED_LEVEL && !TRACKED_WIN_SENT.Get()) {
        FBManager::AppsFlyerTrackEvent("Level_Win3");
        TRACKED_WIN_SENT.Set();
    }
}

Sequence UIEndgameController::WaitShowUI() {
    co_await Seconds(REVEAL_SECONDS);
    // Level 0 is the trial, which keeps the buttons hidden and recommends no ship. The steps after
    // that run for it too.
    const bool isTrial = GameManager::levelScene == 0;
    ui->SetActive(!isTrial);
    if (!isTrial && ItemManager::checkDrop) {
        RecommendTriedShip();
    }
    OfferDoubleGoldIfDue();
    ArmBackKey();
    ShowEverySecondAd();
}

void UIEndgameController::OnDisable() {
    GoldResultDialog::OnDisable();
    // DeactiveAll reaches into UIGameplay, which may already be gone while the scene is being torn
    // down.
    if (!Scenes::IsTearingDown()) {
        DeactiveAll();
    }
}

void UIEndgameController::DeactiveAll() {
    // Level and mode are not cleared here. OnEnable writes the time and gold labels afresh the
    // next time the dialog opens.
    for (const auto& label : {txtTime, txtGold, txtGoldBoss, txtTotalGold}) {
        label->SetText("0");
    }
    UIGameplay::instance->uiRecommend->panelRecommend->SetActive(false);
}
