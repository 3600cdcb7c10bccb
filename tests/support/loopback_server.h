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

    /// Polls the requests until `done`. False when that takes too long.
    static bool Await(const std::function<bool()>& done);

private:
    void Serve();

    Handler handler;
    int listener = -1;
    int port = 0;
    mutable std::mutex requestsMutex;
    std::vector<std::string> requests;
    std::thread thread;
};
