/*
 * Checks the developer aids: the speed slider's curve, the boss level list, the writer of wave
 * tables and the debug overlay that persists between battles. The first tests call plain static
 * functions and need no running game. Those on DevtoolsGameTest drive a whole game with text
 * scripts, then read the result from script output, from stored settings or from live singletons.
 * Script order matters there: settings are stored before "start", and the overlay's instance is
 * used after DebugSetup has been opened.
 */
#include <gmock/gmock.h>

#include "battle/flow/game_manager.h"
#include "devtools/boss_tuning/zel_boss_edit_boss_info.h"
#include "devtools/boss_tuning/zel_boss_edit_module_info.h"
#include "devtools/overlay/debug_boss_levels.h"
#include "devtools/overlay/zel_debug_hotkey.h"
#include "devtools/setup/zel_debug_setup.h"
#include "devtools/wave_writers/wave_table_writer.h"
#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"
#include "engine/platform/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "engine/ui/slider.h"
#include "player/ship/player_controller.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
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
    // The curve has two straight pieces that meet at share 0.5, speed 1. With a top of 10, share
    // 0.25 gives 0.25 / 0.5 = 0.5, and share 0.75 gives 1 + 0.5 * (10 - 1) = 5.5. ShareOf must
    // stay the exact inverse, so each pair is checked both ways.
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
    // The word "flash" is dropped wherever it stands, at the front as well as at the end, and the
    // rest is put in capitals.
    EXPECT_EQ(ModuleDisplayName("WingLeftflash"), "WINGLEFT");
    EXPECT_EQ(ModuleDisplayName("flashclawflash"), "CLAW");
    // Four modules: each may take 0.97. A pair may take half of what the others leave, not all.
    EXPECT_FLOAT_EQ(PairedShareLimit(0.97f, 0, 0.01f, 0), 0.97f);
    EXPECT_FLOAT_EQ(PairedShareLimit(0.97f, 0, 0.01f, 1), 0.49f);
}

TEST(DebugBossLevelsTest, BorrowModularBossesAndNoOtherLevel) {
    EXPECT_TRUE(DebugBossLevels::Contains(20181103));
    // A debug boss has a long number of its own and borrows a campaign level: 20181001 stands on
    // level 12. The borrowed level is not itself in the list, and asking for it gives 0, meaning
    // none.
    EXPECT_EQ(DebugBossLevels::CampaignLevelOf(20181001), 12);
    EXPECT_FALSE(DebugBossLevels::Contains(12));
    EXPECT_EQ(DebugBossLevels::CampaignLevelOf(12), 0);
}

TEST(InputKeyTest, ReleaseIsSeenInItsOwnStep) {
    // An injected key counts from the next Dispatch. Pressed and released are edges that last for
    // one dispatch, while held is a state; the last Dispatch here injects nothing and so must
    // clear the released edge.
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
    // The line break in the pattern ends the number, so hit points such as 20 would not be
    // mistaken for the built-in 2.
    EXPECT_THAT(enemies, Not(HasSubstr("hp=2\n")));
}

TEST_F(DevtoolsGameTest, WaveTablesHoldEachChildInOrderUnderTheReadersKeys) {
    Start();
    SceneObject& wave = Scenes::Top().AddChild("W5");
    wave.SetActive(false);
    for (int index = 0; index < 3; ++index) {
        wave.AddChild("enemy").Add<Enemy>().hp = static_cast<float>(10 + index);
    }
    // This child carries no Enemy, so it must yield no row: four children, three rows.
    wave.AddChild("decoration");
    const Json enemies = WaveTableWriter::EnemyTable(wave);
    ASSERT_EQ(enemies.size(), 3U);
    for (const Json& row : enemies) {
        // The first and last keys are checked as well as the number of fields, because the order
        // of the keys is part of the format. A JSON type that sorted its keys would fail here.
        EXPECT_EQ(row.size(), 13U);
        EXPECT_EQ(row.begin().key(), "Hp");
        EXPECT_EQ(std::prev(row.end()).key(), "isFrozenAttack");
    }
    EXPECT_EQ(enemies[2]["Hp"], 12.0);
    EXPECT_THAT(WaveTableWriter::PathOf(WaveTableWriter::ENEMY_FOLDER, "W5"),
                testing::EndsWith("/DataEnemy/W5.json"));

    SceneObject& field = Scenes::Top().AddChild("S1");
    field.SetActive(false);
    Stone& stone = field.AddChild("stone", {-1.5f, 10}).Add<Stone>();
    stone.speed = 2;
    stone.percentBonus = 14;
    const Json stones = WaveTableWriter::StoneTable(field).value();
    ASSERT_EQ(stones.size(), 1U);
    EXPECT_EQ(stones[0].size(), 8U);
    EXPECT_EQ(stones[0].begin().key(), "x");
    EXPECT_EQ(stones[0]["x"], -1.5);
    EXPECT_EQ(stones[0]["delayTime"], 1.0);
    EXPECT_EQ(stones[0]["type"], 2);
    // A stone that does not fall has no delay: nothing is written.
    field.AddChild("still").Add<Stone>();
    // One stone without speed refuses the whole table, although the first stone alone gave a valid
    // row above. The log names the culprit.
    EXPECT_FALSE(WaveTableWriter::StoneTable(field));
    EXPECT_TRUE(WasLogged("the stone still has no speed"));
}

