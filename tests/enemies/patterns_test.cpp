/*
 * Builds shots and guns from JSON and checks the bullets they put into the arena. Most cases fire
 * from one fixed muzzle, wait, and compare the sorted bullet angles with a list. Randomness and
 * waves are set to zero where they would blur the result. The other cases cover the messages for
 * bad JSON, the lifetime of a bullet, a gun with no delay, and bullets that bounce or burst.
 */
#include "enemies/arena_test.h"
#include "enemies/patterns/shot_loader.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/patterns/vorn_timer.h"
#include "engine/math/numbers.h"
#include "engine/platform/json.h"

namespace {

class PatternsTest : public ArenaTest {
protected:
    /// From here the ship lies at 180 + 45 degrees.
    static constexpr Vector2 MUZZLE{-3, -2};

    // Creates a new host on each call. The name "test" becomes the root of the path in error
    // messages, as in "test.wayNum".
    static VornBaseShot& Make(const std::string& json) {
        SceneObject& host = SceneObject::Create("host");
        host.SetPosition(MUZZLE);
        return AddShot(host, Json::parse(json), "test");
    }

    // Collects the angles and also clears the field: each bullet is switched off, so the next shot
    // starts with none in play. The remainder folds 360 onto 0, and sorting makes the order of
    // firing irrelevant.
    static std::vector<int> TakeAngles() {
        std::vector<int> angles;
        for (const VornBullet* bullet : Scenes::FindAll<VornBullet>()) {
            angles.push_back(RoundToInt(bullet->Object().Angle()) % 360);
            bullet->Object().SetActive(false);
        }
        std::ranges::sort(angles);
        return angles;
    }
};

TEST_F(PatternsTest, EachShapeFiresItsAngles) {
    // Without an angle the patterns centre on 180, and the lock-on ones on the ship at 225. Four
    // ways 10 degrees apart give 165 to 195, and an angleOffset of 20 turns 175 and 185 into 195
    // and 205. A circle of four has steps of 90; its hole swallows 180, while a hole of 100 around
    // 225 covers 175 to 275 and swallows both 180 and 270. In the painted shots a "#" is a bullet
    // and a "." a gap, with 3 degrees to a column.
    const std::pair<const char*, std::vector<int>> shapes[] = {
        {R"("VornLinearShot", "bulletNum": 2, "angle": 30)", {30, 30}},
        {R"("VornCircleShot", "bulletNum": 4)", {0, 90, 180, 270}},
        {R"("VornHoleCircleShot", "bulletNum": 4)", {0, 90, 270}},
        {R"("VornNwayShot", "bulletNum": 4, "wayNum": 4)", {165, 175, 185, 195}},
        {R"("VornNwayLockOnShot", "bulletNum": 3, "wayNum": 3)", {215, 225, 235}},
        {R"("VornOverTakeNwayShot", "bulletNum": 2, "wayNum": 1)", {180, 182}},
        {R"("VornSpreadNwayShot", "bulletNum": 4, "wayNum": 2)", {175, 175, 185, 185}},
        {R"("VornSpiralShot", "bulletNum": 3)", {180, 185, 190}},
        {R"("VornSpiralMultiShot", "bulletNum": 4, "spiralWayNum": 2)", {0, 5, 180, 185}},
        {R"("VornSpiralMultiNwayShot", "bulletNum": 4, "spiralWayNum": 2, "wayNum": 2)",
         {5, 175, 185, 355}},
        {R"("VornRandomShot", "bulletNum": 3, "evenlyDistribute": true, "randomRangeSize": 0)",
         {180, 180, 180}},
        {R"("VornHomingShot", "bulletNum": 1)", {225}},
        {R"("VornSpiralNwayShot", "bulletNum": 4, "wayNum": 2)", {175, 180, 185, 190}},
        {R"("VornRandomSpiralShot", "bulletNum": 3, "randomRangeSize": 0)", {180, 185, 190}},
        {R"("VornRandomSpiralMultiShot", "bulletNum": 2, "spiralWayNum": 2, "randomRangeSize": 0)",
         {0, 180}},
        {R"("VornSinWaveBulletNwayShot", "bulletNum": 2, "wayNum": 2, "waveRangeSize": 0)",
         {175, 185}},
        {R"("VornWavingNwayShot", "bulletNum": 2, "wayNum": 2, "waveRangeSize": 0)", {175, 185}},
        {R"("ZelVornSpreadNwayShot", "bulletNum": 2, "wayNum": 2, "angleOffset": 20)", {195, 205}},
        {R"("VornLinearLockOnShot", "bulletNum": 1)", {225}},
        {R"("VornRandomLockOnShot", "bulletNum": 1, "randomRangeSize": 0)", {225}},
        {R"("VornHoleCircleLockOnShot", "bulletNum": 4, "holeSize": 100)", {0, 90}},
        {R"("VornSpreadNwayLockOnShot", "bulletNum": 2, "wayNum": 2)", {220, 230}},
        {R"("VornOverTakeNwayLockOnShot", "bulletNum": 2, "wayNum": 1)", {225, 227}},
        {R"("VornSinWaveBulletNwayLockOnShot", "bulletNum": 1, "wayNum": 1, "waveRangeSize": 0)",
         {225}},
        {R"("VornWavingNwayLockOnShot", "bulletNum": 1, "wayNum": 1, "waveRangeSize": 0)", {225}},
        {R"("VornPaintLockOnShot", "paintDataText": ["#.#"])", {222, 228}},
        {R"("VornPaintShot", "paintDataText": ["#.#", ".#."])", {177, 180, 183}},
    };
    for (const auto& [fields, angles] : shapes) {
        // The doubled braces come out as single ones, and the fields begin with the value of
        // "type", giving {"type": "VornLinearShot", ...}.
        Make(fmt::format(R"({{"type": {}}})", fields)).Shot();
        // Long enough for patterns that fire their bullets one after another to finish.
        Wait(0.5);
        EXPECT_EQ(TakeAngles(), angles) << fields;
    }
}

TEST_F(PatternsTest, RefusalsNameTheField) {
    // Each fault is paired with text that the message must contain: an unknown type, a field the
    // shape does not have, a count of zero, and a burst without its shot, which is named by its
    // full nested path.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"type": "Nope"})", "test.type"},
        {R"({"type": "VornCircleShot", "wayNum": 3})", "test.wayNum"},
        {R"({"type": "VornNwayShot", "wayNum": 0})", "WayNum is not set"},
        {R"({"type": "VornNwayShot", "bullet": {"look": "orb", "burst": {"delay": [1, 1]}}})",
         "test.bullet.burst.shot"},
    };
    for (const auto& [json, place] : faults) {
        try {
            Make(json);
            // Reached only when the bad JSON was accepted.
            ADD_FAILURE() << json;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(place), std::string::npos) << error.what();
        }
    }
}

TEST_F(PatternsTest, TheCountdownBelongsToOneLaunchAndToThePatternClock) {
    VornBaseShot& shot =
        Make(R"({"type": "VornLinearShot", "bulletNum": 1, "autoReleaseTime": 1})");
    shot.Shot();
    Wait(0.8);
    // Takes the first bullet away at 0.8 seconds, with 0.2 left on its countdown. If that
    // countdown lived on, it would end at 1.0 and could release the second bullet, which is due
    // only at 1.8.
    TakeAngles();
    shot.Shot();
    Wait(0.8);
    VornTimer::Instance().Pause();
    Wait(2);
    // The bullet is 0.8 seconds old on the pattern clock, however long the pause lasts. After the
    // resume, 0.3 more makes 1.1, past its limit of 1.
    EXPECT_EQ(Count<VornBullet>(), 1);
    VornTimer::Instance().Resume();
    Wait(0.3);
    EXPECT_EQ(Count<VornBullet>(), 0);
}

TEST_F(PatternsTest, AGunWhoseDelaysFallToNothingStillYields) {
    const Json json = Json::parse(R"({"startOnAwakeDelay": 0, "shots":
        [{"type": "VornCircleShot", "bulletNum": 1, "afterDelay": 0.1}]})");
    VornShotCtrl& gun = AddGun(SceneObject::Create("host"), json, "test");
    Step();
    // Turns the delay of 0.1 into 0. A firing loop that did not yield would then never give
    // control back to Step.
    gun.shotDelayMult = 0;
    Step(20);
    // At most one bullet for each of the 1 + 20 steps.
    EXPECT_LE(Count<VornBullet>(), 21);
}

TEST_F(PatternsTest, BulletsBounceAndBurst) {
    Make(R"({"type": "VornLinearShot", "bulletNum": 1, "angle": 45, "bulletSpeed": 14,
             "bullet": {"look": "saw", "bounces": true}})")
        .Shot();
    Wait(0.5);
    // At speed 14 the bullet covers about 7 units in half a second, enough to meet an edge once:
    // 45 is mirrored to 360 - 45 = 315.
    EXPECT_EQ(TakeAngles(), std::vector{315});

    Make(R"({"type": "VornLinearShot", "bulletNum": 1, "bullet": {"look": "mine", "burst":
             {"delay": [0.2, 0.3], "shot": {"type": "VornCircleShot", "bulletNum": 3}}}})")
        .Shot();
    // The burst comes after 0.3 seconds at the latest, so it is over whatever delay was drawn. The
    // mine itself must be gone, leaving only the circle of three.
    Wait(0.5);
    EXPECT_EQ(TakeAngles(), (std::vector{0, 120, 240}));
}

}  // namespace
