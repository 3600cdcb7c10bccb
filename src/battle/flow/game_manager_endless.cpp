// Starting, saving, resuming and ending an endless or tournament run.
#include "battle/endless/endless_level_generator.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/dialog_item_manager.h"
#include "battle/hud/group_life.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/waves/level_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "engine/scene/time.h"
#include "player/ship/player.h"
#include "player/ship/power_controller.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "social/tournaments/tournament_handler.h"

namespace {

// Takes an endless or tournament run from its start to its payout, storing an endless run along
// the way. The link between the steps is EndlessSave: PrepareEndlessRun sets its RESUMABLE flag
// before the scene loads, BeginEndlessRun reads it for lives and revives, and the delayed
// LoadEndlessLevel reads it again before clearing it. Only then does SaveEndless accept a save,
// and it raises the flag again so that the run can go on later. Tournaments share the same start
// and end but never resume.
constexpr int LIVES = 3;
constexpr float START_DELAY_SECONDS = 1;
constexpr int SHIP10_REVIVE_UNUSED = 1;

}  // namespace

void GameManager::PrepareEndlessRun(bool resume) {
    EndlessSave::RESUMABLE.Set(resume);
    if (!resume) {
        DialogItemManager::check = true;
        // The field is static, so a revive used in the battle before would otherwise count in the
        // new run.
        relifeInlevel = false;
    }
}

void GameManager::BeginEndlessRun() {
    endlessLife = LIVES;
    countSave = 0;
    if (isTournament) {
        ++AchivermentManager::timeJoinTournament;
        AchivermentManager::UpdateData();
        DailyQuestManager::UpdateData(1, TypeDailyQuest::PVP,
                                      IDDailyQuest::SOCIAL_JOIN_1_TIME_TOURNAMENT);
    } else if (EndlessSave::RESUMABLE.Get()) {
        // Restored before the start delay, because ShowLives below would otherwise show three
        // lives until the level begins.
        endlessLife = EndlessSave::LIVES.Get();
        countSave = EndlessSave::REVIVES.Get();
    }
    ShowLives();
    Start(LoadEndlessLevel(START_DELAY_SECONDS));
    AnalysticManager::PlayMode(ModePlay::EndLess);
}

Sequence GameManager::LoadEndlessLevel(float delay) {
    co_await Seconds(delay);
    difficultLevelCampaign = 0;
    if (isTournament) {
        relifeInlevel = false;
        LevelManager::Instance().StartEndless();
    } else if (EndlessSave::RESUMABLE.Get()) {
        // Has to come before the flag is cleared, since UpdateSaveEndlessState returns at once
        // when the flag is down.
        UpdateSaveEndlessState();
        EndlessSave::RESUMABLE.Set(false);
        LevelManager::Instance().StartLastEndless();
    } else {
        // Whatever ship was saved last: a run that was never paused can have spent it too.
        EndlessSave::SHIP10_STATE.Set(SHIP10_REVIVE_UNUSED);
        LevelManager::Instance().StartEndless();
    }
    endlessRunStarted = true;
}

void GameManager::UpdateSaveEndlessState() {
    if (isTournament || !EndlessSave::RESUMABLE.Get()) {
        return;
    }
    endlessLife = EndlessSave::LIVES.Get();
    ShowLives();
    // A weapon chosen before the battle wins over the saved ship, and the saved power is then left
    // out too.
    if (startShip == 0) {
        Player::Instance()->SetShip(EndlessSave::SHIP_TYPE.Get(), EndlessSave::POWER.Get());
    }
    if (PowerController* power = PowerController::Existing()) {
        power->UpdateText();
    }
    // Merged rather than assigned, so a booster already active for this battle stays on when the
    // saved run had none.
    ItemManager::activeBoom |= EndlessSave::HAS_BOMB.Get();
    ItemManager::activeInvi |= EndlessSave::HAS_SHIELD.Get();
    ItemManager::life |= EndlessSave::HAS_SPARE_LIFE.Get();
}

void GameManager::SaveEndless() {
    const Player* ship = Scenes::FindFirst<Player>();
    if (!ship || GetGameMode() != GamePlayMode::Endless || !endlessRunStarted) {
        return;
    }
    // The current wave is still being played, so a save in wave 8 records 7 as the highest.
    EndlessLevelGenerator::SaveHighestWave(CurrentWave() - 1);
    EndlessLevelGenerator::Instance().SaveEndless();
    EndlessSave::WAVE.Set(LevelManager::Instance().GetNumOfWave());
    EndlessSave::POWER.Set(ship->GetPower());
    SaveLife();
    EndlessSave::SHIP_TYPE.Set(ship->GetTypeShip());
    EndlessSave::RESUMABLE.Set();
    EndlessSave::HAS_BOMB.Set(ItemManager::activeBoom);
    EndlessSave::HAS_SHIELD.Set(ItemManager::activeInvi);
    EndlessSave::HAS_SPARE_LIFE.Set(ItemManager::life);
}

void GameManager::SaveLife() {
    ShowLives();
    // Tournaments and matches lose lives too, but these keys belong to the saved endless run.
    if (GetGameMode() == GamePlayMode::Endless) {
        EndlessSave::LIVES.Set(endlessLife);
        EndlessSave::REVIVES.Set(countSave);
    }
}

// Changes the count in memory only; the display and the stored value follow when SaveLife runs.
void GameManager::LoseLife() {
    --endlessLife;
}

void GameManager::ShowLives() const {
    if (groupLife) {
        groupLife->UpdateLife(endlessLife);
    }
}

void GameManager::ShowEndLess() {
    UIGameplay& screen = *uiGameplayController;
    if ((isTournament && endEvent) || IsShowing(screen.dialogEndless)) {
        return;
    }
    Time::SetScale(1);
    checkGameOver = true;
    // Lowered before the result is sent, because the callback in SendEndGameTournament raises it
    // again.
    TournamentHandler::Instance().checkUpdate = false;
    if (isTournament) {
        SendEndGameTournament();
        Show(screen.dialogEndless);
        screen.HideUiObj();
        return;
    }
    screen.HideUiObj();
    // A finished run must not be offered for resuming. The check for an open dialog above keeps
    // its gold and its play count from being added twice.
    EndlessSave::RESUMABLE.Set(false);
    RewardGoldEndless();
    Show(screen.dialogEndless);
    EndlessLevelGenerator::SaveHighestWave(CurrentWave() - 1);
    ++AchivermentManager::timesPlayEndless;
    AchivermentManager::UpdateData();
}

void GameManager::ShowEndLessStageWin() {
    UIGameplay& screen = *uiGameplayController;
    if (IsShowing(screen.dialogWin)) {
        return;
    }
    const int milestone = EndlessLevelGenerator::GetSaveMileStone();
    // Only a better milestone is kept: with 20 stored, 15 changes nothing and 25 replaces it.
    if (AchivermentManager::maxStagePassEndless < milestone) {
        AchivermentManager::maxStagePassEndless = milestone;
        AchivermentManager::UpdateData();
    }
    AnalysticManager::StateVictoryEndless(milestone);
    state = State::Win;
    RewardGoldEndless();
    Show(screen.dialogWin);
    screen.HideUiObj();
    Show(screen.bgDark);
    Time::SetScale(1);
    checkGameOver = true;
}
