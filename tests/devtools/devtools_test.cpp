#include <gmock/gmock.h>

#include "devtools/boss_tuning/zel_boss_edit_boss_info.h"
#include "devtools/boss_tuning/zel_boss_edit_module_info.h"
#include "devtools/overlay/debug_boss_levels.h"
#include "devtools/overlay/zel_debug_hotkey.h"
#include "devtools/setup/zel_debug_setup.h"
#include "engine/ui/input.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct SpeedCase {
    float share;
    float speed;
};

TEST(ZelDebugHotkeyTest, SpeedSliderRunsSlowInItsLowerHalfAndFastInItsUpper) {
    constexpr float TOP = 10;
    for (const SpeedCase& each : {SpeedCase{0, 0}, SpeedCase{0.25f, 0.5f}, SpeedCase{0.5f, 1},
                                  SpeedCase{0.75f, 5.5f}, SpeedCase{1, 10}}) {
        EXPECT_FLOAT_EQ(ZelDebugHotkey::SpeedAt(each.share, TOP), each.speed) << each.share;
        EXPECT_FLOAT_EQ(ZelDebugHotkey::ShareOf(each.speed, TOP), each.share) << each.speed;
    }
}

TEST(ZelDebugSetupTest, ShipListTakesSpacesButOnlyTheTenShips) {
    EXPECT_THAT(ZelDebugSetup::ParseShipList("1, 4,5").value(), ElementsAre(1, 4, 5));
    for (const char* bad : {"", "1,,2", "0", "11", "1;2", "two"}) {
        EXPECT_FALSE(ZelDebugSetup::ParseShipList(bad)) << bad;
    }
}

TEST(ZelBossEditTest, NamesAndLimits) {
    EXPECT_EQ(ModuleDisplayName("WingLeftflash"), "WINGLEFT");
    EXPECT_EQ(ModuleDisplayName("flashclawflash"), "CLAW");
    // Four modules: each may take 0.97. A pair may take half of what the others leave, not all.
    EXPECT_FLOAT_EQ(PairedShareLimit(0.97f, 0, 0.01f, 0), 0.97f);
    EXPECT_FLOAT_EQ(PairedShareLimit(0.97f, 0, 0.01f, 1), 0.49f);
}

TEST(DebugBossLevelsTest, BorrowModularBossesAndNoOtherLevel) {
    EXPECT_TRUE(DebugBossLevels::Contains(20181103));
    EXPECT_EQ(DebugBossLevels::CampaignLevelOf(20181001), 12);
    EXPECT_FALSE(DebugBossLevels::Contains(12));
    EXPECT_EQ(DebugBossLevels::CampaignLevelOf(12), 0);
}

TEST(InputKeyTest, ReleaseIsSeenInItsOwnStep) {
    Input::InjectKey(Key::Space, true);
    Input::Dispatch();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Space));
    EXPECT_TRUE(Input::IsKeyHeld(Key::Space));
    EXPECT_FALSE(Input::WasKeyReleased(Key::Space));
    Input::InjectKey(Key::Space, false);
    Input::Dispatch();
    EXPECT_TRUE(Input::WasKeyReleased(Key::Space));
    EXPECT_FALSE(Input::IsKeyHeld(Key::Space));
    Input::Dispatch();
    EXPECT_FALSE(Input::WasKeyReleased(Key::Space));
}

class DevtoolsGameTest : public GameTest {};

TEST_F(DevtoolsGameTest, WrittenEnemyTablePlaysInPlaceOfTheBuiltInOne) {
    Run("start\nopen WaveWriterTest\nwait 1\nkey space");
    const std::string enemies = Run("battle campaign 1\npilot ghost\nwait 6\nobjects Ebull");
    EXPECT_THAT(enemies, HasSubstr("hp=12"));
    EXPECT_THAT(enemies, Not(HasSubstr("hp=2\n")));
}

TEST_F(DevtoolsGameTest, StoneTableIsWrittenWithDelaysFromHeightAndSpeed) {
    Run("start\nopen WaveWriterTest\nwait 1");
    EXPECT_THAT(Run("texts"), HasSubstr("Wrote DataRockWave/Level10-5 with 6 stones"));
}

TEST_F(DevtoolsGameTest, StoredBossIndexOutOfRangeFallsBackToTheFirst) {
    Run("set lvBossToLoad 40\nset firstTutorialPass 1\nstart\nopen DebugSetup\nwait 1\ntap "
        "btnDebug");
    // The menu part shows on the home screen.
    Run("tap btnStart\nuntil scene Home\nwait 1");
    EXPECT_THAT(Run("texts"), HasSubstr("20181001"));
}

}  // namespace
