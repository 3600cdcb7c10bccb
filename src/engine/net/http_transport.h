// Carries HTTP calls over the real network with libcurl, which the first transport opens. All of
// its work, name lookups and TLS handshakes included, is done on one thread of its own, so none of
// it can hold up a step. Without the library, every call fails at once. Once no call has been
// running for a while, the thread closes the library, and with it the libraries it brought, and
// opens it again for the next call.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    static constexpr std::chrono::milliseconds IDLE_BEFORE_CLOSING{10'000};

    explicit HttpTransport(std::chrono::milliseconds idleBeforeClosing = IDLE_BEFORE_CLOSING);
    ~HttpTransport();

    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    void Start(std::shared_ptr<HttpTransfer> transfer);

private:
    void Run(const std::stop_token& stop);
    std::vector<std::shared_ptr<HttpTransfer>> TakeWaiting();
    bool CloseIfIdle();
    bool ReopenWhenCalled(const std::stop_token& stop);

    const std::chrono::milliseconds idleBeforeClosing;
    std::unique_ptr<CurlLibrary> curl;  // Empty while closed; only the worker changes it.
    void* multi = nullptr;              // libcurl's CURLM; guarded by waitingMutex.
    std::mutex waitingMutex;
    std::condition_variable_any waitingChanged;  // Wakes a worker whose library is closed.
    std::vector<std::shared_ptr<HttpTransfer>> waiting;
    std::jthread worker;
};
