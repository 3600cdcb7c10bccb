/*
 * Runs the same move through four ways of reaching the object, one after another within the first
 * frame, which lasts until all four loops are done. The results go to the log, and to the text
 * when there is one.
 */
#include "devtools/wave_writers/test_transform_speed.h"

#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace {

constexpr double MILLISECONDS = 1000;

// Each pass includes the call through std::function, a cost common to all four totals, so the
// figures are for comparing with one another.
double Time(int iterations, const std::function<void()>& move) {
    const double start = Clock::MonotonicSeconds();
    for (int step = 0; step < iterations; ++step) {
        move();
    }
    return (Clock::MonotonicSeconds() - start) * MILLISECONDS;
}

}  // namespace

void TestTransformSpeed::OnFirstFrame() {
    // Transform() dereferences own, so it is set before the property run.
    own = Object();
    SceneObject& remembered = *own;
    const double lookup =
        Time(iterations, [this] { Object().Get<TestTransformSpeed>()->Object().SetPosition({}); });
    const double accessor = Time(iterations, [this] { Object().SetPosition({}); });
    const double reference = Time(iterations, [&remembered] { remembered.SetPosition({}); });
    const double property = Time(iterations, [this] { Transform().SetPosition({}); });
    const std::string results = fmt::format(
        "Component lookup: {:.1f} ms\nObject accessor: {:.1f} ms\nRemembered reference: {:.1f} "
        "ms\nProperty: {:.1f} ms",
        lookup, accessor, reference, property);
    Log::Info("{} moves each\n{}", iterations, results);
    if (txtResults) {
        txtResults->SetText(results);
    }
}
