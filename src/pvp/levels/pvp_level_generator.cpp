/*
 * Draws a match's waves at random from tables indexed by league, writes them out as JSON, and
 * takes such a text back in only when every entry could be played. CreateLevelData fills the boss
 * table, then chooses a level for each wave number. A received text goes through ReadLevel, which
 * serves both IsValidLevelData and ParseLevelData, so the check and the reading cannot disagree.
 * Drawing and parsing both set the playing index to zero, and a refused text leaves the list as it
 * was.
 */
#include "pvp/levels/pvp_level_generator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/math/random.h"
#include "engine/scene/templates.h"

namespace {

// By league, 1 to 6; the sixth is never read, since the league is brought to 1 to 5 first.
constexpr std::array<int, 6> startWaveMinRange{4, 6, 8, 10, 12, 16};
// One more than the highest level at wave 1, since RandomNormalLevel takes one off: league 1
// starts with levels 4 to 8.
constexpr std::array<int, 6> startWaveMaxRange{9, 11, 13, 15, 17, 24};
constexpr std::array<int, 6> minRangeIncRatio{1, 1, 2, 3, 3, 4};
constexpr std::array<int, 6> maxRangeIncRatio{2, 2, 3, 4, 5, 5};
constexpr std::array<int, 6> maxBossModeConfigs{1, 1, 2, 2, 2, 3};

/// The difficulty stops rising after this wave.
constexpr int LAST_RISING_WAVE = 20;
constexpr int FIRST_DRAWN_WAVE = 9;
constexpr int LAST_BOSS_BLOCK_FIRST = 22;
constexpr int LAST_BOSS_BLOCK_LAST = 28;

// What a received level may name.
constexpr int MIN_LEVEL = 1;
constexpr int MAX_LEVEL = 140;
constexpr int MAX_WAVE_IN_LEVEL = 10;
// A boss wave is only ever one the master could have drawn: the draw stops at the last block, and
// the leagues it serves (1 to 5) ask for the first two modes at most.
constexpr int MAX_BOSS_LEVEL = LAST_BOSS_BLOCK_LAST * PvPLevelGenerator::CAMPAIN_BOSS_WAVE_DELTA;
constexpr int MAX_BOSS_MODE = 2;

/// Both ends included.
int Draw(int low, int high) {
    return Random::Int(low, high + 1);
}

}  // namespace

std::string PvPLevelData::ToLevelNamePath() const {
    return fmt::format("{}{}-{}", B ? "DataBossCampaign/LevelBoss" : "Level", L, W);
}

int PvPLevelGenerator::ValideCPRange(int range) {
    return std::clamp(range, 1, 5);
}

void PvPLevelGenerator::GetAllBossLevels() {
    for (int index = 0; index < CURRENT_MAX_MULTI_BOSS; ++index) {
        allBossLevels[index] = CAMPAIN_BOSS_WAVE_DELTA * (index + 1);
    }
}

void PvPLevelGenerator::CreateLevelData(CPRange cpRange) {
    // The boss table starts out as zeros, so it has to be filled before the first boss wave is
    // drawn.
    GetAllBossLevels();
    pvpLevelData.assign(TARGET_MAX_WAVE, {});
    const int range = ValideCPRange(static_cast<int>(cpRange));
    for (int wave = 1; wave <= TARGET_MAX_WAVE; ++wave) {
        pvpLevelData[wave - 1] =
            IsBossWave(wave) ? RandomBossWave(range, wave) : RandomNormalWave(range, wave);
    }
    playingWaveIndex = 0;
}

// The window of levels rises and widens with each wave up to the twentieth, then stays. League 1
// goes from 4-8 at wave 1 to 23-46 at wave 20; league 5 ends at 69-111, inside what ReadLevel
// accepts. The range indexes the tables, so it must have been through ValideCPRange.
int PvPLevelGenerator::RandomNormalLevel(int range, int wave) {
    const int k = std::min(wave, LAST_RISING_WAVE) - 1;
    const int low = startWaveMinRange[range - 1] + minRangeIncRatio[range - 1] * k;
    const int high = startWaveMaxRange[range - 1] + maxRangeIncRatio[range - 1] * k - 1;
    return Draw(low, high);
}

PvPLevelData PvPLevelGenerator::RandomNormalWave(int range, int wave) const {
    PvPLevelData data;
    data.L = RandomNormalLevel(range, wave);
    if (wave < FIRST_DRAWN_WAVE) {
        data.W = wave;
        return data;
    }
    data.W = Draw(1, 9);
    // A level that ends in a boss has no tenth wave of its own.
    if (data.L % CAMPAIN_BOSS_WAVE_DELTA != 0) {
        data.W = Draw(1, 10);
    }
    return data;
}

