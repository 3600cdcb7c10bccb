// vexmoor-load --server URL [--server URL...] --clients N --seconds S [--chat-rate R] [--kill-at S]
// vexmoor-load --capacity --server URL [--server URL]
// vexmoor-load --chat-crowd --server URL [--server URL] [--users N] [--groups G] [--kill-at S]
// Opens simulated players against running servers, on the game's own online clients: pairs meet
// in rooms of two and exchange property tables twice a second and an event once a second, while
// chatters keep a world channel busy at R messages a second. It then prints what was owed and what
// arrived, and how long deliveries took. Given two servers on one Redis, the two players of each
// room come in through different ones; with --kill-at, the process at the first address is killed
// under them and started again, and the tool says what became of its players. With --capacity it
// runs more and more matches until their deliveries grow too slow, and says how many the servers
// held. With --chat-crowd it fills world channels with chat users instead, and may kill a server
// and start it again under them.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "capacity.h"
#include "chat_crowd.h"
#include "engine/platform/log.h"
#include "load_run.h"

namespace {

// A capacity run counts each size for this long, unless told otherwise.
constexpr double CAPACITY_SECONDS = 20;
constexpr double CAPACITY_RAMP = 400;

int ReportLoad(const LoadOptions& options) {
    const LoadOutcome outcome = RunLoad(options);
    fmt::print(
        "clients={} rooms={} sent={} received={} lost={} p50_ms={:.2f} p99_ms={:.2f} "
        "server_rss_mb={:.0f}\n",
        outcome.clients, outcome.rooms, outcome.owed, outcome.received, outcome.Lost(),
        outcome.allDelivery.p50, outcome.allDelivery.p99, outcome.serverMegabytes);
    fmt::print(stderr, "rooms alone: owed {}, delivered {}, p50 {:.2f} ms, p99 {:.2f} ms\n",
               outcome.owed - outcome.chatOwed, outcome.received - outcome.chatReceived,
               outcome.roomDelivery.p50, outcome.roomDelivery.p99);
    if (outcome.chatOwed > 0) {
        fmt::print(stderr, "world channel: owed {}, delivered {}, p50 {:.2f} ms, p99 {:.2f} ms\n",
                   outcome.chatOwed, outcome.chatReceived, outcome.chatDelivery.p50,
                   outcome.chatDelivery.p99);
    }
    if (outcome.failures > 0) {
        fmt::print(stderr, "{} connections or rooms failed\n", outcome.failures);
    }
    if (options.killAt >= 0) {
        fmt::print(stderr,
                   "killed the first server at {:.1f} s; it listened again {:.2f} s later\n",
                   outcome.killedAt, outcome.downFor);
        fmt::print(
            "kill: cut={} reconnected={} away={} reconnect_p50_ms={:.0f} reconnect_p99_ms={:.0f} "
            "reconnect_max_ms={:.0f} refunds={} paid_twice={} stakes_lost={} failed_tries={} "
            "others_owed={} others_lost={} others_p50_ms={:.2f} others_p99_ms={:.2f}\n",
            outcome.cuts, outcome.reconnected, outcome.away, outcome.reconnect.p50,
            outcome.reconnect.p99, outcome.reconnectMost, outcome.refunds, outcome.paidTwice,
            outcome.stuck, outcome.failedTries, outcome.othersOwed,
            outcome.othersOwed - outcome.othersReceived, outcome.othersDelivery.p50,
            outcome.othersDelivery.p99);
    }
    return outcome.complete ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    LoadOptions options;
    CapacityOptions capacity;
    CrowdOptions crowd;
    bool findCapacity = false;
    bool chatCrowd = false;
    CLI::App app("Opens simulated players against running servers and times what they deliver.",
                 "vexmoor-load");
    app.add_option("--server", options.servers,
                   "ws://HOST:PORT; given twice, each room's players use both")
        ->required();
    app.add_flag("--capacity", findCapacity,
                 "Find how many matches the servers hold with the 99th percentile under the limit");
    app.add_option("--limit-ms", capacity.limitMilliseconds,
                   "With --capacity: the slowest delivery of 99 in 100 that still holds")
        ->check(CLI::PositiveNumber);
    app.add_option("--first-matches", capacity.firstMatches,
                   "With --capacity: the matches of the first run, doubled until one fails")
        ->check(CLI::Range(1, 50000));
    app.add_flag("--chat-crowd", chatCrowd,
                 "Chat users in world groups, a few talking, instead of matches");
    app.add_option("--users", crowd.users, "With --chat-crowd: chat users")
        ->check(CLI::Range(1, 100000));
    app.add_option("--groups", crowd.groups, "With --chat-crowd: world groups, one channel each")
        ->check(CLI::Range(1, 1000));
    auto* killAt = app.add_option("--kill-at", options.killAt,
                                  "Seconds into the window at which the first server is killed "
                                  "and started again (it must have been started with --port)")
                       ->check(CLI::NonNegativeNumber);
    auto* downSeconds = app.add_option("--down-seconds", options.downSeconds,
                                       "With --kill-at: how long the server stays down")
                            ->check(CLI::NonNegativeNumber);
    auto* restartLog = app.add_option("--restart-log", options.restartLog,
                                      "With --kill-at: where the restarted server writes");
    app.add_option("--clients", options.clients, "Players, two to a room")
        ->check(CLI::Range(2, 100000));
    auto* seconds = app.add_option("--seconds", options.seconds, "How long traffic is counted")
                        ->check(CLI::PositiveNumber);
    auto* chatRate =
        app.add_option("--chat-rate", options.chatRate, "World channel messages a second")
            ->check(CLI::NonNegativeNumber);
    app.add_option("--chatters", options.chatters, "Chat users on the world channel")
        ->check(CLI::Range(1, 10000));
    auto* ramp =
        app.add_option("--ramp", options.rampPerSecond, "Players connected a second at the start")
            ->check(CLI::PositiveNumber);
    auto* processes = app.add_option("--processes", options.processes,
                                     "Processes the players are dealt out among")
                          ->check(CLI::Range(1, 64));
    CLI11_PARSE(app, argc, argv);

    RaiseFileLimit();
    Log::SetLevel(Log::Level::Error);
    if (chatCrowd) {
        crowd.servers = options.servers;
        if (killAt->count() > 0) {
            crowd.killAt = options.killAt;
        }
        if (downSeconds->count() > 0) {
            crowd.downSeconds = options.downSeconds;
        }
        if (restartLog->count() > 0) {
            crowd.restartLog = options.restartLog;
        }
        crowd.rampPerSecond = options.rampPerSecond;
        if (seconds->count() > 0) {
            crowd.seconds = options.seconds;
        }
        if (chatRate->count() > 0) {
            crowd.chatRate = options.chatRate;
        }
        if (processes->count() > 0) {
            crowd.processes = options.processes;
        }
        return RunCrowd(crowd) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (!findCapacity) {
        return ReportLoad(options);
    }
    if (seconds->count() == 0) {
        options.seconds = CAPACITY_SECONDS;
    }
    if (ramp->count() == 0) {
        options.rampPerSecond = CAPACITY_RAMP;
    }
    return FindCapacity(options, capacity) ? EXIT_SUCCESS : EXIT_FAILURE;
}
