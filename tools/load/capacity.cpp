#include "capacity.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "server_memory.h"

namespace {

// One process of the tool steps this many players and still answers within a millisecond or two.
constexpr int PLAYERS_A_PROCESS = 600;
constexpr int MOST_PROCESSES = 12;
// The search stops once the bounds are this close, as a share of the lower one.
constexpr double CLOSE_ENOUGH = 0.1;
constexpr int FINEST_STEP = 50;
// The servers let the last run's rooms go before the next begins.
constexpr auto SETTLE = std::chrono::seconds(3);

struct Held {
    int matches = 0;
    float p99 = 0;
    double megabytesPerMatch = 0;
};

double LoadAverage() {
    double average = 0;
    return getloadavg(&average, 1) == 1 ? average : 0;
}

}  // namespace

bool FindCapacity(const LoadOptions& base, const CapacityOptions& capacity) {
    // What the servers hold with nobody on them; each match's share is what it adds to this.
    const double idleMegabytes = ServerMegabytes(base.servers);
    Held best;
    int failedAt = 0;
    int matches = capacity.firstMatches;
    while (matches > best.matches && matches <= capacity.mostMatches) {
        LoadOptions options = base;
        options.clients = matches * 2;
        options.chatRate = 0;
        options.processes =
            std::clamp((options.clients + PLAYERS_A_PROCESS - 1) / PLAYERS_A_PROCESS,
                       base.processes, MOST_PROCESSES);
        const LoadOutcome outcome = RunLoad(options);
        const bool held = outcome.complete && outcome.rooms == matches && outcome.Lost() == 0 &&
                          outcome.roomDelivery.p99 < capacity.limitMilliseconds;
        const double perMatch = (outcome.serverMegabytes - idleMegabytes) / matches;
        fmt::print(stderr,
                   "matches={} rooms={} owed={} lost={} failures={} p50_ms={:.2f} p99_ms={:.2f} "
                   "server_rss_mb={:.0f} load={:.1f} {}\n",
                   matches, outcome.rooms, outcome.owed, outcome.Lost(), outcome.failures,
                   outcome.roomDelivery.p50, outcome.roomDelivery.p99, outcome.serverMegabytes,
                   LoadAverage(), held ? "held" : "not held");
        if (held) {
            best.matches = matches;
            best.p99 = outcome.roomDelivery.p99;
            // A server keeps much of what its largest run took, so a match's memory is read only
            // while the runs still grow: from the largest of them that held.
            if (failedAt == 0) {
                best.megabytesPerMatch = std::max(perMatch, 0.0);
            }
        } else {
            failedAt = matches;
        }
        std::this_thread::sleep_for(SETTLE);
        if (failedAt == 0) {
            matches *= 2;
            continue;
        }
        const int gap = failedAt - best.matches;
        if (gap <= std::max(FINEST_STEP, static_cast<int>(best.matches * CLOSE_ENOUGH))) {
            break;
        }
        matches = best.matches + gap / 2;
    }
    fmt::print("capacity: matches={} p99_ms={:.2f} mb_per_match={:.3f}\n", best.matches, best.p99,
               best.megabytesPerMatch);
    return best.matches > 0;
}
