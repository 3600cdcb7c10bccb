// stats
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"

namespace {

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

float Percentile(const std::vector<float>& sorted, std::size_t percent) {
    return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

void PrintStats(Driver& driver) {
    std::vector<float> times = std::exchange(driver.stepMilliseconds, {});
    std::ranges::sort(times);
    driver.Print(fmt::format("objects={}", Scenes::ObjectCount()));
    driver.Print(fmt::format("draw_calls={}", Display::CountDrawCalls()));
    driver.Print(fmt::format("rss_mb={:.1f}", ResidentMegabytes()));
    driver.Print(fmt::format("step_ms_p50={:.3f}", Percentile(times, 50)));
    driver.Print(fmt::format("step_ms_p99={:.3f}", Percentile(times, 99)));
    driver.Print(fmt::format("step_ms_max={:.3f}", times.empty() ? 0 : times.back()));
}

}  // namespace

void AddStatsCommand(Driver& driver) {
    driver.Add("stats", "", [&](const ScriptWords&) { PrintStats(driver); });
}
