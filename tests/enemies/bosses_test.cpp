/*
 * Tests bosses built from JSON files: that each file loads, that broken ones are refused with a
 * useful message, and that modules, phases, weapons and movement behave in play. A test usually
 * takes a boss's file, edits the parsed copy, spawns it and steps the game until a state or object
 * appears. Modular bosses split their health among modules, whereas a plain boss takes damage as a
 * whole. Many checks rest on timing, so a change to a boss's clips or waits can break them without
 * a fault in the code.
 */
#include <algorithm>
#include <set>

#include "battle/flow/game_manager.h"
#include "enemies/bosses/boss_loader.h"
#include "enemies/bosses/plain_boss.h"
#include "enemies/modular/parts/escorts.h"
#include "enemies/modular/zel_boss_controller.h"
#include "enemies/modular/zel_boss_move.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/platform/assets.h"
#include "engine/platform/json.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "rewards/achievements/achiverment_manager.h"
#include "support/game_test.h"

namespace {

class BossTest : public GameTest {
protected:
    BossTest() { GameManager::state = GameManager::State::Playing; }

    // Each call parses the file afresh, so a test may edit its copy without touching the next
    // one's.
    static Json FileOf(const std::string& name) {
        return Json::parse(*Assets::ReadText("bosses/" + name + ".json"));
    }

    // The boss is built under an inactive container, so nothing in it starts before it is whole.
    // Switching the container on then starts it all together, and two steps let it settle.
    Enemy& Spawn(const std::string& name, const Json& file, int difficulty = 1) {
        container = Scenes::Top().AddInactiveChild("container");
        Enemy& boss = AddBoss(*container, name, file, difficulty);
        container->SetActive(true);
        Step(2);
        return boss;
    }

    // The cast is unchecked, so the file must describe a modular boss; a plain one such as boss01
    // would not do.
    ZelBossController& SpawnCrab(const Json& file = FileOf("boss03")) {
        return static_cast<ZelBossController&>(Spawn("boss03", file));
    }

    /// The states entered in that time.
    static std::set<std::string> Watch(const Enemy& boss, int seconds) {
        std::set<std::string> seen;
        // Counts 60 steps to a second and takes the clip once after each step. The boss must
        // outlive the watch, as it is asked for its clip every time.
        for (int step = 0; step < seconds * 60; ++step) {
            Step();
            seen.insert(boss.mAnimatior->CurrentClip()->name);
        }
        return seen;
    }

