// Which containers each mode plays, and creating them ahead of their turn.
#include <algorithm>
#include <stdexcept>

#include "battle/endless/endless_level_generator.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/wave_display.h"
#include "battle/waves/base_spawner.h"
#include "battle/waves/containers.h"
#include "battle/waves/level_manager.h"
#include "battle/waves/wave_names.h"
#include "core/inventory/item_manager.h"
#include "core/scenes/game_context.h"
#include "engine/platform/log.h"
#include "engine/platform/parse_number.h"
#include "engine/scene/templates.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/room/room_manager.h"

namespace {

// SpawnEnemy and SpawnRock switch their containers off on their first frame, so a new batch is
// still partly on; preloadCompleted waits until this time has passed.
constexpr float SETTLE_SECONDS = 2;
constexpr int TOURNAMENT_WAVES = 1000;
constexpr int EVENT_BOSS_DIFFICULTY = 3;
/// Its boss is never loaded as a boss battle's wave.
constexpr int LEVEL_WITHOUT_BOSS_WAVE = 72;

/// Only a battle that waits on others' waves says so; a local one loads under a live battlefield,
/// where the word would only be in the way.
void ShowLoading(GamePlayMode mode) {
    const bool waitsOnOthers = mode == GamePlayMode::PVP || mode == GamePlayMode::Tournament;
    if (const Ref<WaveDisplay> display = WaveDisplay::Instance(); display && waitsOnOthers) {
        display->ShowLoading();
    }
}

}  // namespace

void LevelManager::OnCreate() {
    const Ref<GameManager> battle = GameManager::Instance();
    mPlayMode = battle ? battle->GetGameMode() : GamePlayMode::Campaign;
    // These modes load whatever waveLength says, because their loaders set it themselves.
    endless = mPlayMode == GamePlayMode::Endless || mPlayMode == GamePlayMode::PVP ||
              mPlayMode == GamePlayMode::Tournament;
    // A boss battle has no waves, and gets a manager only because someone asked for one.
    if (endless || waveLength > 0) {
        Start(PreloadLevel(Then::ShowWave));
    }
}

// Builds the list a frame after it starts, so level, waveLength and levelEvent are read as they
// stand then. For an endless run it only clears preloadCompleted and shows the loading state;
// PreloadEndlessLevel does the rest.
Sequence LevelManager::PreloadLevel(Then then) {
    preloadCompleted = false;
    co_await NextFrame();
    ShowLoading(mPlayMode);
    // An endless run loads once the battle knows whether it is new or resumed.
    if (mPlayMode != GamePlayMode::Endless) {
        LoadAndSettle(SourcesOfMode(), then);
    }
}

// A mode without a list of its own gets an empty one, which still passes through LoadAndSettle and
// so completes after the settling time.
LevelManager::WaveSources LevelManager::SourcesOfMode() {
    switch (mPlayMode) {
        case GamePlayMode::PVP:
            return PreloadPVPLevel(PVP_PRELOAD_DURATION);
        case GamePlayMode::Tournament:
            return PreloadTournament(TOURNAMENT_PRELOAD_DURATION);
        case GamePlayMode::Event:
            return PreloadEventLevel();
        case GamePlayMode::BossCampaign:
            return PreloadBossCampain();
        case GamePlayMode::Campaign:
            // Special mode is asked first, so it wins over the tutorial flag.
            if (ItemManager::isSpecialMode) {
                return PreloadSpecialCampainLevel();
            }
            return GameContext::Instance().isTutorial ? PreloadTutorialLevel()
                                                      : PreloadCampainLevel();
        default:
            return {};
    }
}

LevelManager::WaveSources LevelManager::PreloadCampainLevel() const {
    WaveSources sources;
    for (int wave = 1; wave <= waveLength; ++wave) {
        // Only the last wave of a boss level is marked. The mark leaves the name alone; it makes
        // HandleLoadLevel switch the container's children on briefly.
        const bool isBoss = wave == waveLength && GameManager::IsBossLevel(level);
        sources.push_back({WaveNames::Wave(level, wave), isBoss});
    }
    return sources;
}

