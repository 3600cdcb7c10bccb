// A crowd on the chat service: thousands of users in world groups, each subscribed to its group's
// channel as the game's chat panel is, a few of them talking, and optionally one server killed and
// started again meanwhile. Each user keeps the list the game's channel view keeps (emptied when it
// subscribes, then the history and what follows, at most 30 rows), and the run counts what reached
// whom, what came twice, and how long the users took to be back after losing their server.
#pragma once

#include <string>
#include <vector>

struct CrowdOptions {
    std::vector<std::string> servers;
    int users = 10000;
    int groups = 20;
    double seconds = 300;
    double chatRate = 40;  // Messages a second, over all the groups.
    double rampPerSecond = 400;
    double setupLimitSeconds = 180;
    int processes = 8;
    // Seconds into the window at which the first server is killed; below 0, never.
    double killAt = -1;
    // How long it stays down before it is started again as it was started.
    double downSeconds = 1;
    std::string restartLog = "/dev/null";
    int share = 0;  // Which of the processes this one is.
    int run = 0;    // What tells this run's channels from another's.
};

// Runs the crowd and prints its figures, the last line starting "crowd:"; false when a process
// went missing or something arrived twice.
bool RunCrowd(const CrowdOptions& options);
