/*
 * Finishes battles of several kinds and checks both what the result dialogs pay into the stored
 * balances and what they show. Most tests go through the driver, entering a battle and then
 * winning or dying. The endless and tournament tests stop the running sequences and call the
 * manager's result methods directly, so no waves have to be played. The last test checks the
 * rolling number by itself.
 */
#include "battle/battle_screen_test.h"
#include "battle/endless/endless_level_generator.h"
#include "battle/flow/battle_scenes.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/results/dialog_boss_campaign.h"
#include "battle/results/roll_number.h"
#include "core/inventory/item_manager.h"
#include "engine/ui/text.h"
#include "home/screen/event_back_button.h"

namespace {

using ResultTest = BattleScreenTest;

TEST_F(ResultTest, BossPaysInFullOncePerDifficulty) {
    EXPECT_EQ(DialogBossCampaign::FullGold(0, 3), 0);
    EXPECT_EQ(DialogBossCampaign::FullGold(60, 1), 1400);
    StartWith("set Level 13\nset StarBoss8 1");
    // StarBoss8 starts at 1 and the battle is at difficulty 2, so the first win raises it to 2 and
    // pays 500. The repeat pays a tenth of that. Gold is reset each round so that the balance
    // equals the prize.
    for (const int prize : {500, 50}) {
        Run("set Gold 0");
        Enter("boss 8 2");
        Win();
        EXPECT_EQ(Stored("Gold"), prize);
        EXPECT_EQ(Stored("StarBoss8"), 2);
    }
}

TEST_F(ResultTest, EventBonusEndsWithTheWinOfItsLastLevel) {
    StartWith("set Level 13");
    Enter("event 20");
    Win();
    EXPECT_EQ(Stored("coineventE"), 3050);
    Enter("event 20");
    Win();
    // The repeat adds just 50 to the 3,050, so the bonus is not paid again.
    EXPECT_EQ(Stored("coineventE"), 3100);
    EXPECT_EQ(Stored("timeJoinEvent"), 1);
}

TEST_F(ResultTest, DoubledGoldIsShownHalvedAndThenCountsUp) {
    StartWith("set Level 8\nset x2Gold 1\nset Gold 0");
    Enter("campaign 8");
    Win();
    // The dialog opens with 2,200, half of the 4,400 that is stored in the end. Two seconds later
    // the count must have left that figure.
    Run("expect text 2,200\nwait 2\nexpect no text 2,200\nexpect text x2\nexpect layout");
    EXPECT_EQ(Stored("Gold"), 4400);
}

TEST_F(ResultTest, LeavingBeforeTheDoublingStartsIsHarmless) {
    StartWith("set Level 9\nset x2Gold 1");
    Enter("campaign 9");
    Die();
    // The dialog is left after one second, and the three seconds in the next battle give any step
    // it still had pending the time to run.
    Run("tap btnSkip\nwait 1\ntap btnReplayLose\nwait 3");
}

TEST_F(ResultTest, MilestoneGrantsTheRewardOfTheStageJustCleared) {
    StartWith("set Level 9");
    // The order matters: the reward's type is used below as an index into this array, and position
    // 0 is gold.
    const auto holdings = [this] {
        return std::array{Stored("Gold"), Stored("TotalCrystal"), ItemManager::GetNormalChest(),
                          ItemManager::GetEpicChest()};
    };
    Enter("endless");
    // No waves are needed.
    GameManager::Instance()->StopAllSequences();
    for (int stage = 1; stage <= 6; ++stage) {
        // The stored milestone already points to the next stage, while the reward belongs to the
        // one before it. For stage 1 the milestone is 2 and the reward has index 0.
        Run(fmt::format("set Gold 0\nset TotalCrystal 0\nset mileStoneWave {}", stage + 1));
        auto expected = holdings();
        const EndlessRewardInfo reward = EndlessLevelGenerator::GetRewardInfo(stage - 1);
        expected[static_cast<int>(reward.type)] += reward.quality;
        GameManager::Instance()->ShowEndLessStageWin();
        // Read after the call, since the gold made in the battle is paid on top of the milestone
        // reward.
        expected[0] += GameManager::goldMake;
        EXPECT_EQ(holdings(), expected) << "stage " << stage;
        Run("wait 0.4\nexpect layout");
        // Closed so that the next round activates the dialog anew.
        UIGameplay::instance->dialogWin->SetActive(false);
    }
}

TEST_F(ResultTest, TournamentKeepsItsBestWave) {
    Scenes::Register("Contest", [](SceneObject& scene) {
        auto& manager = scene.AddChild("GameManager").Add<GameManager>();
        manager.endless = true;
        manager.isTournament = true;
        BuildBattle(scene, manager, BackType::BATTLE);
    });
    StartWith("set Level 9\nset HighWaveCurrentTournament 1234");
    // The run ends without clearing a wave, so the stored best of 1,234 has to stand and be shown.
    Run("open Contest\nwait 0.5");
    // The tournament service would supply the waves.
    GameManager::Instance()->StopAllSequences();
    GameManager::Instance()->ShowEndLess();
    Run("wait 1.5\nexpect text 1,234\nexpect layout");
    EXPECT_TRUE(CanTap("btnHomeTournament"));
}

TEST_F(ResultTest, RollNumberJumpsToItsEndWhenItsTimeIsUp) {
    SceneObject& object = SceneObject::Create("number");
    auto& number = object.Add<RollNumber>();
    number.mesh = object.Add<Text>();
    number.Roll(100, 700, 0.5f);
    Wait(0.25);
    // A steady count would be at 400 halfway through. The expected 250 is 100 + 600 × 0.5², so the
    // roll starts slowly and speeds up.
    EXPECT_NEAR(std::stoi(number.mesh->GetText()), 250, 11);
    // This makes 0.55 seconds in all, past the 0.5 of the roll, so the text must be the exact end
    // value.
    Wait(0.3);
    EXPECT_EQ(number.mesh->GetText(), "700");
}

}  // namespace
