/*
 * Writes small wave, enemy, path and stone tables into the fixture's data folder and checks how
 * they are read, refused and played. The first tests load tables or build templates directly and
 * look at the values and error messages. The others start a battle and follow its wave counter
 * while enemies, stones or a placed object come and go. Waves without a file are filled by the
 * fixture's markers, which is how a level gets past the one wave under test.
 */
#include <gmock/gmock.h>

#include "battle/hud/ui_gameplay.h"
#include "battle/staged_battle.h"
#include "battle/waves/spawn_enemy.h"
#include "battle/waves/spawn_rock.h"
#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The extras go in after the last key, so they must begin with a comma. Doubled braces are literal
// ones to fmt.
std::string EnemyRow(std::string_view extras = "") {
    return fmt::format(R"({{"Hp": "500", "point": 1, "isDrop": "TRUE", "percentDrop": 0,
        "isFire": false, "isLoop": false, "timeLoop": 1, "delayStartFire": 0, "speedBullet": 20,
        "typeEnemy": 2{}}})",
                       extras);
}

// A straight flight from (3, 7) to (3, 5); totalPaths agrees with the two points at the end.
constexpr std::string_view PATH_ROW = R"({"isCuver": false, "loopPath": false, "delayTimeStart": 0,
    "durationMove": 1, "hitToFly": false, "durationHit": 0, "jumpToChar": false, "delayJump": 0,
    "moveToChar": false, "durationMoveToChar": 0, "newType": false, "totalPaths": 2,
    "x0": 3, "y0": 7, "x1": 3, "y1": 5})";

std::string StoneRow(float delay) {
    return fmt::format(R"({{"x": 3, "isDrop": true, "point": 1, "type": 2, "percentDrop": 10,
        "hp": 50, "speed": 0.1, "delayTime": {}}})",
                       delay);
}

}  // namespace

using Waves = StagedBattle;

TEST_F(Waves, ARowsKeyCountDecidesItsExtrasAndErrorsNameTheirPlace) {
    constexpr std::string_view SHIELD = R"(, "isShield": true, "timeDelayShield": 3)";
    constexpr std::string_view FROST = R"(, "isFrozenAttack": true)";
    // A plain row has 10 keys. The shield makes it 12, the frozen attack 11 and both together 13.
    // The first two counts switch on their extras, while 13 is read as having neither. The fourth
    // row is broken on purpose.
    WriteData("DataEnemy/t",
              fmt::format(R"([{}, {}, {}, {{"Hp": 1.5}}])", EnemyRow(SHIELD), EnemyRow(FROST),
                          EnemyRow(fmt::format("{}{}", SHIELD, FROST))));
    // Loading succeeds despite the broken row, because a row is checked when it is asked for.
    const WaveTable table = SpawnEnemy::loadData("t");
    EXPECT_EQ(table.EnemyAt(0).hp, 500);
    // The row says 20, so the speed is converted while reading and not copied.
    EXPECT_EQ(table.EnemyAt(0).speedBullet, 13);
    EXPECT_TRUE(table.EnemyAt(0).isShield);
    EXPECT_TRUE(table.EnemyAt(1).isFrozenAttack);
    EXPECT_FALSE(table.EnemyAt(2).isShield || table.EnemyAt(2).isFrozenAttack);

    const auto complains = [](const char* text) {
        return testing::ThrowsMessage<WaveTableError>(HasSubstr(text));
    };
    // Rows are counted from 0 in the messages too, so row 3 is the fourth.
    EXPECT_THAT([&] { table.EnemyAt(3); }, complains(R"(DataEnemy/t, row 3: "Hp" is not a whole)"));
    EXPECT_THAT([&] { table.FlightAt(0); }, complains(R"("isCuver" is missing)"));
    EXPECT_THAT([&] { table.EnemyAt(4); }, complains("no such row"));
    EXPECT_THAT([] { SpawnRock::loadData("gone").RowCount(); }, complains("DataRockWave/gone"));
}

