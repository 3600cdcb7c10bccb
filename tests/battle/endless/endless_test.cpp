/*
 * Checks endless battles from two sides: the waves that the generator builds for each milestone,
 * and runs resumed from stored progress. The resumed runs write their profile keys before `start`,
 * then enter the battle and compare the live state and the stored keys with what the save
 * promised.
 */
#include <algorithm>

#include "battle/endless/endless_level_generator.h"
#include "battle/staged_battle.h"
#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"

using Endless = StagedBattle;

TEST_F(Endless, EveryMilestoneIsFullEndsWithABossAndBorrowsNoBossAsAWave) {
    for (int milestone = 1; milestone <= EndlessLevelGenerator::MILESTONE_COUNT; ++milestone) {
        SCOPED_TRACE(milestone);
        auto& generator = SceneObject::Create("generator").Add<EndlessLevelGenerator>();
        // The generator counts milestones from 0, while GetTargetMileStone and GetTotalPoints
        // count from 1.
        generator.GenerateLevel(milestone - 1, false);
        std::vector<EndlessWave> waves = generator.Levels();
        ASSERT_EQ(std::ssize(waves), EndlessLevelGenerator::GetTargetMileStone(milestone));
        EXPECT_TRUE(waves.back().IsBossWave());
        // Total points are cumulative, so the step from one milestone to the next equals its
        // number of waves. The last pass asks for the total one past MILESTONE_COUNT.
        EXPECT_EQ(EndlessLevelGenerator::GetTotalPoints(milestone + 1) -
                      EndlessLevelGenerator::GetTotalPoints(milestone),
                  std::ssize(waves));

        std::erase_if(waves, [](const EndlessWave& wave) { return wave.IsBossWave(); });
        std::set<std::string> names;
        for (const EndlessWave& wave : waves) {
            EXPECT_TRUE(names.insert(wave.LevelName()).second) << wave.LevelName();
            // Wave 10 of level 7 may be borrowed; wave 10 of level 8 may not, since in levels
            // divisible by four it is the boss.
            EXPECT_LE(wave.wave, wave.level % 4 == 0 ? 9 : 10);
        }
        // The first three waves may come in any order; from the fourth on the difficulty sum must
        // not fall.
        EXPECT_TRUE(
            std::ranges::is_sorted(waves.begin() + 3, waves.end(), {}, &EndlessWave::SumWaveLevel));
    }
}

TEST_F(Endless, ARunResumedMidwayCrossesItsBatchesAndReachesTheMilestone) {
    // The stored index counts from 0, so 7 resumes at wave 8. Clearing 22 waves then leads to wave
    // 30, the boss, and the milestone moves from 5 to 6 only after its defeat.
    Run("set mileStoneWave 5\nset SaveGameNew 1\nset SaveLife 2\nset EndlessWaveIndex 7\nstart\n"
        "battle endless");
    AwaitWave();
    Run("expect wave 8\nexpect SaveGameNew 0");
    EXPECT_EQ(Battle().endlessLife, 2);
    ClearWaves(22);
    EXPECT_EQ(AwaitWave().name, "LevelBoss32-1");
    Run("expect wave 30\nexpect mileStoneWave 5");
    ClearWaves(1);
    Run("until state Win\nexpect mileStoneWave 6\nexpect EndlessWaveIndex 0");
    EXPECT_EQ(GameManager::goldBossMake, 60 + 80 + 100);
}

TEST_F(Endless, ResumingOnTheLastWaveStillMeansFightingItsBoss) {
    Run("set SaveGameNew 1\nset SaveLife 1\nset EndlessWaveIndex 9\nstart\nbattle endless");
    EXPECT_EQ(AwaitWave().name, "LevelBoss8-1");
    EXPECT_EQ(EndlessLevelGenerator::GetSaveMileStone(), 1);
}

TEST_F(Endless, SavingLosesNothingOfTheRun) {
    Run("set SaveGameNew 1\nset SaveLife 2\nset EndlessWaveIndex 4\nset SavePower 6\n"
        "set SaveTypeShip 2\nset ActiveItemBoom 1\nstart\nbattle endless");
    const std::string unchanged =
        "expect EndlessWaveIndex 4\nexpect SavePower 6\nexpect SaveLife 2\n"
        "expect SaveTypeShip 2\nexpect ActiveItemBoom 1\nexpect SaveGameNew 1";
    Battle().SaveEndless();
    // Resuming sets SaveGameNew to 0, as the earlier test expects, so reading 1 here proves that
    // SaveEndless wrote it again.
    Run(unchanged);

    Wait(1.5);
    ItemManager::isInvi = true;
    Battle().SaveEndless();
    Run(unchanged);
    EXPECT_TRUE(ItemManager::isInvi);

    // A life lost in a tournament must not reach the endless save: SaveLife still reads 2 after
    // the loss and the explicit save.
    Battle().isTournament = true;
    Battle().LoseLife();
    Battle().SaveLife();
    Run(unchanged);
}
