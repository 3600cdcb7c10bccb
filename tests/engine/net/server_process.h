// The real match and chat server, started for one test on a free port, with a data folder of its
// own, and stopped by its process id. VEXMOOR_SERVER names another program to start in place of
// tools/server. Several of them may share a Redis of the test's own.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "drive/temporary_folder.h"

// The secret a test player proves its id with: the same for the same id, so that a player who
// comes back is let in again.
std::string ProofOf(std::string_view id);

class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& options = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Whether the program exists here at all; a test without it can only skip.
    static bool IsAvailable();

    bool IsListening() const { return !url.empty(); }
    // ws://127.0.0.1:PORT
    const std::string& Url() const { return url; }
    pid_t Pid() const { return pid; }

    void Kill();
    void Pause();
    void Resume();

private:
    pid_t pid = -1;
    int output = -1;
    std::string url;
    TemporaryFolder dataFolder;
    // Keeps reading what the server logs, which would hold it up once the pipe was full.
    std::thread drain;
};

// A free loopback port, for a server that must come back on the port it had.
int FreePort();

// A Redis of the test's own, on a free loopback port, that keeps nothing on disk.
class RedisProcess {
public:
    RedisProcess();
    ~RedisProcess();
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    static bool IsAvailable();
    // One for server processes of the source tree to share, or none where this machine lacks
    // either; `MISSING` says so.
    static std::unique_ptr<RedisProcess> StartForServers();
    static constexpr const char* MISSING =
        "This needs the server of the source tree and redis-server";
    bool IsListening() const;
    // redis://127.0.0.1:PORT
    std::string Url() const;

private:
    int port;
    pid_t pid = -1;
};