LevelManager::WaveSources LevelManager::PreloadSpecialCampainLevel() const {
    WaveSources sources;
    for (int wave = 1; wave <= waveLength; ++wave) {
        sources.push_back({WaveNames::WaveOf(WaveNames::Mission(level), wave)});
    }
    return sources;
}

LevelManager::WaveSources LevelManager::PreloadTutorialLevel() const {
    WaveSources sources;
    // waveLength includes the boss: 4 gives tutorial waves 1 to 3 and then the boss, 1 gives the
    // boss alone.
    for (int wave = 1; wave < waveLength; ++wave) {
        sources.push_back({WaveNames::WaveOf(WaveNames::TUTORIAL, wave)});
    }
    sources.push_back({std::string(WaveNames::TUTORIAL_BOSS), true});
    return sources;
}

LevelManager::WaveSources LevelManager::PreloadEventLevel() const {
    WaveSources sources;
    // With waveLength 3 and the entries 12-3, 15-2 and 40, this loads Level12-3 and Level15-2,
    // then the boss of level 40. A list shorter than waveLength makes at() throw.
    for (int wave = 1; wave < waveLength; ++wave) {
        sources.push_back({"Level" + levelEvent.at(wave - 1)});
    }
    sources.push_back({WaveNames::Boss(EventBossLevel(), EVENT_BOSS_DIFFICULTY), true});
    return sources;
}

int LevelManager::EventBossLevel() const {
    // The boss's entry must be a bare level number; text that does not parse throws here.
    return ParseNumber<int>(levelEvent.at(waveLength - 1)).value();
}

LevelManager::WaveSources LevelManager::PreloadBossCampain() const {
    const int difficulty = GameManager::difficultLevelCampaign;
    // The boss comes only if the current wave is also the last, and difficulty 0 has none. The
    // name takes a number one higher than the setting: difficulty 1 asks for Boss(level, 2).
    if (waveLength != coutWave || !GameManager::IsBossLevel(level) || difficulty == 0 ||
        level == LEVEL_WITHOUT_BOSS_WAVE) {
        return {};
    }
    return {{WaveNames::Boss(level, difficulty + 1), true}};
}

// Returns the range from start up to but not including end, and moves the next start on by a full
// size even when the list ends sooner. With size 20 and 50 waves the calls give 0-20, 20-40 and
// 40-50; a fourth starts at 60, past its end, and the callers' loops add nothing.
LevelManager::Batch LevelManager::CalculateNextLoadParameter(int size, int count) {
    const Batch batch{lastLoadedIndex, std::min(lastLoadedIndex + size, count)};
    lastLoadedIndex += size;
    return batch;
}

LevelManager::WaveSources LevelManager::PreloadPVPLevel(int size) {
    const std::vector<PvPLevelData>& records = PvPLevelGenerator::Instance().Levels();
    const int count = static_cast<int>(records.size());
    // One above the record count, so the last record's wave number stays below waveLength. It is
    // worked out again for each batch.
    waveLength = count + 1;
    const Batch batch = CalculateNextLoadParameter(size, count);
    WaveSources sources;
    for (int index = batch.start; index < batch.end; ++index) {
        sources.push_back({records[index].ToLevelNamePath(), records[index].B});
    }
    return sources;
}

LevelManager::WaveSources LevelManager::PreloadTournament(int size) {
    TournamentLevelGenerator::Instance().Init(RoomManager::CalcCPRange());
    TournamentLevelGenerator::Instance().GenerateLevel();
    waveLength = TOURNAMENT_WAVES;
    const Batch batch = CalculateNextLoadParameter(size, TOURNAMENT_WAVES);
    WaveSources sources;
    for (int index = batch.start; index < batch.end; ++index) {
        const ::TourLevelInfo& record = TournamentWave(index);
        sources.push_back({record.levelName, record.bossHP != 0});
    }
    return sources;
}