TEST_F(Waves, ContainersThatCouldStallOrAreMisspeltAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"placed": [{"template": "Bonus"}]})", "nothing would ever end"},
        {R"({"enemies": {"table": "t", "hpbonus": 1}})", R"("hpbonus" is unknown)"},
        {R"({"enemies": {"table": "t"}, "stones": {"table": "t"}})", "exclude each other"},
        {R"({"placed": [{"template": "Nothing", "endsWave": true}]})", "cannot be built"},
    };
    // Every case overwrites the same file. ElementsAre asks for exactly one fault each, so a case
    // may neither pass silently nor complain twice.
    for (const auto& [json, complaint] : cases) {
        WriteData("waves/Broken", json);
        EXPECT_EQ(Templates::Build("Broken"), nullptr);
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(Waves, AnEnemyWaveEndsWithItsLastEnemy) {
    WriteLevel(1, 2);
    WriteData("waves/Level1-1", R"({"enemies": {"table": "t", "hpBonus": 7}})");
    WriteData("DataEnemy/t", fmt::format("[{0}, {0}]", EnemyRow()));
    WriteData("DataEnemy/Paths/t", fmt::format("[{0}, {0}]", PATH_ROW));
    Run("start\nbattle campaign 1\nuntil text 1/2\nwait 4");
    const std::vector<Enemy*> enemies = Scenes::FindAll<Enemy>();
    ASSERT_EQ(enemies.size(), 2);
    // The row's 500 plus the wave's bonus of 7. The 1,000 damage below is therefore enough to
    // destroy an enemy in one go.
    EXPECT_EQ(enemies[0]->hp, 507);

    enemies[0]->TakeDamageByLazer(1000, 0);
    // One enemy is left, so even after five seconds the counter must not move.
    Run("wait 5\nexpect wave 1");
    enemies[1]->TakeDamageByLazer(1000, 0);
    Run("until text 2/2 2");
}

TEST_F(Waves, StonesThatFellDueDuringAReviveOfferKeepTheirSpacing) {
    WriteLevel(1, 2);
    WriteData("waves/Level1-1", R"({"stones": {"table": "t"}})");
    WriteData("DataRockWave/t", fmt::format("[{}, {}]", StoneRow(3), StoneRow(5)));
    // The offer stays open for 20 seconds, longer than the delays of 3 and 5 seconds of both
    // stones.
    Run("start\nbattle campaign 1\nuntil text 1/2\nwait 3\ndie\nwait 20");
    UIGameplay::instance->HideSaveMe();
    Battle().Relife();
    const auto stonesAfter = [](double seconds) {
        Wait(seconds);
        return Scenes::FindAll<Stone>().size();
    };
    // The calls add up to 3.5, 4.5 and 6.5 seconds after the revive. The stones arrive one by one,
    // about two seconds apart as in the table, and not together because both were overdue.
    EXPECT_EQ(stonesAfter(3.5), 0);
    EXPECT_EQ(stonesAfter(1), 1);
    EXPECT_EQ(stonesAfter(2), 2);
    EXPECT_EQ(Scenes::FindFirst<Stone>()->percentBonus, 16);
    Run("wait 6\nexpect wave 1\nuntil wave 2 2.5");
}

TEST_F(Waves, APlacedGoalComesInLateAndEndsItsWave) {
    // The fixture's markers answer to names with a hyphen, so this template has to be registered
    // here.
    Templates::Register("Buoy", [](SceneObject&) {});
    WriteLevel(1, 1);
    WriteData(
        "waves/Level1-1",
        R"({"placed": [{"template": "Buoy", "x": 2, "y": 3, "delay": 4, "endsWave": true}]})");
    Run("start\nbattle campaign 1\nuntil text 1/1\nwait 5.5");
    // The delay is 4 seconds, yet nothing is there after 5.5; the object appears within the
    // following second.
    EXPECT_EQ(Scenes::Find("Buoy"), nullptr);
    Run("wait 1\nexpect state Playing");
    ASSERT_NE(Scenes::Find("Buoy"), nullptr);
    EXPECT_EQ(Scenes::Find("Buoy")->Position(), Vector2(2, 3));
    Scenes::Find("Buoy")->Destroy();
    Run("until state WaitWin 1");
}

TEST_F(Waves, AManagerAskedForInABossBattleStaysIdle) {
    Run("start\nbattle boss 8");
    GameManager::difficultLevelCampaign = 1;
    // Asking for the instance is the whole action: it must not start loading waves in a battle
    // that has none.
    LevelManager::Instance();
    Run("wait 1\nexpect no text Loading\nwait 10\nexpect state Playing");
}

TEST_F(Waves, AWaveThatIsMissingOrUnreadableCountsAsClearedAndTheLevelGoesOn) {
    Run("start");
    // Missing, no JSON, and a field of the wrong kind.
    const std::optional<std::string> waves[] = {std::nullopt, R"({"enemies": )",
                                                R"({"enemies": {"table": 7}})"};
    // The missing wave has to come first: the later rounds write Level1-2 and nothing deletes it,
    // so it would no longer be missing.
    for (const std::optional<std::string>& wave : waves) {
        const bool unreadable = wave.has_value();
        WriteLevel(1, 3);
        if (unreadable) {
            WriteData("waves/Level1-2", *wave);
        } else {
            // Without this entry the fixture would supply a marker for the absent wave, and it
            // would be played like the others.
            Missing().insert("Level1-2");
        }
        Run("battle campaign 1");
        // Clears the first wave alone. The counter must then reach 3/3 with no help, as the second
        // wave counts as cleared.
        ClearWaves(1);
        Run("until text 3/3 5");
        ClearWaves(1);
        Run("until state Win 10");
        EXPECT_TRUE(WasLogged("The wave Level1-2 cannot be played")) << unreadable;
        Run("open Home");
    }
}
