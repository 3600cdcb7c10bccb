// Deaths, revives, wins and losses, with the progress that each of them stores.
#include <algorithm>
#include <array>

#include "battle/flow/end_game_gold_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_caimpaign.h"
#include "battle/hud/ui_gameplay.h"
#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/game_context.h"
#include "core/scenes/wait_scene.h"
#include "core/state/game_state.h"
#include "enemies/patterns/vorn_timer.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/events/event_levels.h"
#include "rewards/tasks/daily_task_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/analytics/fb_manager.h"
#include "shop/wallet/wallet_reasons.h"

namespace {

/// By level, then campaign difficulty.
constexpr StoredFamily<StoredFamily<StoredFlag>> BOSS_BEATEN{"WinBoss"};
/// The first level not yet cleared, and how often it has been lost.
constexpr StoredInt STUCK_LEVEL{"LevelStuck", 1};
// Decides how a battle ends and stores what the player gains or loses by it. GameOver counts a
// death and either offers a revive, which Relife carries out, or moves to the final result; Win
// and OutOfTime are the other ways in. All three are guarded by checkDelay, which Relife lowers
// again. ShowWin and ShowLose then branch by mode, store progress and gold, and open the dialog,
// except that a campaign trial goes back to the upgrade scene through EndTrial.
constexpr StoredInt STUCK_LOSSES{"TotalTurn"};

constexpr int MAX_STARS = 3;
constexpr int BOSS_WAVE = 10;

constexpr auto& eventCoinPerWave = EventLevels::COINS_PER_WAVE;
constexpr int LAST_EVENT_LEVEL = eventCoinPerWave.size();
constexpr int EVENT_WAVES = 10;

constexpr float TRIAL_END_SECONDS = 1.5f;
constexpr float RETREAT_HEIGHT = 15;
constexpr float RETREAT_SECONDS = 2;

int EventCoinsPerWave(int level) {
    // Levels count from 1 and the table from 0. The clamp moves a level outside the table to its
    // nearest end, so level 0 pays like level 1.
    return eventCoinPerWave[std::clamp(level, 1, LAST_EVENT_LEVEL) - 1];
}

// These fields are static, so boosters left set would carry over into the next battle.
void ClearBoosters() {
    ItemManager::startShip = 0;
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    ItemManager::life = false;
}

LevelCaimpaign Difficulty() {
    return static_cast<LevelCaimpaign>(GameManager::difficultLevelCampaign);
}

void ReportCampaignWin() {
    const Ref<PlayerController> ship = PlayerController::Instance();
    AnalysticManager::WinCamPaign(Difficulty(), GameManager::levelScene, ship ? ship->typeBull : 0);
    // Takes back the mark that LoseCampaignLevel leaves.
    GAMESTATE::lastLoseLevel = 0;
}

}  // namespace

int GameManager::RevivesAllowed() const {
    // VIP up to 4 gives two revives, 5 to 11 three, and higher ranks four. An announced campaign
    // boss adds one, so VIP 5 then has four.
    const int byVip = ItemManager::vip <= 4 ? 2 : ItemManager::vip <= 11 ? 3 : 4;
    return isCampaign && AnnouncedBoss() != 0 ? byVip + 1 : byVip;
}

void GameManager::HidePauseButton() const {
    if (const Ref<Button>& button = uiGameplayController->btnPause) {
        button->Object().SetActive(false);
    }
}

void GameManager::GameOver() {
    if (checkDelay) {
        return;
    }
    Time::SetScale(1);
    VornTimer::Instance().Pause();
    hostileSounds.HoldDown();
    // Counted before the comparison: with two revives allowed, deaths 1 and 2 bring the offer and
    // death 3 is final.
    ++countSave;
    UIGameplay& screen = *uiGameplayController;
    const int allowed = RevivesAllowed();
    const bool isFinal = countSave > allowed || IsTrial() || isBossWorld;
    // The notice that the tournament has ended is already up and stands in for a result.
    if (isFinal && isTournament && showEndTournament) {
        return;
    }
    // Set first, so that a dialog that fails cannot make one death count on every frame.
    checkDelay = true;
    if (!isFinal) {
        // True on the death that takes the last allowed revive against a boss, the third when
        // three are allowed, and not again while isShowReviveBoss stays set.
        if (!screen.isShowReviveBoss && isCampaign && AnnouncedBoss() != 0 &&
            countSave == allowed) {
            dieByBossCampaign = AnnouncedBoss();
            Log::Info("dieByBossCampaign:{}", dieByBossCampaign);
            screen.isShowReviveBoss = true;
        }
        screen.ShowSaveMe();
    } else if (endless) {
        ShowEndLess();
    } else {
        ShowLose();
    }
    HidePauseButton();
}