// Bosses come in blocks of m, one block further for each boss wave. League 5 has m = 7: wave 6
// draws entries 1 to 7, wave 12 draws 8 to 14, and at wave 24 the test gives 7 * 4 + 1 = 29, so
// the last block, 22 to 28, is used from there on. Entries count from 1, hence the index - 1
// below.
int PvPLevelGenerator::GetRandomBossLevelByCP(int range, int wave) const {
    const int n = wave / TARGET_BOSS_WAVE_DELTA;
    const int m = range + 2;
    int index = 0;
    if (m * n + 1 >= CURRENT_MAX_MULTI_BOSS) {
        index = Draw(LAST_BOSS_BLOCK_FIRST, LAST_BOSS_BLOCK_LAST);
    } else {
        index = Draw(m * (n - 1) + 1, m * n);
    }
    return allBossLevels[index - 1];
}

int PvPLevelGenerator::GetRandomBossModeByCP(int range) {
    return Draw(1, maxBossModeConfigs[range - 1]);
}

PvPLevelData PvPLevelGenerator::RandomBossWave(int range, int wave) const {
    PvPLevelData data;
    data.B = true;
    data.L = GetRandomBossLevelByCP(range, wave);
    data.W = GetRandomBossModeByCP(range);
    return data;
}

namespace {

/// The member as an int, when it is a whole number that an int holds: a wider one would be cut
/// to some other number, which may well name a real wave.
std::optional<int> SmallInteger(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    constexpr std::int64_t LEAST = std::numeric_limits<int>::min();
    constexpr std::int64_t MOST = std::numeric_limits<int>::max();
    // Compared as unsigned, because a value above the signed 64-bit limit would turn negative if
    // read as signed. 4294967300 is refused here, where a plain cast would make it 4.
    if (found->is_number_unsigned()) {
        const auto number = found->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(MOST) ? std::optional(static_cast<int>(number))
                                                          : std::nullopt;
    }
    const auto number = found->get<std::int64_t>();
    return number >= LEAST && number <= MOST ? std::optional(static_cast<int>(number))
                                             : std::nullopt;
}

std::optional<std::vector<PvPLevelData>> ReadLevel(std::string_view json) {
    // With exceptions off, broken JSON gives a discarded value, which is not an array and so fails
    // the next test.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array() || parsed.size() != PvPLevelGenerator::TARGET_MAX_WAVE) {
        return std::nullopt;
    }
    std::vector<PvPLevelData> level;
    for (const nlohmann::json& entry : parsed) {
        if (!entry.is_object() || !entry.contains("B") || !entry["B"].is_boolean()) {
            return std::nullopt;
        }
        const std::optional<int> levelNumber = SmallInteger(entry, "L");
        const std::optional<int> waveNumber = SmallInteger(entry, "W");
        if (!levelNumber || !waveNumber) {
            return std::nullopt;
        }
        PvPLevelData data{*levelNumber, *waveNumber, entry["B"].get<bool>()};
        const bool bossOk = data.L % PvPLevelGenerator::CAMPAIN_BOSS_WAVE_DELTA == 0 &&
                            data.L <= MAX_BOSS_LEVEL && data.W >= 1 && data.W <= MAX_BOSS_MODE;
        const bool waveOk = data.W >= 1 && data.W <= MAX_WAVE_IN_LEVEL;
        // Zero and negative multiples of four pass the boss test, so the lower bound on L is
        // checked for both kinds.
        if (data.L < MIN_LEVEL || data.L > MAX_LEVEL || !(data.B ? bossOk : waveOk)) {
            return std::nullopt;
        }
        // In range is not enough: a wave the game does not have would never load.
        if (!Templates::Exists(data.ToLevelNamePath())) {
            return std::nullopt;
        }
        level.push_back(data);
    }
    return level;
}

}  // namespace

bool PvPLevelGenerator::IsValidLevelData(std::string_view jsonLevelData) {
    return ReadLevel(jsonLevelData).has_value();
}

void PvPLevelGenerator::ParseLevelData(std::string_view jsonLevelData) {
    // The index goes back to zero in every case, even when the list is kept.
    playingWaveIndex = 0;
    if (jsonLevelData.empty()) {
        return;
    }
    if (std::optional<std::vector<PvPLevelData>> level = ReadLevel(jsonLevelData)) {
        pvpLevelData = std::move(*level);
    }
}

// The index counts from zero, so wave 6 is entry 5. The reference holds only until the list is
// drawn or parsed anew.
const PvPLevelData& PvPLevelGenerator::GetNextWave(int waveIndex) const {
    return pvpLevelData.at(waveIndex);
}

bool PvPLevelGenerator::IsLevelEnded() const {
    return playingWaveIndex >= TARGET_MAX_WAVE;
}

std::string PvPLevelGenerator::ToJsonString() const {
    nlohmann::json level = nlohmann::json::array();
    for (const PvPLevelData& data : pvpLevelData) {
        level.push_back({{"L", data.L}, {"W", data.W}, {"B", data.B}});
    }
    return level.dump();
}

float PVPHPCustomize::GetMinHP(int leagueType, int waveIndex) {
    constexpr std::array<float, 6> minHPs{5, 6, 7, 8, 9, 10};
    constexpr std::array<float, 6> hpStep{1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    // League 3 at index 10 gives 7 + 10 * 1.4 = 21. Leagues reach 6 here, one more than the wave
    // draw allows.
    const int index = std::clamp(leagueType, 1, 6) - 1;
    return minHPs[index] + static_cast<float>(waveIndex) * hpStep[index];
}
