/*
 * Starts a match server or a Redis as a child process by fork and exec, waits until it can be
 * reached, and ends it by signal when the owning object goes. The server picks its own port and
 * announces its address on standard output, which is read through a pipe; Redis is given a port
 * found beforehand and is probed by connecting. Neither constructor throws when its child fails to
 * start, so callers ask IsListening before using the address.
 */
#include "server_process.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

constexpr std::string_view LISTENING = "listening on ";
constexpr auto START_LIMIT = std::chrono::seconds(60);

std::string Program() {
    const char* chosen = std::getenv("VEXMOOR_SERVER");
    // A variable that is set but empty counts as unset.
    if (chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    return (std::filesystem::path(VEXMOOR_SOURCE_DIR) / "tools" / "server").string();
}

bool Answers(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool answered =
        connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return answered;
}

}  // namespace

// Leaves the port at zero so that bind lets the kernel choose one, then reads the choice back with
// getsockname. Returns 0 if either call fails.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(probe);
        return 0;
    }
    close(probe);
    return ntohs(address.sin_port);
}

RedisProcess::RedisProcess() : port(FreePort()) {
    const std::string portText = std::to_string(port);
    pid = fork();
    if (pid == 0) {
        execlp("redis-server", "redis-server", "--port", portText.c_str(), "--bind", "127.0.0.1",
               "--save", "", "--appendonly", "no", nullptr);
        // Reached only if exec failed; _exit skips the exit handlers and stdio buffers copied from
        // the test process.
        _exit(127);
    }
    // Waits at least 25 ms between probes, so about 5 seconds in all, then gives up silently.
    for (int tries = 0; tries < 200 && !Answers(port); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

RedisProcess::~RedisProcess() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

bool RedisProcess::IsAvailable() {
    return std::system("redis-server --version >/dev/null 2>&1") == 0;
}

std::unique_ptr<RedisProcess> RedisProcess::StartForServers() {
    if (!ServerProcess::IsAvailable() || !IsAvailable()) {
        return nullptr;
    }
    return std::make_unique<RedisProcess>();
}

bool RedisProcess::IsListening() const {
    return Answers(port);
}

std::string RedisProcess::Url() const {
    return "redis://127.0.0.1:" + std::to_string(port);
}

std::string ProofOf(std::string_view id) {
    return fmt::format("the test proof of {}", id);
}

bool ServerProcess::IsAvailable() {
    return std::filesystem::exists(Program());
}

ServerProcess::ServerProcess(const std::vector<std::string>& options) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of other children; a stray copy of the write end would
    // hold back the end of file that the drain thread needs. The copy dup2 makes on standard
    // output lacks the flag and survives exec.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return;
    }
    std::vector<std::string> words = {Program(), "--port", "0", "--data", dataFolder.Path()};
    words.insert(words.end(), options.begin(), options.end());
    pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // With the parent's write end closed, a child that dies early shows up as end of file instead
    // of using up START_LIMIT.
    close(pipeEnds[1]);
    output = pipeEnds[0];
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd watched{.fd = output, .events = POLLIN};
        // The 100 ms timeout brings a silent server back to the deadline check.
        if (::poll(&watched, 1, 100) <= 0) {
            continue;
        }
        char chunk[256];
        const ssize_t count = read(output, chunk, sizeof chunk);
        if (count <= 0) {
            return;
        }
        // One read may end in the middle of the line, so the pieces are gathered until the newline
        // is there too.
        said.append(chunk, static_cast<std::size_t>(count));
        const std::size_t at = said.find(LISTENING);
        const std::size_t end = at == said.npos ? said.npos : said.find('\n', at);
        if (end != said.npos) {
            url = said.substr(at + LISTENING.size(), end - at - LISTENING.size());
            drain = std::thread([fd = output] {
                char ignored[4096];
                while (read(fd, ignored, sizeof ignored) > 0) {
                }
            });
            return;
        }
    }
}

ServerProcess::~ServerProcess() {
    if (pid > 0) {
        // A paused process would not act on SIGTERM until continued, and waitpid would block.
        kill(pid, SIGCONT);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    // Joined after the server has ended, since its read loop stops only at end of file or an
    // error, and before the descriptor it reads is closed.
    if (drain.joinable()) {
        drain.join();
    }
    if (output >= 0) {
        close(output);
    }
}

void ServerProcess::Kill() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        // Keeps the destructor from signalling a process id already reaped, which the system may
        // have given to another process.
        pid = -1;
    }
}

void ServerProcess::Pause() {
    kill(pid, SIGSTOP);
}

void ServerProcess::Resume() {
    kill(pid, SIGCONT);
}
