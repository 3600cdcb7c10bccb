/*
 * Plays the world-boss mode through script commands and checks what it leaves in the stored
 * profile, the held turns, the chests and the sound. A test starts a profile with StartWith, then
 * writes turns, due time or lucky user straight into shared static state, and only then opens the
 * lobby or a battle, which acts on that state. The loops that depend on turns and due time set
 * both afresh for each case, because static state outlives a case.
 */
#include <algorithm>
#include <string>

#include "battle/battle_screen_test.h"
#include "battle/flow/hostile_sounds.h"
#include "battle/world_boss/world_boss_config.h"
#include "battle/world_boss/world_boss_turns.h"
#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/state/game_state.h"
#include "engine/audio/audio.h"

namespace {

class WorldBossTest : public BattleScreenTest {
protected:
    void OpenLobby() { Run("worldboss 1 500000 900000\nopen BossWorldLoopy\nwait 0.5"); }

    static void SetDueIn(double minutes) {
        WorldBossTurns::SetNextDue(WorldBossTurns::Now().AddMinutes(minutes));
    }

    static double MinutesUntilDue() {
        return (WorldBossTurns::NextDue() - WorldBossTurns::Now()).TotalMinutes();
    }

    /// How loud the boss's roar was heard at its loudest over the next seconds.
    float LoudestRoarOver(int seconds) {
        float loudest = 0;
        for (int step = 0; step < seconds * 10; ++step) {
            Run("wait 0.1");
            loudest = std::max(loudest, Audio::Gain(GAMESTATE::SOUND_TRANSFORM10));
        }
        return loudest;
    }
};

TEST_F(WorldBossTest, AnAbsenceEarnsTurnsUpToTheLimit) {
    struct Case {
        int minutesLate;
        int turns;
    };
    StartWith("set Level 20");
    // A turn comes at the due time and another every 30 minutes after it, up to three. At 45
    // minutes late that gives turns at 0 and 30, so two are held and the next is 60 - 45 = 15
    // minutes away; 130 minutes would give five but stops at three.
    for (const auto [minutesLate, turns] : {Case{1, 1}, {45, 2}, {130, 3}, {9000, 3}}) {
        Run("open Home");
        WorldBossTurns::SetHeld(0);
        SetDueIn(-minutesLate);
        GAMESTATE::isFirstTimeStart = true;
        GAMESTATE::isMaxTurnInBossWorld = false;
        OpenLobby();
        EXPECT_EQ(WorldBossTurns::Held(), turns) << minutesLate;
        if (turns < 3) {
            EXPECT_NEAR(MinutesUntilDue(), 30 * turns - minutesLate, 0.1);
        }
    }
}

TEST_F(WorldBossTest, PlayingNowCostsTheMinutesLeft) {
    StartWith("set Level 20\nset TotalTurnPlayBossMode 0\nset Gold 11999");
    SetDueIn(12.5);
    OpenLobby();
    Run("expect layout");
    // With about 12.5 minutes left the price is 12 whole minutes at 1000 gold, one more than the
    // 11999 held, so a dialog comes up instead. After 61 seconds 11 whole minutes remain, and
    // 11999 - 11000 leaves 999.
    Tap("playNow");
    Run("expect popup DialogConfirm\nback\nwait 61");
    Tap("playNow");
    EXPECT_EQ(Run("scene"), "BossWorldPlay");
    EXPECT_EQ(Stored("Gold"), 999);
    EXPECT_EQ(WorldBossTurns::Held(), 0);
    EXPECT_NEAR(MinutesUntilDue(), 30, 0.1);
}

TEST_F(WorldBossTest, TiersAreClaimedInOrderUntilTheLast) {
    StartWith("set Level 20\nset DamgeInBosWolrd 400000.0\nset Gold 0\nset TotalCrystal 0");
    OpenLobby();
    for (int tier = 1; tier <= 10; ++tier) {
        Tap("claim");
    }
    EXPECT_FALSE(CanTap("claim"));
    EXPECT_EQ(Stored("Gold"), 11000);
    EXPECT_EQ(Stored("TotalCrystal"), 3);
    EXPECT_EQ(ItemManager::GetNormalChest(), 3);
    EXPECT_EQ(ItemManager::GetEpicChest(), 3);
}

TEST_F(WorldBossTest, AKillKeepsItsDamageWhateverTheBackKeyDoes) {
    StartWith("set Level 20\nset DamgeInBosWolrd 100.0");
    Run("online\nbattle worldboss 1\noutcome win");
    // The 100 stored beforehand and these 5000 make the 5100 expected below, where the check is a
    // lower bound.
    ItemManager::totalDameInTurn = 5000;
    while (Run("scene") == "BossWorldPlay") {
        Run("back");
    }
    EXPECT_GE(WorldBossProgress::DAMAGE.Get(), 5100);
    EXPECT_EQ(Run("scene"), "BossWorldLoopy");
}

TEST_F(WorldBossTest, ALossRestartsTheClockOnlyFromAFullStock) {
    StartWith("set Level 20");
    // With two turns held a loss sets a fresh 30 minutes, while with one the 7 minutes already
    // running stay.
    for (const auto& [left, minutes] : {std::pair{2, 30}, {1, 7}}) {
        WorldBossTurns::SetHeld(left);
        SetDueIn(7);
        Enter("worldboss 1");
        Die();
        EXPECT_NEAR(MinutesUntilDue(), minutes, 0.1);
    }
    Run("offline\nwait 0.5\ntap Home\nuntil scene Home");
    EXPECT_FALSE(GAMESTATE::isBossWorld);
}

TEST_F(WorldBossTest, TheBossRoarsOnBehindEitherResultButFaintly) {
    StartWith("set Level 20");
    for (const char* end : {"death", "timeout"}) {
        Enter("worldboss 1");
        Run("pilot ghost");
        EXPECT_EQ(LoudestRoarOver(6), 1) << end;
        // The ship takes two seconds to leave when the time is up.
        Run(std::string("outcome ") + end + "\nwait 4");
        const float behind = LoudestRoarOver(6);
        // Above zero shows that the roar still plays, and the upper bound that it is held down.
        EXPECT_GT(behind, 0) << end;
        EXPECT_LE(behind, HostileSounds::HELD_VOLUME) << end;
    }
}

TEST_F(WorldBossTest, ALuckyPlayerIsAnnouncedOrRewardedOnce) {
    StartWith("set Level 20");
    GAMESTATE::user_id = "me";
    // The markup in the name has to appear as typed, not be taken as formatting.
    GAMESTATE::bossWorld.luckyUser = R"({"id": "her", "name": "<b>Vega"})";
    OpenLobby();
    Run("expect text \"<b>Vega is\"\nexpect layout");
    OpenLobby();
    Run("expect no text Vega");

    GAMESTATE::bossWorld.luckyUser = R"({"id": "me", "name": "Me"})";
    OpenLobby();
    Run("expect layout");
    OpenLobby();
    EXPECT_EQ(ItemManager::GetPiece(), 1);

    // The record is cut off before its closing brace; opening the lobby merely has to survive it.
    GAMESTATE::bossWorld.luckyUser = R"({"id": 7)";
    OpenLobby();
}

}  // namespace
