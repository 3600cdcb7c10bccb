// The 500 levels of a tournament run, league by league.
#include <gtest/gtest.h>

#include <regex>

#include "engine/scene/scene_object.h"
#include "social/tournaments/tournament_level_generator.h"
#include "support/engine_test.h"

namespace {

class TournamentLevels : public EngineTest {
protected:
    std::vector<TourLevelInfo> Generate(CPRange league) {
        TournamentLevelGenerator& generator =
            SceneObject::Create("generator").Add<TournamentLevelGenerator>();
        generator.Init(league);
        // Generating twice is deliberate: the second call must begin again and not add to the
        // first, which the test of 500 levels would reveal.
        generator.GenerateLevel();
        generator.GenerateLevel();
        return generator.Levels();
    }
};

struct Parsed {
    bool boss = false;
    int level = 0;
    int wave = 0;
};

// Splits a level name into its two numbers, so "Level30-2" gives level 30 and wave 2. Both
// patterns have to match the whole name, so the boss folder in front is enough to tell the kinds
// apart.
Parsed Parse(const std::string& name) {
    static const std::regex NORMAL(R"(Level(\d+)-(\d+))");
    static const std::regex BOSS(R"(DataBossCampaign/LevelBoss(\d+)-(\d+))");
    std::smatch match;
    if (std::regex_match(name, match, BOSS)) {
        return {true, std::stoi(match[1]), std::stoi(match[2])};
    }
    EXPECT_TRUE(std::regex_match(name, match, NORMAL)) << name;
    return {false, std::stoi(match[1]), std::stoi(match[2])};
}

TEST_F(TournamentLevels, TheFirstLeagueDrawsFromItsBandWithABossEveryFifthLevel) {
    const std::vector<TourLevelInfo> levels = Generate(CPRange::Range_1);
    ASSERT_EQ(levels.size(), 500U);
    // Both values start one step below the first level, because the loop raises them before
    // comparing: the first normal level has 7 and the first boss 2000. Each grows only on levels
    // of its own kind.
    float expectedEnemyHP = 6;
    float expectedBossHP = 1000;
    int bosses = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const TourLevelInfo& level = levels[i];
        const Parsed name = Parse(level.levelName);
        // Level 0 is a multiple of five but no boss. That leaves 5, 10 and so on up to 495, which
        // makes 99.
        const bool boss = i > 0 && i % 5 == 0;
        ASSERT_EQ(name.boss, boss) << i << " " << level.levelName;
        ASSERT_EQ(level.bossHP != 0, boss) << i;
        // Boss levels are exactly those whose number divides by four, so a normal level must never
        // draw such a number.
        EXPECT_EQ(name.level % 4 == 0, boss) << level.levelName;
        EXPECT_GE(name.level, 10);
        EXPECT_LE(name.level, i < 3 ? 30 : 50) << i;
        if (boss) {
            ++bosses;
            EXPECT_LE(name.wave, 3);
            // The first boss has 2000, so the limit of 37000 is reached by the thirty-sixth, at
            // index 180. Normal levels gain 1 each and stop at 56.
            expectedBossHP = std::min(expectedBossHP + 1000, 37000.0f);
            EXPECT_EQ(level.bossHP, expectedBossHP) << i;
            EXPECT_EQ(level.enemyHP, 0);
        } else {
            // The first three levels take waves 1, 2 and 3 in order. Later ones compare the wave
            // with itself, so only the range from 1 to 10 binds them.
            EXPECT_EQ(name.wave, i < 3 ? static_cast<int>(i) + 1 : name.wave);
            EXPECT_GE(name.wave, 1);
            EXPECT_LE(name.wave, 10);
            expectedEnemyHP = std::min(expectedEnemyHP + 1, 56.0f);
            EXPECT_EQ(level.enemyHP, expectedEnemyHP) << i;
        }
    }
    EXPECT_EQ(bosses, 99);
    EXPECT_EQ(levels.back().enemyHP, 56);
}

TEST_F(TournamentLevels, EachLeagueStartsFromItsOwnHitPointsAndBand) {
    struct Case {
        CPRange league;
        float enemyHP;
        float bossHP;
        int lowest;
        int highestFirst;
    };
    // The super league draws as the fifth; the two highest leagues start their first three
    // levels between the first levels' bound and their own lowest level.
    for (const Case& league :
         {Case{CPRange::Range_2, 10, 3500, 20, 30}, Case{CPRange::Range_3, 13, 5000, 30, 30},
          Case{CPRange::Range_4, 16, 6500, 30, 40}, Case{CPRange::Range_5, 20, 8000, 30, 50},
          Case{CPRange::Range_6, 20, 8000, 30, 50}}) {
        const std::vector<TourLevelInfo> levels = Generate(league.league);
        EXPECT_EQ(levels[0].enemyHP, league.enemyHP) << static_cast<int>(league.league);
        // Index 5 holds the first boss, so this is the league's starting value before any growth.
        EXPECT_EQ(levels[5].bossHP, league.bossHP);
        for (int i = 0; i < 3; ++i) {
            const Parsed name = Parse(levels[i].levelName);
            EXPECT_GE(name.level, league.lowest);
            EXPECT_LE(name.level, league.highestFirst);
            EXPECT_EQ(name.wave, i + 1);
        }
    }
}

}  // namespace
