// stats
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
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

struct Counted {
    int all = 0;
    int active = 0;
};

void Count(const SceneObject& object, std::map<std::string, Counted>& counts) {
    for (const SceneObject* child : object.Children()) {
        const SceneObject* parent = child->Parent();
        Counted& counted = counts[(parent ? parent->name : "") + "/" + child->name];
        ++counted.all;
        counted.active += child->IsActiveInHierarchy() ? 1 : 0;
        Count(*child, counts);
    }
}

// The scene's objects by parent and name, the most numerous first, active or not.
void PrintCensus(Driver& driver, int shown) {
    std::map<std::string, Counted> counts;
    Count(Scenes::Top(), counts);
    std::vector<std::pair<std::string, Counted>> sorted(counts.begin(), counts.end());
    std::ranges::stable_sort(sorted, std::ranges::greater{},
                             [](const auto& entry) { return entry.second.all; });
    for (int index = 0; index < shown && index < static_cast<int>(sorted.size()); ++index) {
        const auto& [name, counted] = sorted[static_cast<std::size_t>(index)];
        driver.Print(
            fmt::format("census {} {} {}", Driver::OnOneLine(name), counted.all, counted.active));
    }
}

}  // namespace

void AddStatsCommand(Driver& driver) {
    driver.Add("stats", "", [&](const ScriptWords&) { PrintStats(driver); });
    driver.Add("census", "[COUNT]", [&](const ScriptWords& arguments) {
        PrintCensus(driver, arguments.Count() > 0 ? arguments.Int(0) : 30);
    });
}
