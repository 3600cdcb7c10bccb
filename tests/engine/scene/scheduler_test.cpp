/*
 * Checks when sequences, scheduled calls and tweens advance and what ends them, by letting a
 * component count its wake-ups. The tests start work on the child's counter, change the time scale
 * or switch the parent object, step on, and compare the count.
 */
#include <gmock/gmock.h>

#include "engine/motion/tween.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

class Counter final : public Component {
public:
    int count = 0;

    Sequence CountEvery(SequenceWait wait) {
        for (;;) {
            ++count;
            co_await wait;
        }
    }
    Sequence SwitchOffMidway() {
        co_await NextFrame();
        Object().SetActive(false);
        Object().SetActive(true);
        ++count;
        co_await NextFrame();
        ++count;
    }
    Sequence Sleep(float seconds, bool thenFail) {
        co_await Seconds(seconds);
        if (thenFail) {
            throw std::runtime_error("woke badly");
        }
    }
    Sequence CountAfterBoth(SequenceHandle other, bool fail) {
        co_await Sleep(0.5f, fail);
        ++count;
        co_await other;
        ++count;
    }
};

class SchedulerTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("object");
    Counter& counter = object.AddChild("child").Add<Counter>();
};

// CountEvery counts once inside Start, before its first wait. At scale 1 a 0.1 s wait then adds 10
// in a second, giving 11, and at 0.5 it adds 5. A zero wait adds one per step, 60 a second, giving
// 61.
TEST_F(SchedulerTest, WaitsFollowTheirOwnClocks) {
    struct Case {
        SequenceWait wait;
        float scale;
        int countAfterASecond;
    };
    for (const Case& each :
         {Case{Seconds(0.1f), 1, 11}, Case{Seconds(0.1f), 0.5f, 6}, Case{Seconds(0.1f), 0, 1},
          Case{RealSeconds(0.1f), 0, 11}, Case{Seconds(0), 0, 61}, Case{EndOfFrame(), 0, 61}}) {
        counter.count = 0;
        Time::SetScale(each.scale);
        const SequenceHandle running = counter.Start(counter.CountEvery(each.wait));
        Wait(1);
        running.Stop();
        EXPECT_EQ(counter.count, each.countAfterASecond) << "at scale " << each.scale;
    }
}

TEST_F(SchedulerTest, ASequenceOutlivesDisablingButNotSwitchingOff) {
    counter.Start(counter.CountEvery(NextFrame()));
    counter.SetEnabled(false);
    Step();
    object.SetActive(false);
    EXPECT_FALSE(counter.Start(counter.CountEvery(NextFrame())).IsRunning());
    object.SetActive(true);
    Step(5);
    // One count comes from Start and one from the step while disabled. Switching the object off
    // ends the sequence for good, and the Start while it was off adds none.
    EXPECT_EQ(counter.count, 2);
}

TEST_F(SchedulerTest, ASequenceStoppedWhileItRunsGoesOnToItsNextWait) {
    counter.Start(counter.SwitchOffMidway());
    Step(5);
    EXPECT_EQ(counter.count, 1);
}

// At 0.5 s one chain fails inside its Sleep before it counts, and the other counts once. That one
// then waits for slow, which ends at 1 s, between the two checks at 0.9 and 1.1.
TEST_F(SchedulerTest, SequencesWaitForEachOtherAndAFailureEndsOnlyItsChain) {
    const SequenceHandle slow = counter.Start(counter.Sleep(1, false));
    counter.Start(counter.CountAfterBoth(slow, true));
    counter.Start(counter.CountAfterBoth(slow, false));
    Wait(0.9);
    EXPECT_EQ(counter.count, 1);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("woke badly")));
    Wait(0.2);
    EXPECT_EQ(counter.count, 2);
}

TEST_F(SchedulerTest, CallsAndTweensGoOnWhileOffAndEndInThePool) {
    counter.ScheduleRepeating("Count", 0.5f, 0.25f, [&] { ++counter.count; });
    counter.Schedule("Spoil", 0.1f, [&] { counter.count = -100; });
    counter.CancelScheduled("Spoil");
    Tween::MoveX(counter.Object(), 2, 2).SetEase(Ease::Linear);
    object.SetActive(false);
    Wait(1);
    Pool::Despawn(object);
    Wait(1);
    // Calls at 0.5, 0.75 and 1 s make 3, and the tween is halfway to 2 after 1 s of its 2. The
    // second Wait adds nothing, as the object is in the pool by then.
    EXPECT_EQ(counter.count, 3);
    EXPECT_NEAR(counter.Object().Position().x, 1, 1e-4);
}

}  // namespace
