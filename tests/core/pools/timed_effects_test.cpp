/*
 * Checks two components that switch off their object after a time: EffectRelease on a pooled
 * object, whose timer must restart with every spawn, and AutoDisable, which stays idle until it
 * has a life time.
 */
#include "core/pools/timed_effects.h"

#include "core/pools/pool_utils.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace {

using TimedEffectsTest = EngineTest;

TEST_F(TimedEffectsTest, AnEffectThatWasReturnedEarlyGetsItsWholeTimeOnTheNextSpawn) {
    Templates::Register("Spark", [](SceneObject& root) { root.Add<EffectRelease>(0.5f); });
    SceneObject* spark = PoolUtils::Spawn("Spark", {0, 0});
    Wait(0.3);
    PoolUtils::Despawn(*spark);
    // Had the second return put the spark in the pool twice, both spawns below would hand out the
    // same object.
    PoolUtils::Despawn(*spark);
    Step();

    ASSERT_EQ(PoolUtils::Spawn("Spark", {0, 0}), spark);
    EXPECT_NE(PoolUtils::Spawn("Spark", {0, 0}), spark);
    // The 0.3 s of the first life plus 0.4 s would exceed the 0.5 s limit, so a leftover timer
    // would show here.
    Wait(0.4);
    EXPECT_TRUE(spark->IsActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(spark->IsActiveSelf());
}

TEST_F(TimedEffectsTest, AutoDisableCountsOnlyWhenGivenALifeTime) {
    SceneObject& object = SceneObject::Create("object");
    AutoDisable& timer = object.Add<AutoDisable>();
    // These three seconds must not count towards the life time of two that follows.
    Wait(3);
    timer.SetLifeTime(2);
    Wait(1.9);
    EXPECT_TRUE(object.IsActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(object.IsActiveSelf());
}

}  // namespace
