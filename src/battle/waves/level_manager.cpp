// The wave loop: announce a wave, start it, wait until it is gone, and go on to the next.
#include "battle/waves/level_manager.h"

#include <array>

#include "battle/endless/endless_level_generator.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/warm_pictures.h"
#include "battle/hud/name_boss_view.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/hud/wave_display.h"
#include "battle/waves/base_spawner.h"
#include "battle/waves/spawn_enemy.h"
#include "core/debug/trel_debug.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "enemies/basic/enemy.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "rewards/achievements/achiverment_manager.h"

namespace {

using State = GameManager::State;

constexpr float BREATHER_SECONDS = 1;
constexpr float RETRY_SECONDS = 0.1f;
constexpr int WAVES_PER_TUNE = 10;
constexpr int EVENT_BOSS_NUMERAL = 2;

// WaitWin is not among these, so OnFrame still runs in that state; there nextWaveSpawed keeps the
// wave index from moving further.
bool IsBattleOver() {
    switch (GameManager::state) {
        case State::GameOver:
        case State::Win:
        case State::WinMulti:
        case State::LoseMulti:
        case State::Lose4PvP:
        case State::Win4Pvp:
            return true;
        default:
            return false;
    }
}

void AnnounceBoss(int level, int numeral) {
    // Whole-number division turns the level into the boss's number, so the last level of each
    // group gives the next number up.
    NameBossView::Instance().Show(level / GameManager::LEVELS_PER_BOSS, numeral);
}

void ReportToMatch() {
    PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::GameDataChange,
                                                 PvPGameManager::playerData);
}

void ClaimMatch() {
    PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::WinOnReachTargetFirst);
}

}  // namespace

void LevelManager::StartEndless() {
    // OnLoadDone holds back the first wave of a PvP match until this is set.
    startPVPGameCalled = true;
    StartRun(false);
}

// False while the wave's title is still up, since its container is switched on only after that.
bool LevelManager::CanClearWave() const {
    return nextWaveSpawed && assignedWaveObj && assignedWaveObj->IsActiveSelf();
}

void LevelManager::ClearWave() {
    if (CanClearWave()) {
        // Once the container is gone, OnFrame finds no assigned wave and moves on, just as when
        // the wave is beaten.
        assignedWaveObj->Destroy();
    }
}

void LevelManager::StartLastEndless() {
    StartRun(true);
}

// Only endless mode uses `resumed`. Its preload starts once, however often a run is asked for, and
// shows the wave when it is done.
void LevelManager::StartRun(bool resumed) {
    if (mPlayMode != GamePlayMode::Endless) {
        ShowEndlessWave();
    } else if (!endlessModePreloaded) {
        endlessModePreloaded = true;
        PreloadEndlessLevel(resumed, Then::ShowWave);
    }
}

void LevelManager::OnFrame() {
    if (IsBattleOver()) {
        return;
    }
    if (mPlayMode == GamePlayMode::PVP && PvPGameManager::playerData.life > 0) {
        CountMatchTime();
    }
    if (!enableStartingFirstWave || !preloadCompleted) {
        return;
    }
    // Two things steer the loop. An assigned wave with nextWaveSpawed false is waiting to be
    // started; with it true the wave is being played. No assigned wave means that it is over, or
    // that the next has not been shown yet.
    if (assignedWaveObj) {
        if (!nextWaveSpawed) {
            StartSpawnNextWave();
        }
    } else if (lastLoadedIndex != 0 && lastLoadedIndex == waveIndex && waveIndex < waveLength) {
        // When the index has come to lastLoadedIndex and waves remain, this frame loads a batch
        // and the advance waits for a later one. A mark of 0 does not count.
        LoadNextBatch();
    } else {
        SpawnNextWave();
    }
}

// Sends the time spent in the current wave to the match about once a second, not on every frame.
void LevelManager::CountMatchTime() {
    second += Time::Delta();
    if (second >= 1) {
        second = 0;
        PvPGameManager::playerData.waveTime = ++timeInWave;
        ReportToMatch();
    }
}

void LevelManager::StartSpawnNextWave() {
    if (const Ref<WaveDisplay> display = WaveDisplay::Instance()) {
        display->ShowWave(endless, waveIndex, waveLength);
    }
    // Set before the sequence starts, because OnFrame would otherwise start the same wave again on
    // each frame of the title.
    nextWaveSpawed = true;
    WarmWaves();
    Start(IDelaySpawnNextWave());
}

