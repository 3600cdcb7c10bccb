/*
 * Sets quest and boss progress straight into the stored keys, then opens the screen or builds the
 * counter that reads them. Progress has to be stored first, as the checks look at what is shown
 * right after opening.
 */
#include "kit/buttons.h"
#include "rewards/achievements/achivement_controller.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/ui_quest_progress.h"
#include "rewards/rewards_test.h"

namespace {

using QuestsTest = RewardsTest;

TEST_F(QuestsTest, TheWeeklyCounterHidesWithoutAWeekOrAQuest) {
    const auto isShown = [this](int week, int quest) {
        Run(fmt::format("set CurrentWeek {}\nset CurrentWeekyQuest {}", week, quest));
        // A new counter is built for each case, after its keys are set. Quest 12 is still shown
        // and 13 is not.
        UIQuestProgress& counter = UIQuestProgress::Build(*Scenes::Find("Canvas"));
        Run("wait 0.1");
        return counter.Object().IsActiveSelf();
    };
    EXPECT_TRUE(isShown(1, 12));
    EXPECT_FALSE(isShown(0, 1));
    EXPECT_FALSE(isShown(1, 13));
}

TEST_F(QuestsTest, ABossAchievementGoesByItsDifficultyThroughAllSixTiers) {
    // One star on every fourth level makes 35 bosses beaten, from 4 to 140.
    for (int level = 4; level <= 140; level += 4) {
        Run(fmt::format("set StarBoss{} 1", level));
    }
    Run("open Achivement\nwait 1");
    for (int tier = 0; tier < AchivermentManager::TIER_COUNT; ++tier) {
        // Each claim brings up a reward panel, which has to be claimed before the next tier can be
        // tapped.
        Run("tap btnGet1\nwait 1.5\ntap btnClaimRewards");
    }
    Run("expect Archiverment1 6\nexpect layout");
    EXPECT_FALSE(AchivermentManager::Instance().HasClaimable());
}

// A claim that is not earned yet must read as calm blue, not as a dimmed grey box.
TEST_F(QuestsTest, AnAchievementNotReachedWaitsInBlueUntilItCanBeClaimed) {
    const auto firstClaim = [this]() -> Button& {
        Run("open Achivement\nwait 1");
        return *Scenes::FindFirst<AchivementModel>()->btnGet;
    };
    const Button& waiting = firstClaim();
    EXPECT_FALSE(waiting.interactable);
    EXPECT_EQ(Kit::FaceOf(waiting).sprite, Sprite("ui/button_waiting"));
    // White leaves the sprite's own colours alone, so the disabled button is not dimmed.
    EXPECT_EQ(waiting.disabledTint, Color::WHITE);
    for (int level = 4; level <= 140; level += 4) {
        Run(fmt::format("set StarBoss{} 1", level));
    }
    const Button& ready = firstClaim();
    EXPECT_TRUE(ready.interactable);
    EXPECT_EQ(Kit::FaceOf(ready).sprite, Sprite("ui/button_amber"));
}

}  // namespace