    // Reads as empty once the object is destroyed, which is how tests see that a dead boss has
    // been cleared away.
    Ref<SceneObject> container;
};

TEST_F(BossTest, EveryFileLoadsAndIsTougherAtEachDifficulty) {
    // Without this an empty list of names would pass the loop below untested.
    ASSERT_FALSE(BossNames().empty());
    for (const std::string& name : BossNames()) {
        float easier = 0;
        for (int difficulty = 1; difficulty <= 3; ++difficulty) {
            const float hp = AddBoss(Scenes::Top().AddInactiveChild("c"), name, difficulty).hp;
            EXPECT_GT(hp, easier) << name;
            easier = hp;
        }
    }
}

TEST_F(BossTest, EveryBossRestsClearOfTheHeadsUpDisplay) {
    constexpr float HEADS_UP_HEIGHT = 1.3f;
    constexpr float ENTRY_SECONDS = 4;
    for (const std::string name : {"boss06", "boss22", "boss35"}) {
        const Enemy& boss = Spawn(name, FileOf(name));
        Step(static_cast<int>(ENTRY_SECONDS * 60));
        float top = -100;
        for (const SpriteRenderer* picture : boss.Object().GetAllInChildren<SpriteRenderer>()) {
            // Additive pictures are skipped, so they cannot raise the measured top. It starts far
            // below the view, so that the first solid picture replaces it.
            top = picture->additive ? top : std::max(top, picture->WorldBounds().max.y);
        }
        EXPECT_LE(top, Camera::View().max.y - HEADS_UP_HEIGHT + 0.3f) << name;
        // The boss must go before the next is spawned, or two would share the scene.
        container->DestroyNow();
    }
}

TEST_F(BossTest, RefusesWhatCouldStallALevelNamingFileAndField) {
    // Each case changes one place in a valid file: where, as a JSON pointer, the new value as JSON
    // text, and a piece of the message expected.
    const struct {
        const char* pointer;
        const char* value;
        const char* complaint;
    } cases[] = {
        {"/move", "{}", "move.start: is missing"},
        {"/move/start", "[0, 9]", "move.start: is out of"},
        {"/move/waypoints", "[[0, 3]]", "waypoints: needs at least two"},
        {"/weapons/0", R"({"name": "turret"})", "weapons[0].shot: is missing"},
        {"/weapons/0/every", "0", "weapons[0].every"},
        {"/weapons/1/name", R"("turret")", "weapons[1].name: is used twice"},
        {"/parts/1/parent", R"("claw")", "parent: must name another part"},
        {"/parts/0/colour", "1", "parts[0].colour: is not a known field"},
        {"/parts/5/parent", R"("claw")", "modules.turret: rides on a part"},
        {"/phases/0/modules/claw", "0.5", "shares add up to 1.140"},
        {"/phases/0/modules/legs", "0.1", "modules.legs: has no shape"},
        {"/phases/1/critical", "[]", "phases[1].critical"},
        {"/phases/0/attacks/0/signal", "0", "attacks[0].signal"},
        {"/phases/0/attacks/0/events", R"([[9, "OnUseBeam", 0]])", "attacks[0].events"},
        {"/phases/0/always", R"("cutter")", "always: a beam needs a warning"},
        {"/clips", R"([{"name": "P0_S1", "time": 1}])", "P0_S1 never raises OnShotTypeEnd"},
        {"/clips", R"([{"name": "P1_Jump", "time": 1, "events": [[0, "OnJump", 1]]}])",
         "turns OnJump on but not off"},
    };
    for (const auto& each : cases) {
        Json file = FileOf("boss03");
        // Writing through the pointer also creates a key that was not there, which is how the
        // unknown field "colour" gets in.
        file[Json::json_pointer(each.pointer)] = Json::parse(each.value);
        std::string said;
        try {
            SpawnCrab(file);
        } catch (const std::invalid_argument& refusal) {
            said = refusal.what();
        }
        // If the file is accepted, the text stays empty and this check fails.
        EXPECT_TRUE(said.starts_with("bosses/boss03.json")) << each.pointer << said;
        EXPECT_NE(said.find(each.complaint), std::string::npos) << said;
    }
}

TEST_F(BossTest, ModulesShareHealthRefundOverkillAndChangePhase) {
    ZelBossController& boss = SpawnCrab();
    const float full = boss.maxHp;
    ZelBaseModule& claw = *boss.phase0Objs[0];
    EXPECT_NEAR(claw.hp, full * 0.18f, 0.01f);
    claw.dmgRecvMult = 0.5f;
    // At a multiplier of 0.5 the hit of 100 costs the boss 50. The huge hit that follows may take
    // no more than the claw's own 18 percent, so the boss is left with 82 percent and not dead.
    claw.TakeDame(100);
    EXPECT_NEAR(boss.hp, full - 50, 0.01f);
    claw.TakeDame(100000);
    Step(2);
    EXPECT_NEAR(boss.hp, full * 0.82f, 0.1f);

    EXPECT_FALSE(boss.phase1Objs[0]->Object().IsActiveSelf());
    boss.phase0Objs[1]->dmgRecvMult = 0.1f;
    // Ending the phase must ignore the multiplier of 0.1 set above. The modules of phase 0
    // together hold 56 percent, so 44 remain.
    boss.KillCurrentPhase();
    EXPECT_EQ(boss.currentPhase, 1);
    EXPECT_NEAR(boss.hp, full * 0.44f, 0.1f);
    EXPECT_TRUE(Watch(boss, 30).contains("P1_S3"));
}

TEST_F(BossTest, AnAttackEndsWithTheLastPartThatFiresIt) {
    ZelBossController& boss = SpawnCrab();
    // With the first module dead, the second alone keeps the beam attack going. Killing it in
    // mid-attack must end the attack through its closing state, and for the next 30 seconds the
    // boss may use nothing but attacks that still have a part to fire them.
    boss.phase0Objs[0]->Kill();
    ASSERT_TRUE(StepUntil([&] { return boss.anim->IsIn("P0_S2"); }, 40));
    Wait(1.5);
    EXPECT_TRUE(boss.isUsingBeam);
    boss.phase0Objs[1]->Kill();
    EXPECT_EQ(Watch(boss, 30), (std::set<std::string>{"P0_S2_Out", "P0_S0_Pre", "P0_S0", "P0_S3"}));
    EXPECT_FALSE(boss.isUsingBeam);
}

TEST_F(BossTest, TwoCriticalModulesKillTheBossOnceAndItsWreckClearsUp) {
    Json file = FileOf("boss03");
    file["phases"][0]["critical"] = "claw";
    ZelBossController& boss = SpawnCrab(file);
    // The tally is static and may already hold kills, so the change is compared and not the total.
    const int kills = AchivermentManager::timesKillboss;
    boss.phase0Objs[0]->Kill();
    Wait(4.2);
    EXPECT_EQ(AchivermentManager::timesKillboss, kills + 1);
    EXPECT_FALSE(container);
    EXPECT_FALSE(Scenes::Find("hull"));
}

TEST_F(BossTest, HealersComeBackWholeMendTheLivingAndDieWithTheirHangar) {
    Json file = FileOf("boss03");
    file["weapons"].push_back({{"name", "aid"}, {"kind", "healers"}, {"hp", 20}, {"most", 1}});
    file["phases"][0]["always"] = "aid";
    ZelBossController& boss = SpawnCrab(file);
    // Looks the healer up anew each time, because a pointer kept from before would outlive the
    // healer it names.
    const auto healer = [] { return Scenes::FindFirst<ZelHealer>(); };
    ASSERT_TRUE(StepUntil(healer));
    healer()->TakeDame(99);
    // The killed healer must still be away after 4.5 seconds. When one returns it has its full 20
    // hit points again.
    Wait(4.5);
    EXPECT_FALSE(healer());

    ZelBaseModule& claw = *boss.phase0Objs[0];
    claw.SetHealth(10);
    ASSERT_TRUE(StepUntil(healer));
    EXPECT_EQ(healer()->hp, 20);
    Wait(1);
    // One second of care gives about 1 percent of the module's full health. A dead module gets
    // none, as the check after the kill shows.
    EXPECT_NEAR(claw.hp, 10 + claw.maxHp * 0.01f, 0.2f);
    claw.Kill();
    Wait(1);
    EXPECT_EQ(claw.hp, 0);
    boss.KillCurrentPhase();
    Step(3);
    EXPECT_FALSE(healer());
}

TEST_F(BossTest, ARepairBringsBackADeadModuleWhichCanBeKilledAgain) {
    Json file = FileOf("boss03");
    // The turret's part must not break off, or there would be nothing left to repair. The attack
    // list is cut down to the repair, so that it comes round soon.
    file["parts"][5]["breaks"] = false;
    file["weapons"].push_back({{"name", "mend"}, {"kind", "repair"}, {"on", "turret.right"}});
    file["phases"][0]["attacks"] = Json::parse(R"([{"use": ["mend"]}])");
    ZelBossController& boss = SpawnCrab(file);
    ZelBaseModule& turret = *boss.phase0Objs[2];
    turret.Kill();
    ASSERT_TRUE(StepUntil([&] { return !turret.isDead; }, 20));
    EXPECT_NEAR(turret.hp, turret.maxHp / 2, 0.01f);
    // The turret returns at half health, so the half still missing from the boss equals what the
    // turret now has.
    EXPECT_NEAR(boss.hp, boss.maxHp - turret.hp, 0.01f);
    boss.KillCurrentPhase();
    // The phase must still end after a revival, so the repaired module has to be counted as living
    // and then as dead once more.
    EXPECT_EQ(boss.currentPhase, 1);
}

TEST_F(BossTest, AGunSwitchedByAnAttacksEventsWaitsForTheSignal) {
    const Enemy& boss = Spawn("boss32", FileOf("boss32"));
    const auto gun = [] { return Scenes::Find("port.1/port.1"); };
    ASSERT_TRUE(StepUntil([&] { return boss.mAnimatior->IsIn("P0_S1"); }, 20));
    // Together the two waits place the gun's appearance between 0.8 and 1.2 seconds after the
    // attack state begins.
    EXPECT_FALSE(StepUntil(gun, 0.8f));
    EXPECT_TRUE(StepUntil(gun, 0.4f));
}

TEST_F(BossTest, APlainBossTakesItsAttacksInTurnAndChangesPhaseWhenWounded) {
    Enemy& boss = Spawn("boss01", FileOf("boss01"));
    EXPECT_EQ(Watch(boss, 20),
              (std::set<std::string>{"P0_Enter", "P0_S0_Pre", "P0_S0", "P0_S1", "P0_S2"}));
    boss.SetHealth(boss.maxHp / 2);
    EXPECT_TRUE(Watch(boss, 30).contains("P1_S3"));
}

TEST_F(BossTest, APlainBossIsHitOnBothWingsButNotBesideThem) {
    const SceneObject& boss = Spawn("boss01", FileOf("boss01")).Object();
    Wait(4);
    const auto isHitAt = [&](float x) {
        // The points are given in the boss's own space, so its movement does not matter. Wings
        // reach past 1.6 but not as far as 2.6 from the middle.
        return std::ranges::any_of(boss.GetAll<Collider>(), [&](const Collider* shape) {
            return shape->Contains(boss.ToWorld({x, 0.3f}));
        });
    };
    EXPECT_TRUE(isHitAt(-1.6f) && isHitAt(0) && isHitAt(1.6f));
    EXPECT_FALSE(isHitAt(-2.6f) || isHitAt(2.6f));
}

TEST_F(BossTest, EveryKindOfWeaponAndBehaviourRuns) {
    Json file = FileOf("boss01");
    const Json weapons = Json::parse(R"([
        {"name": "a", "kind": "slide", "by": [1, 0], "every": 1, "shot": {"type": "VornLinearShot"}},
        {"name": "b", "kind": "grid", "steps": [{"beams": [0, 6, 0, -6], "wait": 1}]},
        {"name": "c", "kind": "shield"}, {"name": "d", "kind": "pull"},
        {"name": "e", "kind": "debuff", "type": "Jammed", "on": "screen"},
        {"name": "f", "kind": "escorts", "hp": 5}, {"name": "g", "kind": "beam", "mirror": true}])");
    file["weapons"].insert(file["weapons"].end(), weapons.begin(), weapons.end());
    // The main attack uses the seven new weapons at once, so a fault in any of their kinds shows
    // up while it runs.
    file["phases"][0]["main"]["use"] = {"a", "b", "c", "d", "e", "f"};
    file["behaviours"] = Json::parse(R"([{"type": "Boss120Controller"},
        {"type": "BossLaserControl", "beam": "lance"}, {"type": "BossWorldCup", "sprite": "turret"},
        {"type": "ctrl_gun", "healthy": "turret", "wounded": "feathers"},
        {"type": "BossWorldGunController1", "gun1": "fan", "gun2": "ring", "beam": "g"}])");
    Enemy& boss = Spawn("boss01", file);
    EXPECT_TRUE(StepUntil([] { return Scenes::Find("b.1/on/beam/ray/hazard"); }, 5));
    EXPECT_TRUE(StepUntil([] { return Scenes::Find("lance.1/barrel/ray"); }, 8));
    // The mirrored second beam must stay silent for 55 seconds more and then fire within the next
    // 7.
    EXPECT_FALSE(StepUntil([] { return Scenes::Find("g.2/barrel/ray"); }, 55));
    EXPECT_TRUE(StepUntil([] { return Scenes::Find("g.2/barrel/ray"); }, 7));
    boss.TakeDame(100000);
    Wait(5);
    EXPECT_FALSE(container);
}

