/*
 * Plays battles to a win, a loss or a revive offer and checks what is paid, stored and shown.
 * Driver commands start the battles and read the profile, while direct calls on Battle() and the
 * screen force moments that are slow or random in play. Some of the state is static, such as the
 * VIP level, the shield and the game state, so it outlives a battle, and each test depends on
 * setting it at the right point.
 */
#include "battle/hud/name_boss_view.h"
#include "battle/hud/time_controller.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/staged_battle.h"
#include "core/inventory/item_manager.h"
#include "core/scenes/wait_scene.h"

class BattleFlow : public StagedBattle {
protected:
    static UIGameplay& Screen() { return *UIGameplay::instance; }

    /// Dies, taking every offer, until the battle is over.
    int CountReviveOffers() {
        // Counts the offers taken, not the deaths: two offers mean three deaths, the last of which
        // sets checkGameOver. The loop has no limit of its own and ends only through that flag.
        for (int offers = 0;; ++offers) {
            Run("die");
            if (Battle().checkGameOver) {
                return offers;
            }
            Screen().HideSaveMe();
            Battle().Relife();
        }
    }
};

TEST_F(BattleFlow, AFirstClearANewStarAndAReplayEachPayTheirOwn) {
    Run("set Level 8\nstart");
    EXPECT_EQ(WinLevel(8), 2200);
    EXPECT_EQ(GameManager::goldBossMake, 400);
    EXPECT_TRUE(Battle().firstWinLevelBoss);
    Run("expect Level 9\nexpect PassCampaign8 1\nexpect WinBoss80 1\nexpect LevelBoss 8");

    // A replay pays a tenth of the first clear, 220 against 2200. The next difficulty counts as
    // new again and pays its full 2600, while Level stays at 9.
    EXPECT_EQ(WinLevel(8), 220);
    EXPECT_FALSE(Battle().firstWinLevelBoss);
    Run("expect PassCampaign8 1");

    EXPECT_EQ(WinLevel(8, 1), 2600);
    Run("expect Level 9\nexpect PassCampaign8 2");
}

TEST_F(BattleFlow, DoublingAndTheSubscriptionStackOnlyOnALoss) {
    Run("set Level 5\nstart\nset x2Gold 1\nset Golden_Subscription 1");
    EXPECT_EQ(WinLevel(5), 3000);

    WriteLevel(6, 10);
    Run("battle campaign 6");
    ClearWaves(5);
    AwaitWave();
    const int before = GoldBalance();
    // Both calls fall between the two balance readings, so 192 is what they pay together.
    Battle().ShowLose();
    Battle().ShowLose();
    EXPECT_EQ(GoldBalance() - before, 192);
}

TEST_F(BattleFlow, ReviveOffersGoByVipLevelAndOneMoreComesWithTheBoss) {
    Run("set Level 9\nstart");
    WriteLevel(7, 2);
    for (const auto& [vip, offers] : {std::pair{4, 2}, {5, 3}, {12, 4}}) {
        ItemManager::vip = vip;
        Run("battle campaign 7");
        EXPECT_EQ(CountReviveOffers(), offers) << "VIP " << vip;
        EXPECT_EQ(Battle().dieByBossCampaign, 0);
    }

    ItemManager::vip = 0;
    WriteLevel(8, 1);
    Run("battle campaign 8");
    // Brings on the level's single wave before the first death, so that the deaths happen against
    // the boss and show up in dieByBossCampaign, which stayed 0 on level 7.
    AwaitWave();
    EXPECT_EQ(CountReviveOffers(), 3);
    EXPECT_EQ(Battle().dieByBossCampaign, 2);
}

TEST_F(BattleFlow, ATrialEndsWithoutADialogAndLeavesTheNextRunItsRevives) {
    WriteLevel(0, 1);
    Run("start\nbattle campaign 0 1");
    ClearWaves(1);
    Run("until state Win\nexpect PassCampaign0 (absent)");
    EXPECT_FALSE(Screen().dialogWin->IsActiveSelf());
    Wait(2);
    EXPECT_EQ(WaitScene::Instance().NameSceneNext(), "Upgrade");
    // Follows the trial without a restart, so revive counts or flags left over from it would
    // change the number of offers.
    Run("battle endless\ndie\ndie");
    EXPECT_EQ(CountReviveOffers(), 2);
}