void LevelManager::WarmWaves() const {
    // The next wave too, so that a boss's page is ready long before it comes in.
    constexpr int WAVES_AHEAD = 1;
    // The end is cut to the waves that are loaded. With five of them, index 3 warms 3 and 4, and
    // index 4 warms only itself.
    const int end = std::min<int>(waveIndex + WAVES_AHEAD + 1, std::ssize(levelWaveObjs));
    for (int index = waveIndex; index < end; ++index) {
        const LoadedWave& wave = levelWaveObjs[index];
        if (wave.container) {
            WarmPictures(*wave.container);
        }
        // Its enemies are made as they fly in, and only then does their page show.
        if (wave.spawner && wave.spawner->Object().Get<SpawnEnemy>()) {
            Display::Warm(std::array{EnemyPicture(0)});
        }
    }
}

// Keeps the container switched off until the title has been up for its time. A spawner then brings
// in its own enemies; without one the children are switched on directly.
Sequence LevelManager::IDelaySpawnNextWave() {
    co_await Seconds(WaveDisplay::TITLE_SECONDS);
    const LoadedWave wave = levelWaveObjs.at(waveIndex);
    wave.container->SetActive(true);
    if (wave.spawner) {
        wave.spawner->StartSpawn();
        co_return;
    }
    for (int index = 0; index < wave.container->ChildCount(); ++index) {
        wave.container->Child(index).SetActive(true);
    }
}

void LevelManager::SpawnNextWave() {
    if (isTest) {
        GameManager::state = State::WaitWin;
        return;
    }
    // OnFrame calls this all through the breather. The flag lets the index move once for each
    // finished wave, and AssignWave makes it ready for the next.
    if (!nextWaveSpawed) {
        return;
    }
    nextWaveSpawed = false;
    // With a waveLength of 5, going from index 3 to 4 shows the last wave, and going from 4 to 5
    // ends the run: a PvP match is claimed, and other modes wait for the win.
    if (++waveIndex != waveLength) {
        Start(IDelayShowWave(BREATHER_SECONDS));
    } else if (mPlayMode == GamePlayMode::PVP) {
        ClaimMatch();
    } else {
        GameManager::state = State::WaitWin;
    }
}

// Serves both as the breather between waves and as the short retry while a PvP level is still
// being preloaded.
Sequence LevelManager::IDelayShowWave(float delay) {
    co_await Seconds(delay);
    // A stray shot can kill the ship in the breather, and a milestone is not won from the grave.
    while (mPlayMode == GamePlayMode::Endless && GameManager::state == State::GameOver) {
        // Checks again on each frame, so the wave appears as soon as the state is no longer
        // GameOver.
        co_await NextFrame();
    }
    ShowWave();
}

void LevelManager::OnLoadDone() {
    if (mPlayMode != GamePlayMode::PVP || startPVPGameCalled) {
        ShowWave();
    }
}

// The endless flag is tested first and wins over the play mode. A campaign without loaded waves
// shows nothing.
void LevelManager::ShowWave() {
    if (endless) {
        ShowEndlessWave();
    } else if (mPlayMode == GamePlayMode::Event) {
        ShowEventWave();
    } else if (!levelWaveObjs.empty()) {
        ShowAllCampainWave();
    }
}

// Makes the wave at waveIndex the current one and lets OnFrame begin. The index must be among the
// loaded waves, or at() throws. For a wave with no container, nextWaveSpawed is set as if it had
// been played, which is what SpawnNextWave asks for before it advances.
void LevelManager::AssignWave() {
    assignedWaveObj = levelWaveObjs.at(waveIndex).container;
    coutWave = waveIndex + 1;
    enableStartingFirstWave = true;
    // A wave that could not be loaded is over as soon as it begins.
    if (!assignedWaveObj) {
        nextWaveSpawed = true;
    }
}

void LevelManager::CheckChangeBackgroundMusic() {
    // Callers compare coutWave with waveLength to find the last wave before AssignWave has run, so
    // it is brought up to date here too.
    coutWave = waveIndex + 1;
    // Changes the tune at indexes 10, 20 and so on; the first wave keeps the music that is already
    // playing.
    if (waveIndex != 0 && waveIndex % WAVES_PER_TUNE == 0) {
        UIGameplay::instance->PlayMusicBackground();
    }
}

