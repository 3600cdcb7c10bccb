// A server process of this machine killed as a crash would kill it, and started again as it was
// started, for the load runs that show what a death does to the players on it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Started {
    int pid = -1;
    std::vector<std::string> arguments;
    std::filesystem::path folder;
};

// The one process that listens at ws://HOST:PORT, which must have been started with that --port.
std::optional<Started> Inspect(const std::string& server);

struct Restart {
    double killedAt = -1;  // LoadClock seconds.
    double backAt = -1;    // When it listened again.
    int pid = -1;          // Its new id, or -1.
};

// Kills it (SIGKILL), waits until it is gone and that much longer, and starts it again in a session
// of its own, writing to `log`, so that it outlives the tool.
Restart KillAndRestart(const Started& process, double downSeconds, const std::string& log,
                       const std::string& server);