TEST_F(BattleFlow, AShieldLeftRunningDoesNotProtectTheNextBattle) {
    Start();
    // The flag is static and set before the battle is entered; unless entering clears it, the
    // death below would not end in GameOver.
    ItemManager::isInvi = true;
    Run("battle boss 4\ndie\nexpect state GameOver");
}

TEST_F(BattleFlow, ABossKilledDuringTheReviveOfferStillWinsTheBattle) {
    Run("start\nbattle boss 4\ndie");
    // Stands in for the boss's death while the offer is open. Closing the offer and reviving
    // afterwards must not put the state back, or Win would never come.
    GameManager::state = State::WaitWin;
    Wait(6);
    Screen().HideSaveMe();
    Battle().Relife();
    Run("until state Win 5");
    EXPECT_TRUE(Screen().dialogWin->IsActiveSelf());
}

TEST_F(BattleFlow, EventLevelsPayCoinsAndOpenTheNext) {
    // An entry with a dash names an ordinary wave, so "5-3" loads Level5-3. A bare number names a
    // boss, so "8" loads LevelBoss8-3, whose suffix 3 is type 2 counted from 0.
    constexpr std::string_view LEVEL =
        R"({"level": {"waveLength": 2, "levelEvent": ["5-3", "8"]}})";
    WriteData("waves/DataEvent/Level3", LEVEL);
    WriteData("waves/DataEvent/Level20", LEVEL);
    Run("start\nbattle event 3");
    EXPECT_EQ(AwaitWave().name, "Level5-3");
    ClearWaves(1);
    EXPECT_EQ(AwaitWave().name, "LevelBoss8-3");
    EXPECT_EQ(NameBossView::Instance().typeBossNow, 2);
    ClearWaves(1);
    Run("until state Win\nexpect LeveleventE 4");
    EXPECT_EQ(GameManager::goldMake, 10);

    Run("battle event 20");
    ClearWaves(2);
    // Event 20 sets PassAlleventE and leaves LeveleventE at the 4 that event 3 brought it to, with
    // no step to 21.
    Run("until state Win\nexpect PassAlleventE 1\nexpect LeveleventE 4");
    EXPECT_EQ(GameManager::goldMake, 50);
}

TEST_F(BattleFlow, AWorldBossTurnEndsAtTenMinutesOrTheFirstDeath) {
    Run("start\nbattle worldboss 1");
    EXPECT_EQ(CountReviveOffers(), 0);

    Run("battle worldboss 2");
    // Leaves one second of the ten minutes. The dialog is still hidden after 2.5 seconds and
    // showing after 3.5, so it follows the end of the time with a delay.
    Battle().timeController->timebonus = 599;
    Wait(2.5);
    EXPECT_FALSE(Screen().dialogOutOfTime->IsActiveSelf());
    Wait(1);
    EXPECT_TRUE(Screen().dialogOutOfTime->IsActiveSelf());
}

TEST_F(BattleFlow, ABossDropsACrystalByChanceUpToItsCap) {
    WriteLevel(12, 1);
    Run("set Level 13\nstart\nbattle campaign 12");
    // Fixes the roll and asks for the drop directly, without a fight, then reports whether the
    // crystal balance rose.
    const auto kill = [](int roll) {
        const int before = Balance::CRYSTALS.Get();
        Battle().percentDrop = roll;
        Battle().DropCrystal();
        return Balance::CRYSTALS.Get() > before;
    };
    EXPECT_FALSE(kill(20));
    EXPECT_TRUE(kill(19));
    EXPECT_TRUE(kill(0));
    // Roll 0 has just paid, so this refusal comes from the cap: two crystals are already recorded
    // for this boss.
    EXPECT_FALSE(kill(0));
    Run("expect CrystalDrop112 2");

    Run("battle boss 12 3");
    EXPECT_FALSE(kill(40));
    // The roll must be below the chance: 40 failed without the subscription, while with it 59 pays
    // and 60 does not.
    Run("set Crystal_Subcription 1");
    EXPECT_FALSE(kill(60));
    EXPECT_TRUE(kill(59));
    Run("expect CrystalDrop312 1\nbattle endless");

    // An endless boss drops nothing until the campaign has come as far.
    LevelManager::idBossEndless = 16;
    // The same roll pays for boss 8 below, so the refusal is due to the campaign standing at 13,
    // short of 16, and not to chance.
    EXPECT_FALSE(kill(99));
    LevelManager::idBossEndless = 8;
    EXPECT_TRUE(kill(99));
}