void LevelManager::AnnounceCampaignBoss() const {
    AnnounceBoss(level, GameManager::difficultLevelCampaign + 1);
}

void LevelManager::ShowAllCampainWave() {
    CheckChangeBackgroundMusic();
    if (GameContext::Instance().isTutorial) {
        ShowTutorialWave();
        return;
    }
    // coutWave counts from 1, so it equals waveLength on the last wave, where the boss of a boss
    // level comes in.
    if (coutWave == waveLength && GameManager::IsBossLevel(level)) {
        AnnounceCampaignBoss();
    }
    AssignWave();
    // Counted when a wave is shown, not when it is beaten. Tutorial waves have returned above and
    // do not count.
    ++AchivermentManager::timesPassWaveCampaign;
    AchivermentManager::UpdateData();
}

void LevelManager::ShowTutorialWave() {
    if (coutWave == waveLength) {
        AnnounceCampaignBoss();
    }
    // The tutorial checks the range itself, so an index past the loaded waves shows nothing
    // instead of throwing in AssignWave.
    if (waveIndex < std::ssize(levelWaveObjs)) {
        AssignWave();
    }
}

void LevelManager::ShowEventWave() {
    CheckChangeBackgroundMusic();
    if (coutWave == waveLength) {
        AnnounceBoss(EventBossLevel(), EVENT_BOSS_NUMERAL);
    }
    AssignWave();
}

void LevelManager::ShowEndlessWave() {
    if (mPlayMode == GamePlayMode::Endless) {
        ShowEndlessModeWave();
    } else if (mPlayMode == GamePlayMode::Tournament) {
        ShowTournamentWave();
    } else if (mPlayMode == GamePlayMode::PVP && preloadCompleted) {
        ShowPvPWave();
    } else if (mPlayMode == GamePlayMode::PVP) {
        // The shared level is not ready yet, so the wave is tried again through ShowWave in a
        // tenth of a second.
        Start(IDelayShowWave(RETRY_SECONDS));
    }
}

void LevelManager::ShowEndlessModeWave() {
    EndlessLevelGenerator& generator = EndlessLevelGenerator::Instance();
    // At a milestone the saved run stops being resumable, the progress is stored and the counters
    // start over. It returns without assigning a wave, so nothing new spawns behind the stage's
    // win dialog.
    if (generator.IsReachMileStone()) {
        EndlessSave::RESUMABLE.Set(false);
        EndlessLevelGenerator::SaveMileStone();
        EndlessLevelGenerator::ResetHighestWave();
        EndlessLevelGenerator::ResetWaveIndex();
        generator.EnableGenerateLevel();
        GameManager::Instance()->ShowEndLessStageWin();
        return;
    }
    const EndlessWave& wave = generator.GetNextWave(waveIndex);
    if (wave.IsBossWave()) {
        idBossEndless = wave.level;
        AnnounceBoss(wave.level, 1);
    }
    AssignWave();
}

void LevelManager::ShowPvPWave() {
    PvPPlayerData& own = PvPGameManager::playerData;
    // A player without lives gets no further wave and cannot claim the match below.
    if (own.life <= 0) {
        return;
    }
    PvPLevelGenerator& generator = PvPLevelGenerator::Instance();
    if (generator.Levels().empty()) {
        // Without the shared level there is nothing to play, and nothing has been won.
        return;
    }
    // Running out of waves while still alive claims the match. This comes before GetNextWave, so
    // the generator is not asked for a wave past the end.
    if (generator.IsLevelEnded() || waveIndex >= std::ssize(generator.Levels())) {
        ClaimMatch();
        return;
    }
    const PvPLevelData& record = generator.GetNextWave(waveIndex);
    TrelDebug::LogMessage(record.ToLevelNamePath());
    if (record.B) {
        AnnounceBoss(record.L, record.W);
    }
    AssignWave();
    // The wave's clock starts over before the report. AssignWave has to come first, because it
    // sets the coutWave that is sent.
    timeInWave = 0;
    own.wave = coutWave;
    own.waveTime = 0;
    ReportToMatch();
}

void LevelManager::ShowTournamentWave() {
    // Looked up by the same index that AssignWave uses, so the stored details belong to the wave
    // about to start.
    mTourLevelInfo = TournamentWave(waveIndex);
    AssignWave();
}
