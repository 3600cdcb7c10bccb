// Carries HTTP calls over the real network with libcurl, which the first transport opens. All of
// its work, name lookups and TLS handshakes included, is done on one thread of its own, so none of
// it can hold up a step. Without the library, every call fails at once.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http.h"

// One call on its way. The reply belongs to the transport until it sets finished.
struct HttpTransfer {
    HttpCall call;
    HttpReply reply;
    std::atomic<bool> finished = false;
    std::atomic<bool> abandoned = false;
};

struct CurlLibrary;

class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();

    void Start(std::shared_ptr<HttpTransfer> transfer);

private:
    void Run(const std::stop_token& stop);
    std::vector<std::shared_ptr<HttpTransfer>> TakeWaiting();

    const CurlLibrary* curl;
    void* multi = nullptr;  // libcurl's CURLM.
    std::mutex waitingMutex;
    std::vector<std::shared_ptr<HttpTransfer>> waiting;
    std::jthread worker;
};
