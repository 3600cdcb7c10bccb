/*
 * Draws campaign waves at random and turns them into the levels of a run. `Init` has to come
 * first: it picks the league's band, its hit points and the limits on redrawing. `GenerateLevel`
 * then asks for the levels one after another, and each draw advances shared counters that decide
 * the kind of the next level and its strength, so the order of the calls matters.
 */
#include "social/tournaments/tournament_level_generator.h"

#include <algorithm>

#include "battle/waves/wave_names.h"
#include "engine/math/random.h"

namespace {

/// Both bounds included, in either order.
int Draw(int from, int to) {
    // One is added because the upper bound of `Random::Int` is excluded. Ordering the bounds lets
    // a caller pass a minimum above its maximum.
    const auto [low, high] = std::minmax(from, to);
    return Random::Int(low, high + 1);
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void TournamentLevelGenerator::Init(CPRange league) {
    // League 1 gives index 0, and a sixth league is held at 4.
    cPRangeIndex = std::clamp(static_cast<int>(league) - 1, 0, LEAGUES - 1);
    MIN_CAMPAIGN_LEVEL = MIN_CAMPAIGN_LEVEL_BY_CP[cPRangeIndex];
    MAX_CAMPAIGN_LEVEL = MAX_CAMPAIGN_LEVEL_BY_CP[cPRangeIndex];
    // For index 0 the division gives 50 / 4 = 12 boss levels, so 3 * 12 = 36 bosses; the waves
    // come to 9 * 49 = 441.
    maxUniqueBoss =
        static_cast<float>(MAX_RANDOM_BOSS_MODE * (MAX_CAMPAIGN_LEVEL / CAMPAIGN_BOSS_DURATION));
    maxUniqueWave = static_cast<float>(MAX_RANDOM_WAVE * (MAX_CAMPAIGN_LEVEL - 1));
}

void TournamentLevelGenerator::GenerateLevel() {
    if (isLevelCreated) {
        return;
    }
    isLevelCreated = true;
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        levels.push_back(GetNextLevelInfo());
    }
}

TourLevelInfo TournamentLevelGenerator::GetNextLevelInfo() {
    // `allIndex` counts the levels already made, so the first boss is the one at index 5 of the
    // list, then 10, 15 and so on.
    if (allIndex == 0 || allIndex % TOUR_BOSS_DURATION != 0) {
        // The name comes before the hit points because drawing it moves `normalWaveIndex`. The
        // first level at index 0 therefore has 6 + 1 * 1 = 7.
        std::string name = NormalLevelName();
        const float hp = MIN_ENEMY_HP[cPRangeIndex] +
                         static_cast<float>(normalWaveIndex) * enemyHPDelta[cPRangeIndex];
        return {std::move(name), hp, 0};
    }
    std::string name = BossLevelName();
    const float hp =
        MIN_BOSS_HP[cPRangeIndex] + static_cast<float>(bossWaveIndex) * bossHPDelta[cPRangeIndex];
    return {std::move(name), 0, hp};
}

std::string TournamentLevelGenerator::NormalLevelName() {
    std::string name;
    for (int attempt = 1; name.empty() || Holds(playedWaves, name); ++attempt) {
        name = DrawName(false);
        // Emptying the list ends the loop, since the name just drawn is then no longer held.
        if (static_cast<float>(attempt) >= maxUniqueWave) {
            playedWaves.clear();
        }
    }
    // Hit points stop rising once the list has this many names. The flag stays set, so emptying
    // the list later does not restart the climb.
    if (std::ssize(playedWaves) >= MAX_CAMPAIGN_LEVEL) {
        isReachMaxUniqueWave = true;
    } else if (!isReachMaxUniqueWave) {
        ++normalWaveIndex;
    }
    ++allIndex;
    playedWaves.push_back(name);
    return name;
}

std::string TournamentLevelGenerator::BossLevelName() {
    std::string name;
    while (name.empty() || Holds(playedBosses, name)) {
        ++invalideBossWaveCount;
        name = DrawName(true);
        // The count is never reset, so from here on every draw starts from an empty list.
        if (static_cast<float>(invalideBossWaveCount) >= maxUniqueBoss) {
            playedBosses.clear();
        }
    }
    if (static_cast<float>(bossWaveIndex) >= maxUniqueBoss) {
        isReachMaxUniqueBoss = true;
    } else if (!isReachMaxUniqueBoss) {
        ++bossWaveIndex;
    }
    ++allIndex;
    playedBosses.push_back(name);
    return name;
}

std::string TournamentLevelGenerator::DrawName(bool boss) const {
    const int level = DrawCampaignLevel(boss);
    const int wave = DrawWave(boss);
    return boss ? WaveNames::Boss(level, wave) : WaveNames::Wave(level, wave);
}

int TournamentLevelGenerator::DrawCampaignLevel(bool boss) const {
    // The two highest leagues start above the first levels' bound; their first three draw
    // between the two.
    const int highest = allIndex < FIRST_LEVELS ? FIRST_WAVE_RANDOM_LEVEL : MAX_CAMPAIGN_LEVEL;
    int level = Draw(MIN_CAMPAIGN_LEVEL, highest);
    // Boss waves come from campaign levels divisible by 4, the others from the rest. The range
    // must contain a fitting level or this never ends: index 2 opens with 30 to 30, which works
    // because 30 is not divisible by 4.
    while ((level % CAMPAIGN_BOSS_DURATION == 0) != boss) {
        level = Draw(MIN_CAMPAIGN_LEVEL, highest);
    }
    return level;
}

int TournamentLevelGenerator::DrawWave(bool boss) const {
    if (boss) {
        return Draw(MIN_RANDOM_BOSS_MODE, MAX_RANDOM_BOSS_MODE);
    }
    if (allIndex < FIRST_LEVELS) {
        // The first three levels take waves 1, 2 and 3 in order.
        return allIndex + MIN_RANDOM_WAVE;
    }
    return Draw(MIN_RANDOM_WAVE, LAST_RANDOM_WAVE);
}
