/*
 * Checks the order in which component hooks run when objects are switched on and off, destroyed,
 * swapped with their scene or pooled, and what reparenting does to positions. Probes write "name
 * hook" lines into the fixture's one diary, and a test may hang an action on a hook to act from
 * inside it. Read hands over the diary and empties it, so some calls drop the result just to skip
 * the hooks of the set-up.
 */
#include <gmock/gmock.h>

#include "engine/scene/pool.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class LifecycleTest : public EngineTest {
protected:
    Diary Read() { return std::exchange(diary, {}); }

    Diary diary;
};

TEST_F(LifecycleTest, HooksRunParentsFirstAndTheFirstFrameWaitsUntilItCanRun) {
    SceneObject& parent = Scenes::Top().AddInactiveChild("parent");
    Probe& sleeper = parent.AddChild("sleeper").Add<Probe>(diary);
    sleeper.SetEnabled(false);
    parent.AddChild("child").Add<Probe>(diary);
    parent.Add<Probe>(diary);
    Step();
    EXPECT_THAT(Read(), IsEmpty());

    // Switching the parent on runs create and enable at once, before any step. The parent's probe
    // comes first although it was added last, and the disabled sleeper is created but not enabled.
    parent.SetActive(true);
    EXPECT_THAT(Read(), ElementsAre("parent create", "parent enable", "sleeper create",
                                    "child create", "child enable"));
    parent.SetActive(false);
    Step();
    EXPECT_THAT(Read(), ElementsAre("parent disable", "child disable"));

    parent.SetActive(true);
    Step();
    EXPECT_THAT(Read(), ElementsAre("parent enable", "child enable", "parent first", "child first",
                                    "parent frame", "child frame", "parent late", "child late"));
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfInsideItsOwnHook) {
    SceneObject& now = SceneObject::Create("now");
    SceneObject& later = SceneObject::Create("later");
    const Ref<SceneObject> nowRef = now;
    const Ref<SceneObject> laterRef = later;
    // DestroyNow clears references at once, yet the object must last until the hook returns, as
    // the lambda still reads its name. Destroy waits instead, so the diary has "later late" but no
    // "now late".
    now.Add<Probe>(diary).during["frame"] = [&] {
        now.DestroyNow();
        EXPECT_FALSE(nowRef);
        EXPECT_EQ(now.name, "now");
    };
    later.Add<Probe>(diary).during["frame"] = [&] { later.Destroy(); };
    Read();
    Step(2);

    EXPECT_THAT(Read(),
                ElementsAre("now first", "later first", "now frame", "now disable", "now destroy",
                            "later frame", "later late", "later disable", "later destroy"));
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    SceneObject::Create("heir to the slot");
    EXPECT_THROW(laterRef->Destroy(), std::logic_error);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnHook) {
    SceneObject::Create("bad").Add<Probe>(diary).during["first"] = [] {
        throw std::runtime_error("broken");
    };
    SceneObject::Create("good").Add<Probe>(diary);
    Step();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("OnFirstFrame of Probe on 'bad': broken")));
    EXPECT_THAT(diary, testing::IsSupersetOf({"good first", "bad frame"}));
}

TEST_F(LifecycleTest, ASwapWaitsForFirstFramesAndSparesSurvivors) {
    Scenes::Register("Next", [&](SceneObject& scene) {
        // The action is set after Add, which works because create waits until the whole scene is
        // built; that is also why it can find "last/leaf", added further down.
        scene.AddChild("new").Add<Probe>(diary).during["create"] = [] {
            EXPECT_TRUE(Scenes::Find("last/leaf"));
        };
        scene.AddChild("last").AddChild("leaf");
    });
    const Ref<SceneObject> survivor = SceneObject::Create("survivor");
    survivor->AddChild("inner").KeepAcrossScenes();
    Probe& old = SceneObject::Create("old").Add<Probe>(diary);
    // Load does not swap at once. The object made after it still gets its first frame, and then
    // both are disabled before either is destroyed.
    old.during["late"] = [&] {
        Scenes::Load("NEXT");
        SceneObject::Create("tardy").Add<Probe>(diary);
        Read();
    };
    old.during["destroy"] = [] {
        EXPECT_TRUE(Scenes::IsTearingDown());
        SceneObject::Create("last gasp");
    };
    Step();

    EXPECT_THAT(Read(), ElementsAre("tardy first", "old disable", "tardy disable", "old destroy",
                                    "tardy destroy", "new create", "new enable"));
    EXPECT_EQ(Scenes::CurrentName(), "Next");
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(Scenes::Find("last gasp"));
    EXPECT_EQ(Scenes::Find("new")->Parent(), nullptr);
}

TEST_F(LifecycleTest, ReparentingKeepsThePlaceInTheWorld) {
    SceneObject& holder = SceneObject::Create("holder");
    holder.SetLocalPosition({1, 2});
    holder.SetLocalAngle(90);
    holder.SetLocalScale(0.01f);
    SceneObject& ship = SceneObject::Create("ship");
    ship.SetPosition({1, 3});
    ship.SetAngle(30);

    ship.SetParent(&holder);
    // The ship is (0, 1) away from the holder; turned back by 90 degrees that is (1, 0), and
    // divided by the scale 0.01 it is (100, 0). Mirroring x below gives (-1, 0), which turns to
    // (0, -1) and lands at (1, 1).
    EXPECT_NEAR(Distance(ship.LocalPosition(), {100, 0}), 0, 1e-3);
    EXPECT_NEAR(ship.Angle(), 30, 1e-3);
    EXPECT_NEAR(ship.WorldScale().x, 1, 1e-5);

    holder.SetLocalScale({-0.01f, 0.01f});
    EXPECT_NEAR(Distance(ship.Position(), {1, 1}), 0, 1e-4);
    EXPECT_THROW(holder.SetParent(&ship), std::logic_error);
}

TEST_F(LifecycleTest, APooledObjectRestsForAStepAndHasOneFirstFrame) {
    Templates::Register("Shot", [&](SceneObject& root) { root.Add<Probe>(diary); });
    Pool& pool = Pool::Named("Pools");
    const Ref<SceneObject> shot = pool.Spawn("Shot", {1, 1});
    Step();
    Pool::Despawn(*shot);
    // The second Despawn must change nothing: were the shot stored twice, two later Spawns could
    // both return it.
    Pool::Despawn(*shot);
    EXPECT_NE(pool.Spawn("Shot", {}), shot.Get());

    Step();
    Read();
    EXPECT_EQ(pool.Spawn("Shot", {}), shot.Get());
    Step();
    EXPECT_THAT(Read(), testing::Not(testing::Contains("Shot first")));
    EXPECT_NE(pool.Spawn("Shot", {}), shot.Get());
    EXPECT_EQ(pool.Spawn("Nothing", {}), nullptr);
}

}  // namespace
