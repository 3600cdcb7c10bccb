#include "engine/platform/step_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(StepPacerTest, StepsAtSixtyHertzOnAnyDisplay) {
    for (const int displayRate : {24, 30, 59, 60, 75, 144, 1000}) {
        StepPacer pacer(60, 0);
        int steps = 0;
        for (int picture = 1; picture <= 10 * displayRate; ++picture) {
            steps += pacer.TakeDueSteps(static_cast<double>(picture) / displayRate);
        }
        EXPECT_NEAR(steps, 600, 1) << displayRate;
    }
}

TEST(StepPacerTest, JitterDoesNotStutterAndAStallIsNotPlayedBack) {
    StepPacer pacer(60, 0);
    for (int picture = 1; picture <= 120; ++picture) {
        ASSERT_EQ(pacer.TakeDueSteps(picture / 60.0 + (picture % 2 ? -0.003 : 0.003)), 1);
    }
    EXPECT_EQ(pacer.TakeDueSteps(100), StepPacer::MAX_STEPS_AT_ONCE);
    EXPECT_EQ(pacer.TakeDueSteps(100), 0);
}

}  // namespace