void GameManager::Relife() {
    uiGameplayController->ShowUiObj();
    uiGameplayController->PlayMusicBackground();
    // Shots still in flight can kill a lone boss during the offer, leaving nothing to play on for.
    const bool wonMeanwhile = state == State::WaitWin || state == State::Win;
    // A win reached during the offer goes back to WaitWin, since Playing would lose it.
    state = wonMeanwhile ? State::WaitWin : State::Playing;
    player->SetActive(true);
    player->Require<Player>().Relife();
    if (endless) {
        // A revive is worth exactly one life, whatever the count was before.
        endlessLife = 1;
        ShowLives();
    }
    relifeInlevel = true;
    VornTimer::Instance().Resume();
    hostileSounds.Release();
    // Without this, no later death, win or timeout would be handled, as each of them returns while
    // the flag is up.
    checkDelay = false;
    checkGameOver = false;
}

void GameManager::Win() {
    if (checkDelay) {
        return;
    }
    // A death after this point finds the flag up, so a won battle cannot turn into a loss.
    checkDelay = true;
    Time::SetScale(1);
    HidePauseButton();
    ShowWin();
}

void GameManager::ShowWin() {
    UIGameplay& screen = *uiGameplayController;
    // A special mode opens its own dialog and leaves before any progress or gold is stored here.
    if (ItemManager::isSpecialMode) {
        isWinSpecialMode = true;
        Show(screen.dialogSpecialResult);
        return;
    }
    // The branches below store progress and grant gold, so a second call has to stop here.
    if (IsShowing(screen.dialogWin)) {
        return;
    }
    Time::SetScale(1);
    screen.HideUiObj();
    // A boss battle's dialog pays for itself.
    if (isEvent) {
        WinEventLevel();
    } else if (isBossWorld) {
        ClearBoosters();
    } else if (!bossCampaign) {
        WinCampaignLevel();
        // EndTrial is already waiting to load another scene, so no dialog is opened.
        if (IsTrial()) {
            return;
        }
    }
    Show(screen.fxWin);
    Show(screen.dialogWin);
}

void GameManager::WinEventLevel() {
    // A win pays for all ten waves: 5 coins per wave make 50.
    goldMake = EventCoinsPerWave(levelScene) * EVENT_WAVES;
    // The last level has no next one to open, so a separate flag marks the event as passed.
    if (levelScene == LAST_EVENT_LEVEL) {
        EventProgress::ALL_PASSED[GAMESTATE::nameEvent].Set();
    } else {
        EventProgress::LEVEL[GAMESTATE::nameEvent].Set(levelScene + 1);
    }
    ItemManager::statusFirstGame = true;
    ClearBoosters();
}

void GameManager::WinCampaignLevel() {
    // Kept per level and difficulty, so beating the same boss at another difficulty is a first win
    // again.
    const StoredFlag bossBeaten = BOSS_BEATEN[levelScene][difficultLevelCampaign];
    if (IsBossLevel(levelScene) && !bossBeaten.Get()) {
        bossBeaten.Set();
        firstWinLevelBoss = true;
        Log::Info("{}", levelScene);
    }
    // A trial pays gold but leaves before any star or level is stored.
    if (IsTrial()) {
        RewardGold(true);
        Start(EndTrial());
        ItemManager::startShip = 0;
        return;
    }
    // Only the newest open level can be a first clear: with level 7 stored, winning 7 is one and
    // winning 5 is a replay. The level at MAX_LEVEL is handled as a replay too.
    if (levelScene == Progress::LEVEL.GetOr(1) && levelScene < SyncDataUtil::MAX_LEVEL) {
        RecordFirstClear();
    } else {
        RecordReplay();
    }
    ClearBoosters();
    DailyTaskManager::UpdateData(goldMake, 0, 0, 0);
}

void GameManager::RecordFirstClear() {
    Progress::STARS[levelScene].Set(1);
    AnalysticManager::SetLevelProperties();
    ItemManager::statusFirstGame = true;
    RewardGold(false);
    // A tutorial win keeps its star and gold but does not open the next level.
    if (!GameContext::Instance().isTutorial) {
        // Saving the counter is what opens the next level.
        ++AchivermentManager::levelPassCampaignMode;
        AchivermentManager::UpdateData();
        ReportCampaignWin();
        // The losses are reported before they are reset. Three losses on level 6 and then a win
        // report 3, and level 7 starts from 0.
        if (STUCK_LEVEL.Get() == levelScene) {
            AnalysticManager::FirstTimeLevelWin(levelScene, STUCK_LOSSES.Get());
            STUCK_LOSSES.Set(0);
            STUCK_LEVEL.Add(1);
        }
        FBManager::PutEventFB(
            "fb_mobile_level_achieved", 1,
            {{"fb_content_id", "Campaign"},
             {"fb_level", std::to_string(AchivermentManager::levelPassCampaignMode)}});
    }
    ItemManager::isPassCampaign = true;
}

