/*
 * Opens the level map and checks which levels, missions and boss difficulties it lets the player
 * reach, by the popups that appear and the level and difficulty left in GameManager. The flag for
 * a first clear is set after the game starts and before the map opens, which is why Open runs two
 * scripts.
 */
#include <gmock/gmock.h>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "engine/ui/button.h"
#include "home/modes/ui_choose_boss.h"
#include "kit/buttons.h"
#include "support/game_test.h"

namespace {

class MapTest : public GameTest {
protected:
    /// `seed` is driver commands that prepare the profile.
    void Open(const std::string& seed, bool afterFirstClear = false) {
        Run("set firstTutorialPass 1\n" + seed + "\nstart");
        ItemManager::isPassCampaign = afterFirstClear;
        Run("open ChoseLevel\nwait 0.3");
    }
};

TEST_F(MapTest, AFirstClearOpensTheNextLevel) {
    Open("set Level 3", true);
    Run("until popup UICustomItem 2");
    EXPECT_EQ(GameManager::levelScene, 3);
}

TEST_F(MapTest, TheNextLevelDoesNotOpenOverThePlayersOwnChoice) {
    Open("set Level 3", true);
    // The wait gives a late automatic opening time to happen; it would replace level 1 with 3.
    Run("tap level1\nwait 2");
    EXPECT_EQ(GameManager::levelScene, 1);
}

TEST_F(MapTest, TheNextLevelDoesNotOpenOverAnotherTab) {
    Open("set Level 3", true);
    Run("tap btnBoss\nwait 2\nexpect no popup UICustomItem");
}

TEST_F(MapTest, LockedLevelsAndMissionsStayShut) {
    Open("set Level 6");
    // Level 7 is the first one past the player's 6, so this is the edge of the lock.
    Run("wait 3\ntap level7\nexpect no popup UICustomItem\nexpect PassCampaign140 0\n"
        "tap mission1\nexpect popup DialogConfirm\nexpect no popup UILevelSpecial");
}

TEST_F(MapTest, ABossDifficultyNeedsTheOneBelow) {
    Open("set Level 9\nset LevelBossSee 8\nset StarBoss8 1");
    // One star means that only easy is beaten: hard is refused, and medium is accepted as
    // difficulty 2.
    Run("tap btnBoss\nwait 0.3\ntap btnHard\nwait 0.6\nexpect popup DialogConfirm\nback\n"
        "wait 0.6\ntap btnMedium");
    EXPECT_EQ(GameManager::levelScene, 8);
    EXPECT_EQ(GameManager::difficultLevelBoss, 2);
}

TEST_F(MapTest, OnlyTheBossDifficultyToFightNextIsLit) {
    const auto lit = [] {
        // The tab is looked up on each call, because the map is opened again between the two
        // checks.
        const UIChooseBoss& tab = *UIChooseBoss::instance;
        std::vector<bool> amber;
        for (const Ref<Button>& button : {tab.btnEasy, tab.btnMedium, tab.btnHard}) {
            amber.push_back(Kit::FaceOf(*button).sprite.Name() == "ui/button_amber");
        }
        return amber;
    };
    Open("set Level 9\nset LevelBossSee 8\nset StarBoss8 1");
    Run("tap btnBoss\nwait 0.3");
    EXPECT_THAT(lit(), testing::ElementsAre(false, true, false));
    // The tab is opened again to show the new record. With all three beaten there is no next one,
    // and hard stays lit.
    Run("set StarBoss8 3\nopen ChoseLevel\nwait 0.3\ntap btnBoss\nwait 0.3");
    EXPECT_THAT(lit(), testing::ElementsAre(false, false, true));
}

}  // namespace
