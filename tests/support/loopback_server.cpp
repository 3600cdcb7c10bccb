/*
 * Serves HTTP on a loopback port with one thread, one connection at a time. The constructor binds,
 * learns the port and then starts the thread. For each connection that thread receives the
 * request, records it, asks the handler for the whole reply, sends it and closes. The destructor
 * wakes the thread and waits for it.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

#include "support/real_time.h"

namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view HEAD_END = "\r\n\r\n";
    constexpr std::string_view LENGTH_HEADER = "Content-Length: ";
    const std::size_t headEnd = request.find(HEAD_END);
    if (headEnd == request.npos) {
        return false;
    }
    const std::size_t length = request.find(LENGTH_HEADER);
    // A missing header gives npos, which is never below headEnd, so the body counts as empty. The
    // name is matched exactly, capitals included.
    const std::size_t bodySize =
        length < headEnd ? std::stoul(request.substr(length + LENGTH_HEADER.size())) : 0;
    return request.size() >= headEnd + HEAD_END.size() + bodySize;
}

std::string Receive(int connection) {
    // A client that stalls for 5 seconds ends the loop, and the part received so far is returned.
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    std::array<char, 4096> block;
    while (!IsWhole(request)) {
        const ssize_t count = recv(connection, block.data(), block.size(), 0);
        if (count <= 0) {
            break;
        }
        request.append(block.data(), count);
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler(std::move(handler)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, so the system picks a free one and getsockname reads it
    // back.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    setenv("no_proxy", "127.0.0.1", 1);
    Http::UseNetwork(true);
    thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down makes the blocked accept fail, which ends the loop. Closing waits
    // for the join, so the thread never uses a descriptor that has been given up.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Reply(int status, const std::string& body, const HttpHeaders& headers) {
    std::string reply = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n", status);
    for (const auto& [name, value] : headers) {
        reply += fmt::format("{}: {}\r\n", name, value);
    }
    return reply + fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(requestsMutex);
    return requests;
}

bool LoopbackServer::Await(const std::function<bool()>& done) {
    return PollInRealTime(Http::Poll, done);
}

void LoopbackServer::Serve() {
    std::vector<int> keptWaiting;
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        const std::string request = Receive(connection);
        {
            // Held for the push alone, so the handler runs without this lock.
            const std::scoped_lock lock(requestsMutex);
            requests.push_back(request);
        }
        const std::string reply = handler(request);
        if (reply.empty()) {
            // An empty reply keeps the connection open and silent until the server stops.
            keptWaiting.push_back(connection);
            continue;
        }
        // The flag stops a client that has already hung up from raising SIGPIPE, which would end
        // the process by default.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : keptWaiting) {
        close(connection);
    }
}
