// Loads a battle's waves by name and plays them one after another, in every mode. A wave is a
// container object that waits switched off, and is over once it has been destroyed. The modes
// without a fixed end load their waves a batch at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scenes/game_play_mode.h"
#include "core/singletons/singleton.h"
#include "social/tournaments/tournament_level_generator.h"

class BaseSpawner;

class LevelManager final : public SingletonGame<LevelManager> {
public:
    /// The level whose boss an endless run showed last.
    static inline int idBossEndless = 0;

    // Set by the level's template or the scene.
    int level = 0;
    int waveLength = 0;
    /// An event's waves, such as "12-3", and last the level of its boss.
    std::vector<std::string> levelEvent;
    /// The battle is won with its first wave.
    bool isTest = false;
    int waveNum = 0;
    /// Waves in a batch.
    int ENDLESS_PRELOAD_DURATION = 20;
    int PVP_PRELOAD_DURATION = 20;
    int TOURNAMENT_PRELOAD_DURATION = 20;

    /// An endless run, a match or a tournament.
    bool endless = false;

    /// The current wave, from 1.
    int GetWave() const { return coutWave; }
    int GetNumOfWave() const { return waveNum; }
    /// The record of the current wave, in a tournament.
    const std::optional<::TourLevelInfo>& TourLevelInfo() const { return mTourLevelInfo; }

    /// Starts a new endless run, a tournament or a match.
    void StartEndless();
    /// For a resumed run.
    void StartLastEndless();
    /// Ends the current wave at once, as if its last enemy had died; for the test driver. Only
    /// a wave that has come in can end.
    bool CanClearWave() const;
    void ClearWave();

    void OnCreate() override;
    void OnFrame() override;

private:
    struct WaveSource {
        std::string path;
        bool isBoss = false;
    };
    using WaveSources = std::vector<WaveSource>;

    /// Both are absent for the waves that a resumed run skips.
    struct LoadedWave {
        Ref<SceneObject> container;
        Ref<BaseSpawner> spawner;
    };

    struct Batch {
        int start = 0;
        int end = 0;
    };

    enum class Then { Wait, ShowWave };

    // Loading.
    Sequence PreloadLevel(Then then);
    void PreloadEndlessLevel(bool resumed, Then then);
    WaveSources SourcesOfMode();
    WaveSources PreloadCampainLevel() const;
    WaveSources PreloadSpecialCampainLevel() const;
    WaveSources PreloadTutorialLevel() const;
    WaveSources PreloadEventLevel() const;
    WaveSources PreloadBossCampain() const;
    WaveSources PreloadPVPLevel(int size);
    WaveSources PreloadTournament(int size);
    Batch CalculateNextLoadParameter(int size, int count);
    void LoadAndSettle(const WaveSources& sources, Then then);
    bool HandleLoadLevel(const std::string& path, bool isBoss);
    Sequence IDelayLoadDone(Then then);
    void LoadNextBatch();
    int EventBossLevel() const;
    static const ::TourLevelInfo& TournamentWave(int index);

    // Playing.
    void StartRun(bool resumed);
    void OnLoadDone();
    void ShowWave();
    void ShowAllCampainWave();
    void ShowTutorialWave();
    void ShowEventWave();
    void ShowEndlessWave();
    void ShowEndlessModeWave();
    void ShowPvPWave();
    void ShowTournamentWave();
    void AnnounceCampaignBoss() const;
    void CheckChangeBackgroundMusic();
    void AssignWave();
    void CountMatchTime();
    void StartSpawnNextWave();
    /// The pictures of the wave that is coming and of the one after it.
    void WarmWaves() const;
    void SpawnNextWave();
    Sequence IDelayShowWave(float delay);
    Sequence IDelaySpawnNextWave();

    GamePlayMode mPlayMode = GamePlayMode::Campaign;
    std::vector<LoadedWave> levelWaveObjs;
    Ref<SceneObject> assignedWaveObj;
    std::optional<::TourLevelInfo> mTourLevelInfo;

    int waveIndex = 0;
    /// Follows `waveIndex` when that wave is shown.
    int coutWave = 1;
    /// Where the next batch starts; 0 in the modes without batches.
    int lastLoadedIndex = 0;
    /// A match's whole seconds in the current wave, and the fraction beyond them.
    int timeInWave = 0;
    float second = 0;

    bool preloadCompleted = false;
    bool endlessModePreloaded = false;
    bool isEndlessLevelCreated = false;
    bool startPVPGameCalled = false;
    bool enableStartingFirstWave = false;
    /// The current wave has been announced.
    bool nextWaveSpawed = false;
};