TEST_F(DevtoolsGameTest, StoneTableIsWrittenWithDelaysFromHeightAndSpeed) {
    Run("start\nopen WaveWriterTest\nwait 1");
    EXPECT_THAT(Run("texts"), HasSubstr("Wrote DataRockWave/Level10-5 with 6 stones"));
}

TEST_F(DevtoolsGameTest, StoredBossIndexOutOfRangeFallsBackToTheFirst) {
    // The bad index is stored before the game starts, so that the overlay meets it when it first
    // reads its settings.
    Run("set lvBossToLoad 40\nset firstTutorialPass 1\nstart\nopen DebugSetup\nwait 1\ntap "
        "btnDebug");
    // The menu part shows on the home screen.
    Run("tap btnStart\nuntil scene Home\nwait 1");
    EXPECT_THAT(Run("texts"), HasSubstr("20181001"));
}

TEST_F(DevtoolsGameTest, WithNoBossChosenTheShownOnePlaysAndABombClearsAWaveWithoutOne) {
    Run("set firstTutorialPass 1\nstart\nopen DebugSetup\nwait 1");
    ZelDebugHotkey& overlay = *ZelDebugHotkey::instance;
    // Nothing has been picked on the overlay, so the boss it shows is loaded: the first in the
    // list, at difficulty 1.
    overlay.LoadBossLevel();
    Run("until scene BossCampaign\nuntil state Playing");
    EXPECT_EQ(GameManager::levelScene, 20181001);
    EXPECT_EQ(GameManager::difficultLevelBoss, 1);

    // An ordinary wave has no modular boss to end.
    Run("battle campaign 1\nwait 6");
    // The wave must have enemies on screen before the bomb falls; otherwise the last check would
    // pass on an empty screen.
    ASSERT_THAT(Run("objects Ebull"), HasSubstr("hp="));
    overlay.DropBomb();
    overlay.KillBoss();
    EXPECT_THAT(Run("wait 0.1\nobjects Ebull"), Not(HasSubstr("hp=")));
}

TEST_F(DevtoolsGameTest, QuickPlayTestHandsTheFlowAFixedMatchAndFollowsItsEvents) {
    // The upgrade screen stands in for the waiting room that the flow's event asks for.
    Run("start\nopen PvPQuickPlayTest\nuntil scene Upgrade");
    const PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
    EXPECT_THAT(config.roomFilters, ElementsAre(4));
    EXPECT_EQ(config.maxPlayer, 2);
    EXPECT_EQ(config.bet, 100);
    EXPECT_EQ(config.betType, BetType::Crystal);
    EXPECT_TRUE(PvPGameFlowHandler::Instance().isWaitingRoomLoadDoneForQuickPlay);
}

TEST_F(DevtoolsGameTest, EachBattleStartsWithTheStoredGunAndBulletLevel) {
    Run("set firstTutorialPass 1\nstart\nopen DebugSetup\nbattle boss 12 2\nwait 1");
    ZelDebugHotkey& overlay = *ZelDebugHotkey::instance;
    // The gun slider counts from one and the stored type from zero, so 3 becomes type 2. The
    // bullet level is taken as it stands. Moving a slider acts on the ship in flight at once.
    overlay.sliderGunType->SetValue(3);
    overlay.sliderBulletLevel->SetValue(4);
    EXPECT_EQ(PlayerController::Instance()->typeBull, 2);
    EXPECT_EQ(Run("get cheatGunType"), "2");
    // The overlay lives on into the next battle, its sliders where they were, whichever ship the
    // player flies there.
    Run("battle boss 24 1 ship=1\nwait 1");
    EXPECT_EQ(PlayerController::Instance()->typeBull, 2);
    EXPECT_EQ(PlayerController::Instance()->levelBull, 4);
    // Gun types past super mode are not guns, nor is one stored past it.
    overlay.OnSetGunType(13);
    EXPECT_EQ(Run("get cheatGunType"), "2");
    // A stored type out of range is passed over when the battle starts and the ship keeps type 0,
    // but the stored value is left as it was.
    Run("set cheatGunType 40\nbattle boss 24 1 ship=1\nwait 1");
    EXPECT_EQ(PlayerController::Instance()->typeBull, 0);
    EXPECT_EQ(Run("get cheatGunType"), "40");
}

}  // namespace
