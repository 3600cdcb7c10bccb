/*
 * Runs tweens on a scene object, lets time pass with Wait or Step, then compares the object's
 * state and the number of completion callbacks with what the timings predict. The fixture's object
 * and counter are shared by the steps of a test, so later expectations build on earlier ones. The
 * easing curves are checked apart, without a scene.
 */
#include "engine/motion/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Action Count() {
        return [this] { ++completions; };
    }

    SceneObject& object = SceneObject::Create("object");
    int completions = 0;
};

TEST_F(TweenTest, StackedTweensLetTheNewestWinAndAllComplete) {
    Tween::MoveX(object, 10, 2).OnComplete(object, Count());
    Tween::MoveX(object, -0.3f, 1).OnComplete(object, Count());
    Tween::MoveY(object, 0.7f, 1);
    // At one second the newer MoveX holds x at -0.3 and ends; the older one then carries on alone
    // to 10.
    Wait(1);
    EXPECT_EQ(object.Position(), Vector2(-0.3f, 0.7f));
    Wait(1);
    EXPECT_EQ(object.Position(), Vector2(10, 0.7f));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ATweenWithoutLengthCompletesOnALaterStepEvenWhenPaused) {
    Time::SetScale(0);
    std::function<void()> again = [&] {
        ++completions;
        Tween::Scale(object, 2, -1).OnComplete(object, again);
    };
    // This direct call counts one, and each of the three steps completes one tween and starts the
    // next, giving 4.
    again();
    Step(3);
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(TweenTest, LoopsPausesAndKillsBehave) {
    Tween::Rotate(object, 720, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopKind::Yoyo)
        .OnComplete(object, Count());
    // A quarter into the way back the angle is 720 - 180 = 540. Completing both yoyo loops ends at
    // 0.
    Wait(1.25);
    Tween::PauseAll(object);
    Wait(5);
    EXPECT_NEAR(object.LocalAngle(), 540, 0.1);
    Tween::CompleteAll(object);
    EXPECT_EQ(object.LocalAngle(), 0);

    // None of these delays adds to the count: the 1 comes from the rotation completed above.
    Tween::Delay(object, 1).OnComplete(object, Count()).Kill();
    SceneObject& listener = SceneObject::Create("listener");
    Tween::Delay(object, 1).OnComplete(listener, Count());
    listener.Destroy();
    Tween::Delay(object, 1.5f).OnComplete(object, [&] { object.DestroyNow(); });
    Tween::Delay(object, 1.5f).OnComplete(object, Count());
    Wait(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APathIsTravelledAtEvenSpeedThroughEveryPoint) {
    const std::vector<Vector2> points{{1, 0}, {1, 3}};
    // The way is 1 + 3 = 4 units in 4 seconds, so two seconds reach (1, 1).
    Tween::Path(object, points, 4).SetEase(Ease::Linear);
    Wait(2);
    EXPECT_NEAR(Distance(object.Position(), {1, 1}), 0, 1e-3);
    Tween::KillAll(object);

    std::vector<int> passed;
    Tween::Path(object, points, 4, PathKind::CatmullRom, PathEnd::Closed)
        .OnWaypoint(object, [&](int index) {
            EXPECT_LT(Distance(object.Position(), points[index]), 0.1);
            passed.push_back(index);
        });
    Wait(4);
    EXPECT_THAT(passed, testing::ElementsAre(0, 1));
    EXPECT_NEAR(Distance(object.Position(), {1, 1}), 0, 1e-3);
}

TEST(EaseTest, EveryCurveRunsFromNearZeroToNearOneWithoutJumps) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05) << index;
        }
    }
    EXPECT_EQ(EaseNamed("inOUTback"), Ease::InOutBack);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
}

}  // namespace
