/*
 * Follows the game from scene to scene: the boot of a fresh or tutorial profile, the loading
 * scenes that lead into each battle, and the overlays shown meanwhile. Scripts and WaitScene start
 * the loads; the tests then look at the scene reached, at the shared mode and PvP flags, and at
 * the managers that must survive every load.
 */
#include "core/inventory/item_manager.h"
#include "core/scenes/game_context.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "support/game_test.h"

namespace {

// Only the way from scene to scene is under test, so the scenes at the end of it are empty.
class SceneLoadingTest : public GameTest {
protected:
    SceneLoadingTest() {
        for (const char* name : {"Home", "Level", "EndLess", "BossCampaign", "LevelEvent",
                                 "GameTournament", "MultiPlayerGame", "4PlayerGame"}) {
            // An empty builder is enough for a load to succeed, without bringing in the battle
            // itself.
            Scenes::Register(name, [](SceneObject&) {});
        }
    }

    template <class Manager>
    static bool IsTheOnlyOneAndLive() {
        // Exactly one is required: none would mean that a load destroyed the manager, two that a
        // later load made it again.
        const auto all = Scenes::FindAll<Manager>();
        return all.size() == 1 && all[0]->IsLive() && all[0]->HasHadFirstFrame();
    }
};

TEST_F(SceneLoadingTest, AFreshProfileBootsToHomeAndTheManagersOutliveLaterLoads) {
    // The extra loads after the boot are what could destroy or duplicate the managers.
    Run("start\nexpect scene Home\nopen Level\nopen Home");
    EXPECT_FALSE(GameContext::Instance().isTutorial);
    EXPECT_TRUE(IsTheOnlyOneAndLive<ItemManager>());
    EXPECT_TRUE(IsTheOnlyOneAndLive<AchivermentManager>());
    EXPECT_TRUE(IsTheOnlyOneAndLive<DailyQuestManager>());
    EXPECT_TRUE(IsTheOnlyOneAndLive<WaitScene>());
    EXPECT_TRUE(IsTheOnlyOneAndLive<SoundManager>());
    EXPECT_TRUE(IsTheOnlyOneAndLive<GAMESTATE>());
}

TEST_F(SceneLoadingTest, AProfileThatAsksForTheTutorialBootsIntoBattle) {
    // The keys are set before the start, since the boot decides from them whether to go to Home or
    // Level.
    Run("set firstTutorialPass 0\nset Level 0\nstart\nexpect scene Level");
    EXPECT_TRUE(GameContext::Instance().isTutorial);
}

TEST_F(SceneLoadingTest, EachLoadingSceneSetsItsModeAndLeadsToItsBattle) {
    const struct {
        std::string loading;
        std::string battle;
        GamePlayMode mode;
        bool isPvP;
    } cases[] = {
        {"LoadingBoss", "BossCampaign", GamePlayMode::BossCampaign, false},
        {"Loading4PlayerGame", "4PlayerGame", GamePlayMode::BossCampaign, true},
        {"Loading", "Level", GamePlayMode::Campaign, false},
        {"LoadingEndLessMulti", "MultiPlayerGame", GamePlayMode::Tournament, true},
        {"LoadingEndLess", "EndLess", GamePlayMode::Endless, false},
        {"LoadingGameTournament", "GameTournament", GamePlayMode::Tournament, false},
        {"LoadingEvent", "LevelEvent", GamePlayMode::Event, false},
    };
    Start();
    // All cases run in one session, so values from the previous battle linger. In the first five
    // cases isPvP alternates between false and true, which shows a loader that fails to set or
    // clear it.
    for (const auto& each : cases) {
        WaitScene::Instance().LoadScene(each.loading);
        // The loading scene moves on by itself, so the test waits for the battle rather than for a
        // fixed time.
        Run("until scene " + each.battle + " 2");
        EXPECT_EQ(ItemManager::PlayMode, each.mode) << each.loading;
        EXPECT_EQ(GAMESTATE::isPvP, each.isPvP) << each.loading;
    }
}

TEST_F(SceneLoadingTest, TheOverlayCoversALoadAndAForcedOneOutlastsIt) {
    Start();
    WaitScene& loader = WaitScene::Instance();
    loader.LoadScene("Level");
    EXPECT_TRUE(loader.contentLoading->IsActiveSelf());
    // Two frames are enough for the empty scene to load and the overlay to go.
    Step(2);
    EXPECT_FALSE(loader.contentLoading->IsActiveSelf());

    // Forced before the load, so the end of the load must not take it down; HideLoading does,
    // within the call.
    loader.ShowLoading();
    loader.LoadScene("Home");
    Wait(1);
    EXPECT_TRUE(loader.contentLoading->IsActiveSelf());
    loader.HideLoading();
    EXPECT_FALSE(loader.contentLoading->IsActiveSelf());
}

TEST_F(SceneLoadingTest, ThePurchaseOverlaySwallowsTapsAndGivesUpAfterThirtySeconds) {
    // The dialog gives the overlay a button to cover.
    Run("start\nopen DialogConfirm");
    WaitScene::Instance().ShowProcessInapp();
    Wait(29);
    EXPECT_EQ(Run("buttons"), "");
    // At 29 + 2 = 31 seconds the overlay has given up, and the button underneath answers again. A
    // tap that finds no button would throw and fail the test.
    Run("wait 2\ntap YesButton");
}

}  // namespace
