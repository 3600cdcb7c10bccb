// Draws the 500 levels of a tournament run for a league: campaign waves from a band of campaign
// levels that rises with the league, a boss every fifth level, and hit points that climb level by
// level until the band's pool of distinct waves is spent.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/inventory/inventory_types.h"
#include "core/singletons/singleton.h"

struct TourLevelInfo {
    /// The template of the wave's container.
    std::string levelName;
    /// 0 in a boss level.
    float enemyHP = 0;
    /// 0 in any other level; not 0 marks a boss level.
    float bossHP = 0;
};

class TournamentLevelGenerator final : public Singleton<TournamentLevelGenerator> {
public:
    static constexpr int LEVEL_COUNT = 500;
    static constexpr int LEAGUES = 5;
    static constexpr std::array<int, LEAGUES> MIN_CAMPAIGN_LEVEL_BY_CP{10, 20, 30, 40, 50};
    static constexpr std::array<int, LEAGUES> MAX_CAMPAIGN_LEVEL_BY_CP{50, 75, 90, 105, 120};
    static constexpr std::array<float, LEAGUES> MIN_ENEMY_HP{6, 8, 10, 12, 15};
    static constexpr std::array<float, LEAGUES> enemyHPDelta{1, 2, 3, 4, 5};
    static constexpr std::array<float, LEAGUES> MIN_BOSS_HP{1000, 2000, 3000, 4000, 5000};
    static constexpr std::array<float, LEAGUES> bossHPDelta{1000, 1500, 2000, 2500, 3000};
    static constexpr int FIRST_WAVE_RANDOM_LEVEL = 30;
    static constexpr int MIN_RANDOM_WAVE = 1;
    static constexpr int MAX_RANDOM_WAVE = 9;
    /// One above `MAX_RANDOM_WAVE`: campaign levels have ten waves.
    static constexpr int LAST_RANDOM_WAVE = 10;
    static constexpr int MIN_RANDOM_BOSS_MODE = 1;
    static constexpr int MAX_RANDOM_BOSS_MODE = 3;
    static constexpr int TOUR_BOSS_DURATION = 5;
    static constexpr int CAMPAIGN_BOSS_DURATION = 4;
    static constexpr int FIRST_LEVELS = 3;

    /// The band of the last league prepared.
    static inline int MIN_CAMPAIGN_LEVEL = MIN_CAMPAIGN_LEVEL_BY_CP[0];
    static inline int MAX_CAMPAIGN_LEVEL = MAX_CAMPAIGN_LEVEL_BY_CP[0];

    /// The super league draws as the highest league.
    void Init(CPRange league);
    /// Once per generator.
    void GenerateLevel();
    const std::vector<TourLevelInfo>& Levels() const { return levels; }
    TourLevelInfo GetNextLevelInfo();

private:
    std::string NormalLevelName();
    std::string BossLevelName();
    std::string DrawName(bool boss) const;
    int DrawCampaignLevel(bool boss) const;
    int DrawWave(bool boss) const;

    int cPRangeIndex = 0;
    std::vector<TourLevelInfo> levels;
    bool isLevelCreated = false;
    int allIndex = 0;
    int normalWaveIndex = 0;
    int bossWaveIndex = 0;
    std::vector<std::string> playedWaves;
    std::vector<std::string> playedBosses;
    float maxUniqueWave = 0;
    float maxUniqueBoss = 0;
    bool isReachMaxUniqueWave = false;
    bool isReachMaxUniqueBoss = false;
    /// Over the whole run, never reset.
    int invalideBossWaveCount = 1;
};