const ::TourLevelInfo& LevelManager::TournamentWave(int index) {
    const std::vector<::TourLevelInfo>& records = TournamentLevelGenerator::Instance().Levels();
    // The check also keeps the remainder below from dividing by zero. With 300 records, index 300
    // gives record 0 again.
    if (records.empty()) {
        throw std::runtime_error("the tournament has no waves");
    }
    // A run is longer than the list, and goes round it again.
    return records[index % records.size()];
}

void LevelManager::PreloadEndlessLevel(bool resumed, Then then) {
    preloadCompleted = false;
    ShowLoading(mPlayMode);
    EndlessLevelGenerator& generator = EndlessLevelGenerator::Instance();
    // Runs for the first batch only, because it sets where the run begins; later batches must go
    // on from lastLoadedIndex. That is why LoadNextBatch can pass false for `resumed`.
    if (!isEndlessLevelCreated) {
        isEndlessLevelCreated = true;
        generator.GenerateLevel(EndlessLevelGenerator::GetSaveMileStone() - 1, resumed);
        waveIndex = generator.WaveIndex();
        // A run resumed at index 25 is in wave 26 and loads from index 25 on. The 25 empty entries
        // keep positions in levelWaveObjs in line with the generator's list.
        if (resumed) {
            coutWave = waveIndex + 1;
            lastLoadedIndex = waveIndex;
            levelWaveObjs.resize(waveIndex);
        }
    }
    const std::vector<EndlessWave>& waves = generator.Levels();
    const int count = static_cast<int>(waves.size());
    waveLength = count + 1;
    const Batch batch = CalculateNextLoadParameter(ENDLESS_PRELOAD_DURATION, count);
    WaveSources sources;
    for (int index = batch.start; index < batch.end; ++index) {
        sources.push_back({waves[index].LevelName(), waves[index].IsBossWave()});
    }
    LoadAndSettle(sources, then);
}

void LevelManager::LoadNextBatch() {
    if (mPlayMode == GamePlayMode::Endless) {
        PreloadEndlessLevel(false, Then::Wait);
    } else {
        // A match shows its wave once the batch has settled; a tournament only gets
        // preloadCompleted set.
        Start(PreloadLevel(mPlayMode == GamePlayMode::PVP ? Then::ShowWave : Then::Wait));
    }
}

void LevelManager::LoadAndSettle(const WaveSources& sources, Then then) {
    for (const WaveSource& source : sources) {
        if (!HandleLoadLevel(source.path, source.isBoss)) {
            return;
        }
    }
    Start(IDelayLoadDone(then));
}

// Adds one entry to levelWaveObjs per path, an empty one when nothing can be played, so positions
// there keep matching the order of the sources.
bool LevelManager::HandleLoadLevel(const std::string& path, bool isBoss) {
    SceneObject* container = Templates::Instantiate(path);
    // A wave whose container is missing or could not be read holds nothing to beat, and the level
    // goes on past it.
    if (container && container->Get<UnreadableWave>()) {
        container->DestroyNow();
        container = nullptr;
    }
    if (!container) {
        Log::Error("The wave {} cannot be played and counts as cleared.", path);
        levelWaveObjs.push_back({});
        return true;
    }
    BaseSpawner* spawner = container->Get<BaseSpawner>();
    levelWaveObjs.push_back({container, spawner});
    // A spawner switches its container off itself, once it has read its tables.
    if (spawner) {
        return true;
    }
    // The children are switched off one by one as well as the container, so switching the
    // container on again does not bring them in by itself.
    for (int index = 0; index < container->ChildCount(); ++index) {
        SceneObject& child = container->Child(index);
        // Being on for a moment gets all of a boss's creation done before the fight.
        if (isBoss) {
            child.SetActive(true);
        }
        child.SetActive(false);
    }
    container->SetActive(false);
    return true;
}

Sequence LevelManager::IDelayLoadDone(Then then) {
    co_await Seconds(SETTLE_SECONDS);
    if (const Ref<WaveDisplay> display = WaveDisplay::Instance()) {
        display->HideLoading();
    }
    preloadCompleted = true;
    if (then == Then::ShowWave) {
        OnLoadDone();
    }
}
