/*
 * Records how a running server was started, kills it, and runs the same command line in the same
 * folder. Inspect has to come first, while the process lives, since its arguments and folder are
 * read from /proc and vanish with it. KillAndRestart then works from that record and returns its
 * times on LoadClock.
 */
#include "server_restart.h"

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/net/web_socket.h"
#include "load_players.h"
#include "server_memory.h"

namespace {

bool Gone(int pid) {
    return !std::filesystem::exists("/proc/" + std::to_string(pid));
}

// Starts it again in its own session, so that it outlives this tool; its id, or -1.
int StartAgain(const Started& process, const std::string& log, const std::string& server) {
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        if (chdir(process.folder.c_str()) != 0) {
            _exit(EXIT_FAILURE);
        }
        // Opened after the change of folder, so a relative log path lands in the server's folder;
        // appending keeps what earlier runs wrote.
        FILE* output = std::fopen(log.c_str(), "a");
        if (output != nullptr) {
            dup2(fileno(output), STDOUT_FILENO);
            dup2(fileno(output), STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& argument : process.arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        // execvp needs a null at the end of the list. The pointers before it borrow the strings in
        // process.arguments.
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; _exit ends the child without running the exit handlers
        // it inherited from the tool.
        _exit(EXIT_FAILURE);
    }
    // Up to 300 looks with 50 ms between them, so at least 15 seconds before giving up. A failed
    // fork skips the loop and gives -1 at once.
    for (int tries = 0; tries < 300 && child > 0; ++tries) {
        const std::vector<int> listening = ServerProcesses({server});
        if (!listening.empty()) {
            // The id is that of the process holding the port, not the one fork returned.
            return listening.front();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

}  // namespace

std::optional<Started> Inspect(const std::string& server) {
    const std::vector<int> found = ServerProcesses({server});
    if (found.size() != 1) {
        fmt::print(stderr, "no single process here listens at {}\n", server);
        return std::nullopt;
    }
    Started process{.pid = found.front()};
    const std::filesystem::path proc = "/proc/" + std::to_string(process.pid);
    std::ifstream commandLine(proc / "cmdline", std::ios::binary);
    // Arguments in cmdline are separated by zero bytes, so spaces within one survive.
    for (std::string argument; std::getline(commandLine, argument, '\0');) {
        process.arguments.push_back(argument);
    }
    std::error_code error;
    process.folder = std::filesystem::read_symlink(proc / "cwd", error);
    WebAddress address;
    WebAddress::Parse(server, address);
    const auto port = std::ranges::find(process.arguments, std::string("--port"));
    // The port has to be an argument of its own right after --port; "--port=9000" is refused. The
    // order of the tests keeps the iterator from being read past the end.
    if (error || port == process.arguments.end() || std::next(port) == process.arguments.end() ||
        *std::next(port) != std::to_string(address.port)) {
        fmt::print(stderr, "the server at {} must be started with --port {} to be started again\n",
                   server, address.port);
        return std::nullopt;
    }
    return process;
}

Restart KillAndRestart(const Started& process, double downSeconds, const std::string& log,
                       const std::string& server) {
    Restart restart;
    kill(process.pid, SIGKILL);
    // Taken before the waits, so the time down includes them.
    restart.killedAt = LoadClock::Seconds();
    // While the old process remains, it could still hold the port and be mistaken for the new one.
    while (!Gone(process.pid)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(downSeconds));
    restart.pid = StartAgain(process, log, server);
    restart.backAt = LoadClock::Seconds();
    return restart;
}
