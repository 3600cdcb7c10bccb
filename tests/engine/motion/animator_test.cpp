/*
 * Drives an animator through a small graph of two clips and checks the moved object, the current
 * state and the order of events. A listener on the same object records each event by name and can
 * run a handler in the middle of a clip. The cases cover a triggered clip, a handler that switches
 * its own object off and on, and a paused clock.
 */
#include "engine/motion/animator.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class Listener final : public Component {
public:
    std::vector<std::string> heard;
    Action onShoot;

    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back(event.name);
        if (event.name == "Shoot" && onShoot) {
            onShoot();
        }
    }
};

// Idle loops each second and blinks at 0.5. Fire plays once, moving the gun from 0 to -2, and
// returns to Idle without a condition. Its track for "nobody" matches no child and must do no
// harm.
AnimationGraph GunGraph() {
    return {
        .clips = {{"Idle", 1, true, {}, {{0.5f, "Blink"}}},
                  {"Fire",
                   1,
                   false,
                   {{"gun", Animated::Y, {{0, 0}, {1, -2, Ease::Linear}}},
                    {"nobody", Animated::X, {{}}}},
                   {{0, "Shoot"}, {0, "Smoke"}, {1, "Done"}}}},
        .transitions = {{"Idle", "Fire", {{"fire", AnimationCondition::Test::Triggered}}},
                        {"Fire", "Idle"}},
    };
}

class AnimatorTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("boss");
    SceneObject& gun = object.AddChild("gun");
    Animator& animator = object.Add<Animator>(GunGraph());
    Listener& listener = object.Add<Listener>();
};

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceWithItsKeysAndEvents) {
    Wait(2);
    animator.SetTrigger("fire");
    // Unknown parameters and clips must be ignored without disturbing the trigger just set.
    animator.SetInt("unknown", 3);
    animator.Play("Unknown");
    Wait(0.5);
    EXPECT_NEAR(gun.LocalPosition().y, -1, 1e-3);
    // Fire ends at 1 second and Idle is then 0.2 in, too early for a third blink.
    Wait(0.7);
    EXPECT_TRUE(animator.IsIn("Idle"));
    EXPECT_THAT(listener.heard, ElementsAre("Blink", "Blink", "Shoot", "Smoke", "Done"));
}

TEST_F(AnimatorTest, AHandlerThatSwitchesTheObjectOffEndsTheClipAndResetsIt) {
    listener.onShoot = [&] {
        // This trigger must be forgotten when the object is switched off, or Fire would start
        // again. "Smoke", due at the same moment as "Shoot", must not follow either.
        animator.SetTrigger("fire");
        object.SetActive(false);
        object.SetActive(true);
    };
    animator.Play("Fire");
    Step(3);
    EXPECT_TRUE(animator.IsIn("Idle"));
    EXPECT_THAT(listener.heard, ElementsAre("Shoot"));
}

TEST_F(AnimatorTest, OnlyARealTimeAnimatorRunsThroughAPause) {
    Time::SetScale(0);
    Wait(1);
    animator.realTime = true;
    Wait(1);
    // The one blink belongs to the second Wait; the first passed at scale 0 without moving the
    // clip.
    EXPECT_THAT(listener.heard, ElementsAre("Blink"));
}

}  // namespace
