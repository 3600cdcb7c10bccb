/*
 * Turns a table of milestones into the waves of an endless run, and reads and writes the player's
 * endless progress. `GenerateLevel` draws normal waves from a range of campaign levels, sorts them
 * and sets the milestone's bosses in at fixed positions. `GetNextWave` then hands waves out by
 * index and moves the current place, which `IsReachMileStone`, `PassedBosses` and `SaveEndless`
 * read. The static methods need no instance, since they use only the stored progress and the
 * table.
 */
#include "battle/endless/endless_level_generator.h"

#include <algorithm>
#include <array>

#include "battle/flow/game_manager.h"
#include "core/profile/progress.h"
#include "engine/math/random.h"

namespace {

constexpr int MOST_BOSSES = 11;

// A row's levels must yield enough normal waves: two for each level, plus the three opening ones,
// have to cover the places that no boss takes, or `GenerateLevel` throws from `at`. The first row
// has 5 levels, so 13 waves for 9 places; the last has 85 levels, so 173 waves for 169 places.
struct Milestone {
    /// Its number of waves.
    int stageMileStones;
    /// The campaign levels that lend it their waves.
    int minLevel;
    int maxLevel;
    /// The waves of this and all earlier milestones.
    int mileStonePoints;
    EndlessRewardType rewardType;
    int rewardQuality;
    /// Where the bosses come, from 1, and which they are. The rest of each list is 0.
    std::array<int, MOST_BOSSES> bossWaves;
    // Runs entry for entry with `bossWaves`. One counter walks both lists, so the positions must
    // ascend.
    std::array<int, MOST_BOSSES> bossConfig;
};

using enum EndlessRewardType;

// clang-format off
constexpr std::array<Milestone, EndlessLevelGenerator::MILESTONE_COUNT> MILESTONES{{
    {10, 4, 8, 10, Gold, 3000, {10}, {2}},
    {15, 6, 12, 25, Crystal, 1, {5, 15}, {1, 3}},
    {20, 8, 16, 45, Gold, 5000, {10, 20}, {2, 4}},
    {25, 11, 21, 70, Normal, 1, {5, 15, 25}, {3, 5, 7}},
    {30, 13, 26, 100, Gold, 10000, {10, 20, 30}, {4, 6, 8}},
    {35, 16, 31, 135, Crystal, 1, {5, 15, 25, 35}, {3, 5, 7, 9}},
    {40, 19, 36, 175, Crystal, 1, {10, 20, 30, 40}, {4, 6, 8, 10}},
    {45, 23, 42, 220, Normal, 1, {5, 15, 25, 35, 45}, {5, 7, 9, 11, 13}},
    {50, 26, 48, 270, Epic, 1, {10, 20, 30, 40, 50}, {6, 8, 10, 12, 14}},
    {60, 28, 54, 330, Crystal, 2, {10, 20, 30, 40, 50, 60}, {3, 5, 9, 13, 15, 17}},
    {70, 29, 60, 400, Normal, 2, {10, 20, 30, 40, 55, 70}, {4, 6, 10, 14, 16, 18}},
    {80, 31, 67, 480, Epic, 1, {10, 20, 30, 40, 50, 65, 80}, {5, 7, 9, 11, 15, 19, 21}},
    {90, 33, 74, 570, Crystal, 2, {10, 20, 30, 45, 60, 75, 90}, {6, 8, 12, 16, 18, 20, 22}},
    {100, 36, 81, 670, Normal, 2,
     {10, 20, 30, 40, 55, 70, 85, 100},
     {7, 11, 13, 15, 17, 21, 23, 25}},
    {110, 38, 88, 780, Epic, 1,
     {10, 20, 35, 50, 65, 80, 95, 110},
     {8, 10, 12, 14, 16, 18, 22, 26}},
    {120, 41, 96, 900, Epic, 1,
     {10, 20, 30, 45, 60, 75, 90, 105, 120},
     {9, 11, 13, 15, 17, 19, 21, 23, 27}},
    {130, 44, 104, 1030, Epic, 1,
     {10, 20, 40, 55, 70, 85, 100, 115, 130},
     {10, 12, 14, 16, 18, 20, 22, 24, 28}},
    {140, 48, 112, 1170, Epic, 2,
     {10, 20, 35, 50, 65, 80, 95, 110, 125, 140},
     {11, 13, 15, 17, 19, 21, 23, 25, 27, 29}},
    {150, 51, 120, 1320, Epic, 2,
     {15, 30, 45, 60, 75, 90, 105, 120, 135, 150},
     {12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},
    {160, 50, 124, 1480, Epic, 2,
     {20, 40, 55, 70, 85, 100, 115, 130, 145, 160},
     {17, 19, 21, 23, 25, 27, 29, 30, 31, 32}},
    {180, 44, 128, 1660, Epic, 2,
     {20, 40, 60, 75, 90, 105, 120, 135, 150, 165, 180},
     {20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
}};
// clang-format on

/// Every run opens with a first, second and third wave, from the milestone's easiest levels.
constexpr int OPENING_WAVES = 3;
constexpr int OPENING_LEVELS = 10;
constexpr int WAVES_PER_LEVEL = 10;

/// A finished player's number is one past the table; the last row stands in for it.
const Milestone& Row(int mileStoneIndex) {
    return MILESTONES[std::clamp(mileStoneIndex, 0, EndlessLevelGenerator::MILESTONE_COUNT - 1)];
}

std::vector<EndlessWave> RandomAndSortNormalLevel(const Milestone& milestone) {
    std::vector<EndlessWave> waves;
    for (int level = milestone.minLevel; level <= milestone.maxLevel; ++level) {
        // A boss level offers one wave fewer to draw from.
        const int last = GameManager::IsBossLevel(level) ? WAVES_PER_LEVEL - 1 : WAVES_PER_LEVEL;
        const int first = Random::Int(OPENING_WAVES + 1, last + 1);
        // The second draw has a range one shorter and steps over the first, so a level never lends
        // the same wave twice. With 7 drawn first, a 6 stays 6 and a 7 becomes 8.
        const int other = Random::Int(OPENING_WAVES + 1, last);
        waves.push_back({.wave = first, .level = level});
        waves.push_back({.wave = other < first ? other : other + 1, .level = level});
    }
    // Ties keep the order of drawing, so the lower level comes first. Wave 9 of level 4 (sum 13)
    // lands behind wave 4 of level 8 (sum 12).
    std::ranges::stable_sort(waves, {}, &EndlessWave::SumWaveLevel);

    const int top = std::min(milestone.minLevel + OPENING_LEVELS, milestone.maxLevel);
    // Put in after the sort, so that they lead whatever their sums are. Inserting 3, 2, 1 at the
    // front leaves them as 1, 2, 3.
    for (int wave = OPENING_WAVES; wave >= 1; --wave) {
        waves.insert(waves.begin(), {.wave = wave, .level = Random::Int(milestone.minLevel, top)});
    }
    return waves;
}

}  // namespace

// Milestones count from 1, so a stored value below that reads as the first.
int EndlessLevelGenerator::GetSaveMileStone() {
    return std::max(EndlessProgress::MILESTONE.Get(), 1);
}

// Has no upper limit. Finishing milestone 21 stores 22, the value by which `IsReachAllMileStone`
// knows that the table is used up.
void EndlessLevelGenerator::SaveMileStone() {
    EndlessProgress::MILESTONE.Set(GetSaveMileStone() + 1);
}

int EndlessLevelGenerator::GetHighestWave() {
    return EndlessProgress::HIGHEST_WAVE.Get();
}

void EndlessLevelGenerator::SaveHighestWave(int passWave) {
    EndlessProgress::HIGHEST_WAVE.RaiseTo(passWave);
}

// The record counts within one milestone. `GetTotalPoints` adds the earlier milestones to it, so a
// record carried into the next milestone would count twice.
void EndlessLevelGenerator::ResetHighestWave() {
    EndlessProgress::HIGHEST_WAVE.Set(0);
}

void EndlessLevelGenerator::ResetWaveIndex() {
    EndlessProgress::WAVE_INDEX.Set(0);
}

bool EndlessLevelGenerator::IsReachAllMileStone() {
    return GetSaveMileStone() > MILESTONE_COUNT;
}

int EndlessLevelGenerator::GetTargetMileStone(int mileStone) {
    return Row(mileStone - 1).stageMileStones;
}

float EndlessLevelGenerator::GetStageProgress(int mileStone) {
    return static_cast<float>(GetHighestWave()) / static_cast<float>(GetTargetMileStone(mileStone));
}

// The earlier milestones' total stands in the row before. Milestone 3 with a record of 7 reads row
// 1 and gives 25 + 7 = 32.
int EndlessLevelGenerator::GetTotalPoints(int mileStone) {
    return GetHighestWave() + (mileStone >= 2 ? Row(mileStone - 2).mileStonePoints : 0);
}

EndlessRewardInfo EndlessLevelGenerator::GetRewardInfo(int mileStoneIndex) {
    return {Row(mileStoneIndex).rewardType, Row(mileStoneIndex).rewardQuality};
}

void EndlessLevelGenerator::GenerateLevel(int mileStoneIndex, bool fromLastSave) {
    if (isGenerated) {
        return;
    }
    isGenerated = true;
    const Milestone& milestone = Row(mileStoneIndex);
    const std::vector<EndlessWave> normal = RandomAndSortNormalLevel(milestone);
    int bosses = 0;
    for (int position = 1; position <= milestone.stageMileStones; ++position) {
        // The zeros that fill the list never equal a position. The last row has no zeros, and `at`
        // stays in range there only because its eleventh boss is also its last wave.
        if (position == milestone.bossWaves.at(bosses)) {
            levels.push_back(EndlessWave::ParseBossWave(milestone.bossConfig[bosses++]));
        } else {
            // Takes off the bosses placed so far. In the second row wave 5 is a boss, so wave 6
            // reads index 6 - 1 - 1 = 4, the fifth normal wave.
            levels.push_back(normal.at(position - 1 - bosses));
        }
    }
    if (fromLastSave && !fromLastSaveSet) {
        fromLastSaveSet = true;
        // Restored once for each instance, and held inside the milestone in case the stored place
        // lies beyond its end.
        waveIndex = std::clamp(EndlessProgress::WAVE_INDEX.Get(), 0, milestone.stageMileStones - 1);
    }
}

// A bad index throws before the current place changes. The reference points into `levels`, so it
// must not be kept once that list changes.
const EndlessWave& EndlessLevelGenerator::GetNextWave(int index) {
    const EndlessWave& wave = levels.at(index);
    waveIndex = index;
    hasHandedOut = true;
    return wave;
}

bool EndlessLevelGenerator::IsReachMileStone() const {
    return hasHandedOut && waveIndex + 1 == std::ssize(levels);
}

std::vector<EndlessWave> EndlessLevelGenerator::PassedBosses() const {
    std::vector<EndlessWave> bosses;
    // `waveIndex` is 0 even before anything is generated, so the second test keeps an empty list
    // from being read.
    for (int index = 0; index <= waveIndex && index < std::ssize(levels); ++index) {
        if (levels[index].IsBossWave()) {
            bosses.push_back(levels[index]);
        }
    }
    return bosses;
}

void EndlessLevelGenerator::SaveEndless() const {
    EndlessProgress::WAVE_INDEX.Set(waveIndex);
}
