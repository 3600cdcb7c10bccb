// One load run: the players dealt out among forked processes of the tool, a counting window that
// all of them open at once, and the figures gathered from every process when it is over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LoadOptions {
    std::vector<std::string> servers;
    int clients = 2000;
    double seconds = 60;
    double chatRate = 0;
    int chatters = 100;
    double rampPerSecond = 400;
    double setupLimitSeconds = 120;
    // One process can step only so many clients a millisecond; the players are dealt out among
    // these, each room's two to one process.
    int processes = 4;
    int share = 0;  // Which of them this one is.
    // Seconds into the window at which the process at the first address is killed, and started
    // again after downSeconds; negative: none is.
    double killAt = -1;
    double downSeconds = 1;
    std::string restartLog = "server-restarted.log";
};

struct Spread {
    float p50 = 0;
    float p99 = 0;
};

struct LoadOutcome {
    int clients = 0;
    int rooms = 0;
    std::int64_t owed = 0;
    std::int64_t received = 0;
    std::int64_t chatOwed = 0;
    std::int64_t chatReceived = 0;
    int failures = 0;
    Spread roomDelivery;
    Spread chatDelivery;
    Spread allDelivery;
    // The servers' resident memory in the middle of the window, while every room is held.
    double serverMegabytes = 0;
    bool complete = true;

    // With a kill: the matches it cut, how their players came back, and the others' deliveries.
    std::int64_t cuts = 0;
    std::int64_t reconnected = 0;
    std::int64_t refunds = 0;
    std::int64_t paidTwice = 0;
    std::int64_t stuck = 0;  // Left in a silent match: a loss never reported, a stake never back.
    std::int64_t away = 0;   // Cut and not back by the end.
    std::int64_t failedTries = 0;
    Spread reconnect;
    float reconnectMost = 0;
    std::int64_t othersOwed = 0;
    std::int64_t othersReceived = 0;
    Spread othersDelivery;
    double killedAt = -1;  // Seconds into the window.
    double downFor = 0;    // From the kill until it listened again.

    std::int64_t Lost() const { return owed - received; }
};

// Writes or reads all of it through a pipe between the tool's processes; false when it ended.
bool WriteAll(int fd, const void* data, std::size_t size);
bool ReadAll(int fd, void* data, std::size_t size);

// Raises the open-file limit as far as it goes: every simulated player holds two sockets.
void RaiseFileLimit();

LoadOutcome RunLoad(const LoadOptions& options);

// The value below which that fraction of the values lie; the values are reordered.
float Percentile(std::vector<float>& values, double fraction);
