// A small HTTP server on 127.0.0.1 for tests of the real network path. It answers one request at a
// time, on its own thread, with whatever bytes the test's handler gives. To test game code without
// a socket, Http::SetResponder is simpler.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http.h"

class LoopbackServer {
public:
    /// Takes the raw request and gives the raw reply. An empty one keeps the caller waiting.
    using Handler = std::function<std::string(const std::string& request)>;

    /// Also switches the real network on.
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    static std::string Reply(int status, const std::string& body, const HttpHeaders& headers = {});

    std::string Url(const std::string& path = "/") const;
    /// The raw requests so far.
    std::vector<std::string> Requests() const;

    /// Calls `poll` until `done`, in real time, since a socket does not follow the simulated
    /// clock. False when ten seconds were not enough.
    static bool Await(const std::function<bool()>& done,
                      const std::function<void()>& poll = Http::Poll);

private:
    void Serve();

    Handler handler;
    int listener = -1;
    int port = 0;
    mutable std::mutex requestsMutex;
    std::vector<std::string> requests;
    std::thread thread;
};