TEST_F(BossTest, AMoverWithOneWaypointGoesThere) {
    SceneObject& object = Scenes::Top().AddInactiveChild("boss");
    auto& mover = object.Add<BossMove>();
    mover.NewBossMove = true;
    // The start point stands at the origin, so its child's place {1, 2} is also the world position
    // expected. Both are set before the object is switched on, as the mover may read them when it
    // starts.
    mover.startPoint = SceneObject::Create("start");
    mover.listtranform = {mover.startPoint->AddChild("only", {1, 2})};
    object.SetActive(true);
    Wait(8);
    EXPECT_EQ(object.Position(), Vector2(1, 2));
}

TEST_F(BossTest, OnlyTheBosssDeathEndsABossBattle) {
    Run("set firstTutorialPass 1\nstart\nbattle boss 12 1");
    ASSERT_TRUE(StepUntil([] { return Scenes::FindFirst<ZelBossController>(); }));
    // Leaving the scene destroys the boss without a kill, and that must not count as a win.
    Scenes::Load("LoadStart");
    Step(2);
    EXPECT_NE(GameManager::state, GameManager::State::WaitWin);

    // The first blow leaves the battle running; the second ends it.
    Run("wait 5\nbattle boss 12 1\npilot ghost\nwait 5\nhurt boss 100\nwait 1\nexpect state "
        "Playing");
    Run("hurt boss 100\nuntil state Win 10");
}

}  // namespace