void GameManager::RecordReplay() {
    // A star is earned only at the difficulty equal to the stars held, where a missing entry
    // counts as 1. With one star, a win at difficulty 1 gives the second, while a win at 0 or 2
    // changes nothing.
    const bool earnsStar = Progress::STARS[levelScene].GetOr(1) == difficultLevelCampaign;
    if (earnsStar) {
        Progress::STARS[levelScene].Set(std::min(difficultLevelCampaign + 1, MAX_STARS));
    }
    // A win that earns a star is paid as a first win, any other as a repeat.
    RewardGold(!earnsStar);
    ReportCampaignWin();
}

void GameManager::ShowLose() {
    UIGameplay& screen = *uiGameplayController;
    if (ItemManager::isSpecialMode) {
        isWinSpecialMode = false;
        Show(screen.dialogSpecialResult);
        return;
    }
    if (IsShowing(screen.dialogLose)) {
        return;
    }
    // The field is static and a boss battle's loss sets nothing further, so it would otherwise
    // keep the previous result's gold.
    goldMake = 0;
    Time::SetScale(1);
    checkGameOver = true;
    screen.HideUiObj();
    if (isEvent || isBossWorld) {
        // Only finished waves pay: a loss in wave 4 at 5 coins per wave gives 15. A world boss
        // gives nothing.
        goldMake = isEvent ? (CurrentWave() - 1) * EventCoinsPerWave(levelScene) : 0;
        ItemManager::statusFirstGame = true;
        ClearBoosters();
    } else if (!bossCampaign) {
        LoseCampaignLevel();
        if (IsTrial()) {
            return;
        }
    }
    Show(screen.fxLose);
    Show(screen.dialogLose);
}

void GameManager::LoseCampaignLevel() {
    const int wave = CurrentWave();
    // The boss counts as met in wave 10, and on level 4 already in wave 9.
    const bool metBoss =
        wave == BOSS_WAVE || (wave == BOSS_WAVE - 1 && levelScene == LEVELS_PER_BOSS);
    if (IsBossLevel(levelScene) && metBoss && ItemManager::lvBoss < levelScene) {
        Progress::BOSS_LEVEL_SEEN.Set(levelScene);
        ItemManager::UpdateValueBoss();
    }
    ItemManager::powerUp = false;
    ItemManager::superPower = false;
    ItemManager::life = false;
    ItemManager::startShip = 0;
    if (IsTrial()) {
        Start(EndTrial());
        return;
    }

    // The wave that was lost does not pay, so a loss in wave 1 gives 0. At 20 gold per wave, a
    // loss in wave 6 gives 100, or 200 when doubled, and the subscription is applied to that.
    goldMake = EndGameGoldManager::LevelToGoldReward(levelScene, difficultLevelCampaign,
                                                     EndGameGoldManager::PER_WAVE_RATIO) *
               (wave - 1);
    // Only a loss gets both.
    if (Purchases::DOUBLE_BATTLE_GOLD.Get()) {
        goldMake *= 2;
    }
    if (Subscriptions::GOLDEN.active.Get()) {
        goldMake = EndGameGoldManager::WithSubscription(goldMake);
    }
    ShowGold(goldMake, CollectGold::Campaign);
    DailyTaskManager::UpdateData(goldMake, 0, 0, 0);
    AnalysticManager::LoseCamPaign(Difficulty(), levelScene);
    // Losses on levels other than the first uncleared one are not counted.
    if (STUCK_LEVEL.Get() == levelScene) {
        STUCK_LOSSES.Add(1);
    }
    GAMESTATE::lastLoseLevel = levelScene;
}

// Both a won and a lost trial end here.
Sequence GameManager::EndTrial() {
    co_await Seconds(TRIAL_END_SECONDS);
    // Takes back the skin that was lent for the trial.
    ItemManager::EnableSkinSuperLeague();
    WaitScene::Instance().LoadScene("Upgrade");
}

void GameManager::OutOfTime() {
    if (checkDelay) {
        return;
    }
    // Raised before the ship's two-second retreat, so a death or win during the flight cannot
    // start another result.
    checkDelay = true;
    Time::SetScale(1);
    HidePauseButton();
    Tween::MoveY(*player, RETREAT_HEIGHT, RETREAT_SECONDS)
        .SetEase(Ease::InQuad)
        .OnComplete(*this, [this] { ShowOutOfTime(); });
}

void GameManager::ShowOutOfTime() {
    UIGameplay& screen = *uiGameplayController;
    if (IsShowing(screen.dialogOutOfTime)) {
        return;
    }
    Time::SetScale(1);
    // Held down only now, so hostile sounds go on while the ship retreats.
    hostileSounds.HoldDown();
    screen.HideUiObj();
    Show(screen.dialogOutOfTime);
}
