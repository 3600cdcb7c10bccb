/*
 * Checks the 48 waves a PvP match is played on: how the generator draws them for a range, writes
 * them as JSON and takes them back in. The first test holds each drawn wave to the bounds of its
 * place and then puts the level's own JSON through the validity check. The second offers damaged
 * copies of a good level, which must leave the generator's level as it was. Both work on the one
 * shared generator, so each draws a level of its own before it reads Levels().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pvp/levels/pvp_level_generator.h"
#include "support/game_test.h"

namespace {

// The catalog knows which waves the game has.
using PvPLevelTest = GameTest;

TEST_F(PvPLevelTest, EverySixthOfTheFortyEightWavesIsABossOfTheLeague) {
    PvPLevelGenerator& generator = PvPLevelGenerator::Instance();
    // The waves are drawn anew on each call, so bounds that hold once prove little; forty draws of
    // each range give a stray wave a chance to show.
    for (int round = 0; round < 40; ++round) {
        for (int range = 0; range <= 6; ++range) {
            generator.CreateLevelData(static_cast<CPRange>(range));
            const std::vector<PvPLevelData>& level = generator.Levels();
            ASSERT_EQ(level.size(), 48U);
            // Ranges 0 and 6 are held to the bounds of leagues 1 and 5.
            const int league = std::clamp(range, 1, 5);
            for (int index = 0; index < 48; ++index) {
                const PvPLevelData& wave = level[index];
                EXPECT_EQ(wave.B, (index + 1) % 6 == 0) << index;
                if (wave.B) {
                    EXPECT_EQ(wave.L % 4, 0);
                    EXPECT_LE(wave.L, 112);
                    EXPECT_LE(wave.W, league <= 2 ? 1 : 2);
                    continue;
                }
                EXPECT_GE(wave.L, 4);
                EXPECT_LE(wave.L, 111);
                // Index 0 must be wave 1 and index 7 wave 8; index 5 is a boss and has already
                // left the loop body.
                if (index < 8) {
                    EXPECT_EQ(wave.W, index + 1);
                }
                if (wave.L % 4 == 0) {
                    EXPECT_NE(wave.W, 10);
                }
            }
            if (league == 1) {
                // Index 47 is a boss, whose L is a multiple of 4, so league 1 has to end on 88, 92
                // or 96.
                EXPECT_GE(level[47].L, 22 * 4);
                EXPECT_LE(level[47].L, 24 * 4);
            }
            // What the master sends is what the others take in.
            EXPECT_TRUE(PvPLevelGenerator::IsValidLevelData(generator.ToJsonString()));
        }
    }
    EXPECT_EQ((PvPLevelData{8, 10, false}).ToLevelNamePath(), "Level8-10");
    EXPECT_EQ((PvPLevelData{24, 1, true}).ToLevelNamePath(), "DataBossCampaign/LevelBoss24-1");
}

TEST_F(PvPLevelTest, OnlyAWholeLevelOfRealWavesIsTakenIn) {
    PvPLevelGenerator& generator = PvPLevelGenerator::Instance();
    generator.CreateLevelData(CPRange::Range_3);
    const std::string good = generator.ToJsonString();
    const std::vector<PvPLevelData> before = generator.Levels();

    nlohmann::json shortLevel = nlohmann::json::parse(good);
    shortLevel.erase(shortLevel.begin());
    nlohmann::json strange = nlohmann::json::parse(good);
    strange[3]["L"] = 900;
    nlohmann::json wrongKind = nlohmann::json::parse(good);
    wrongKind[0]["B"] = "yes";
    // Real boss waves, but none the master could have drawn.
    nlohmann::json lateBoss = nlohmann::json::parse(good);
    lateBoss[5] = {{"L", 140}, {"W", 3}, {"B", true}};
    nlohmann::json hardBoss = nlohmann::json::parse(good);
    // L 24 is within a boss's bounds; W 3 is over the 2 that the first test allows in this league.
    hardBoss[5] = {{"L", 24}, {"W", 3}, {"B", true}};
    // Numbers wider than an int, which cut to 32 bits would read as level 4 and wave 1.
    nlohmann::json wide = nlohmann::json::parse(good);
    wide[0]["L"] = 4294967300LL;
    nlohmann::json wideWave = nlohmann::json::parse(good);
    wideWave[0]["W"] = -9223372036854775807LL;
    for (const std::string& bad :
         {shortLevel.dump(), strange.dump(), wrongKind.dump(), lateBoss.dump(), hardBoss.dump(),
          wide.dump(), wideWave.dump(), std::string("[1,2,3"), std::string("{}")}) {
        EXPECT_FALSE(PvPLevelGenerator::IsValidLevelData(bad));
        // Parsing has to refuse the text by itself, without relying on its caller to have run the
        // check.
        generator.ParseLevelData(bad);
        EXPECT_EQ(generator.Levels(), before);
    }
    generator.ParseLevelData("");
    EXPECT_EQ(generator.Levels(), before);
}

}  // namespace
