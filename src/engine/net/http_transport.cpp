/*
 * Runs HTTP transfers on one worker thread through libcurl's multi interface. Start queues a
 * transfer and wakes the worker, whose loop wraps it in an Exchange, drives it and marks it
 * finished for the caller to pick up. The queue and the multi handle are shared under
 * waitingMutex, and a null multi handle means that the library is closed or closing. After an idle
 * spell the worker closes the library, then sleeps on the condition variable until the next
 * transfer makes it open the library again.
 */
#include "engine/net/http_transport.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>
#include <type_traits>

#include "engine/platform/log.h"

// The few functions of libcurl that the transport calls. The library is opened by the first call
// rather than at start, since it brings two dozen others (TLS, name lookups, ...) with it, and is
// closed again once the transport has been idle for a while.
struct CurlLibrary {
    // From dlopen. The pointers below lead into this library and are dead once the handle is
    // closed.
    void* handle;
    decltype(curl_global_init)* globalInit;
    decltype(curl_global_cleanup)* globalCleanup;
    decltype(curl_multi_init)* multiInit;
    decltype(curl_multi_cleanup)* multiCleanup;
    decltype(curl_multi_wakeup)* multiWakeup;
    decltype(curl_multi_add_handle)* multiAdd;
    decltype(curl_multi_remove_handle)* multiRemove;
    decltype(curl_multi_perform)* multiPerform;
    decltype(curl_multi_poll)* multiPoll;
    decltype(curl_multi_info_read)* multiInfoRead;
    decltype(curl_easy_init)* easyInit;
    decltype(curl_easy_cleanup)* easyCleanup;
    decltype(curl_easy_setopt)* easySetopt;
    decltype(curl_easy_getinfo)* easyGetinfo;
    decltype(curl_easy_strerror)* easyStrerror;
    decltype(curl_easy_nextheader)* easyNextHeader;
    decltype(curl_slist_append)* slistAppend;
    decltype(curl_slist_free_all)* slistFreeAll;
};

namespace {

// The GnuTLS flavour: OpenSSL's TLS library pins itself, and its start and handshakes map 1.6 MB
// more of libcrypto than GnuTLS, which goes with the library.
constexpr const char* CURL_SONAME = "libcurl-gnutls.so.4";
constexpr const char* NO_LIBRARY = "The network library could not be loaded";

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
// The longest sleep between two rounds of the worker. Abandoning a transfer does not wake it, so
// this also bounds how long it sleeps before it notices.
constexpr int POLL_MILLISECONDS = 250;
constexpr float MIN_TIMEOUT_SECONDS = 0.001f;  // To libcurl, zero means never.
constexpr float MAX_TIMEOUT_SECONDS = 600;

// Set for good once libcurl may have left a name lookup running on a thread of its own, which it
// does for a transfer cut short during its lookup (quick exit): that thread runs the library's code
// until the lookup returns, so from then on the library is never closed.
std::atomic<bool> lookupMayOutlive = false;

// A transfer while libcurl has it.
class Exchange {
public:
    // Sets up the easy handle and adds it to the multi handle. If adding fails, the transfer is
    // finished at once with an error, and the worker's loop removes it like any other.
    Exchange(const CurlLibrary& curl, CURLM* multi, std::shared_ptr<HttpTransfer> transfer)
        : curl(curl), multi(multi), transfer(std::move(transfer)) {
        SetLimits();
        SetCall(this->transfer->call);
        curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        // libcurl keeps this address for OnBody, so an Exchange must never move. That is why it
        // cannot be copied and lives in a std::list.
        curl.easySetopt(easy, CURLOPT_WRITEDATA, this);
        if (curl.multiAdd(multi, easy) != CURLM_OK) {
            Finish(CURLE_FAILED_INIT);
        }
    }

    ~Exchange() {
        // An unfinished transfer was abandoned or cut off by shutdown, perhaps in the middle of
        // its name lookup.
        if (!transfer->finished) {
            lookupMayOutlive = true;
        }
        // The order matters: the easy handle leaves the multi handle before it is freed, and the
        // header list goes last because the easy handle refers to it.
        curl.multiRemove(multi, easy);
        curl.easyCleanup(easy);
        curl.slistFreeAll(headers);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool Uses(const CURL* handle) const { return handle == easy; }
    bool IsOver() const { return transfer->finished || transfer->abandoned; }

    // Fills in the reply from libcurl's result. The status stays 0 when no server answered. A
    // failed transfer loses its partial body and gets an error text; an HTTP error status still
    // counts as CURLE_OK here and keeps its body.
    void Finish(CURLcode result) {
        HttpReply& reply = transfer->reply;
        long status = 0;
        curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        // The destructor does not catch this case, since the transfer counts as finished by then.
        if (result == CURLE_OPERATION_TIMEDOUT) {
            lookupMayOutlive = true;
        }
        if (result == CURLE_OK) {
            CopyReplyHeaders();
        } else {
            reply.body.clear();
            reply.error = tooLarge ? "The reply is too large" : curl.easyStrerror(result);
        }
        // Set last, since the polling side takes the reply once it sees this flag.
        transfer->finished = true;
    }

private:
    void SetLimits() {
        // Zero or a negative timeout becomes 0.001 s, which is 1 ms; the default 15 becomes 15000
        // ms, and anything above 600 s is cut to that.
        const float seconds = std::clamp(transfer->call.options.timeoutSeconds, MIN_TIMEOUT_SECONDS,
                                         MAX_TIMEOUT_SECONDS);
        curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000));
        curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Holds redirects to the same two protocols, so that a server cannot send the transfer on
        // to file or ftp, say.
        curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easySetopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its timeouts, which do not mix with a program of
        // several threads.
        curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name lookup that hangs, and so would quitting.
        curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetCall(const HttpCall& call) {
        curl.easySetopt(easy, CURLOPT_URL, call.url.c_str());
        curl.easySetopt(easy, CURLOPT_USERAGENT, "Vexmoor");
        for (const auto& [name, value] : call.options.headers) {
            // slistAppend copies the text, so the temporary string may go.
            headers = curl.slistAppend(headers, (name + ": " + value).c_str());
        }
        curl.easySetopt(easy, CURLOPT_HTTPHEADER, headers);
        if (call.method == HttpCall::Method::Post) {
            // The explicit size lets the body hold zero bytes. libcurl does not copy the body, so
            // it must stay unchanged in the transfer, which this Exchange keeps alive. An empty
            // body still makes a POST.
            curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                            static_cast<curl_off_t>(call.body.size()));
            curl.easySetopt(easy, CURLOPT_POSTFIELDS, call.body.data());
        }
    }

    // Takes the headers of the last response only, so those of redirects on the way are left out.
    // They are copied because libcurl's own go with the easy handle.
    void CopyReplyHeaders() {
        constexpr int LAST_REQUEST = -1;
        curl_header* header = nullptr;
        while ((header = curl.easyNextHeader(easy, CURLH_HEADER, LAST_REQUEST, header))) {
            transfer->reply.headers.emplace_back(header->name, header->value);
        }
    }

    // Called by libcurl for each piece of the body; the unnamed size is always 1, so count is in
    // bytes. With a limit of 100 and 90 bytes held, a piece of 10 is taken and one of 11 ends the
    // transfer. tooLarge then lets Finish give the real reason instead of a write error.
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* context) {
        Exchange& self = *static_cast<Exchange*>(context);
        std::string& body = self.transfer->reply.body;
        if (body.size() + count > self.transfer->call.options.maxReplyBytes) {
            self.tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(bytes, count);
        return count;
    }

    const CurlLibrary& curl;
    CURLM* multi;
    std::shared_ptr<HttpTransfer> transfer;
    // Initialized through curl, which must therefore stay declared above it.
    CURL* easy = curl.easyInit();
    curl_slist* headers = nullptr;
    bool tooLarge = false;
};

// Loads the library and looks up each function, or returns nothing and leaves nothing open. With
// report false a failure is not logged, as when the worker reopens the library.
std::optional<CurlLibrary> OpenCurl(bool report) {
    void* handle = dlopen(CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (report) {
            Log::Error("{}, so no HTTP call can be made: {}", NO_LIBRARY, dlerror());
        }
        return std::nullopt;
    }
    CurlLibrary curl{.handle = handle};
    const char* missing = nullptr;
    const auto find = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        // Keeps the first name that was not found; later failures do not replace it.
        missing = function || missing ? missing : name;
    };
    find(curl.globalInit, "curl_global_init");
    find(curl.globalCleanup, "curl_global_cleanup");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.multiWakeup, "curl_multi_wakeup");
    find(curl.multiAdd, "curl_multi_add_handle");
    find(curl.multiRemove, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.easyNextHeader, "curl_easy_nextheader");
    find(curl.slistAppend, "curl_slist_append");
    find(curl.slistFreeAll, "curl_slist_free_all");
    if (missing) {
        if (report) {
            Log::Error("{}, so no HTTP call can be made: {} lacks {}", NO_LIBRARY, CURL_SONAME,
                       missing);
        }
        dlclose(handle);
        return std::nullopt;
    }
    curl.globalInit(CURL_GLOBAL_DEFAULT);
    return curl;
}

// The TLS libraries pin themselves and stay; the rest that libcurl brought goes with it.
void CloseCurl(const CurlLibrary& curl) {
    // This is code inside the library, so it has to run before dlclose. The multi handle and all
    // easy handles must be gone already.
    curl.globalCleanup();
    dlclose(curl.handle);
}

// Passes each completed transfer's result to its Exchange. The exchanges stay in the list for now,
// because removing an easy handle would invalidate the message being read.
void FinishCompleted(const CurlLibrary& curl, CURLM* multi, std::list<Exchange>& exchanges) {
    int left = 0;
    while (const CURLMsg* message = curl.multiInfoRead(multi, &left)) {
        for (Exchange& exchange : exchanges) {
            if (message->msg == CURLMSG_DONE && exchange.Uses(message->easy_handle)) {
                exchange.Finish(message->data.result);
            }
        }
    }
}

}  // namespace

HttpTransport::HttpTransport(std::chrono::milliseconds idleBeforeClosing)
    : idleBeforeClosing(idleBeforeClosing) {
    std::optional<CurlLibrary> library = OpenCurl(true);
    if (!library) {
        return;
    }
    curl = std::make_unique<CurlLibrary>(*library);
    multi = curl->multiInit();
    // Started last, so that the worker finds curl and multi set. Without a library there is no
    // worker, and Start and the destructor take an unjoinable worker as the sign of that.
    worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HttpTransport::~HttpTransport() {
    if (!worker.joinable()) {
        return;
    }
    // Stopping ends a wait on the condition variable by itself, but not a sleep in multiPoll,
    // which needs the wakeup below.
    worker.request_stop();
    {
        const std::scoped_lock lock(waitingMutex);
        if (multi) {
            curl->multiWakeup(multi);
        }
    }
    // Joined here, while the members that the worker uses still exist.
    worker.join();
}

void HttpTransport::Start(std::shared_ptr<HttpTransfer> transfer) {
    if (!worker.joinable()) {
        transfer->reply.error = NO_LIBRARY;
        transfer->finished = true;
        return;
    }
    const std::scoped_lock lock(waitingMutex);
    waiting.push_back(std::move(transfer));
    // The worker sleeps in multiPoll while the library is open and on the condition variable while
    // it is closed. A wakeup sent before multiPoll begins is not lost: the next poll returns at
    // once.
    if (multi) {
        curl->multiWakeup(multi);
    } else {
        waitingChanged.notify_one();
    }
}

std::vector<std::shared_ptr<HttpTransfer>> HttpTransport::TakeWaiting() {
    const std::scoped_lock lock(waitingMutex);
    return std::exchange(waiting, {});
}

// Must be called with no exchange left, since their destructors call the library. False means a
// transfer came in after the last TakeWaiting, and everything stays open.
bool HttpTransport::CloseIfIdle() {
    {
        const std::scoped_lock lock(waitingMutex);
        if (!waiting.empty()) {
            return false;
        }
        // Nulled under the same lock as the check, so a later Start uses the condition variable
        // and does not call into a library that is being closed. The slow closing can then run
        // unlocked.
        curl->multiCleanup(std::exchange(multi, nullptr));
    }
    CloseCurl(*curl);
    curl.reset();
    return true;
}

// Sleeps until a transfer is waiting or a stop is requested. On success the transfers stay queued
// for the loop's TakeWaiting; if the library does not open, all that wait by then fail, and the
// next call tries again.
bool HttpTransport::ReopenWhenCalled(const std::stop_token& stop) {
    {
        std::unique_lock lock(waitingMutex);
        if (!waitingChanged.wait(lock, stop, [this] { return !waiting.empty(); })) {
            return false;
        }
    }
    // Opened unlocked, so a call that comes meanwhile does not wait for it.
    std::optional<CurlLibrary> library = OpenCurl(false);
    const std::scoped_lock lock(waitingMutex);
    if (!library) {
        for (const std::shared_ptr<HttpTransfer>& transfer : std::exchange(waiting, {})) {
            transfer->reply.error = NO_LIBRARY;
            transfer->finished = true;
        }
        return false;
    }
    curl = std::make_unique<CurlLibrary>(*library);
    multi = curl->multiInit();
    return true;
}

void HttpTransport::Run(const std::stop_token& stop) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    std::list<Exchange> exchanges;
    Clock::time_point lastBusy = Clock::now();
    while (!stop.stop_requested()) {
        if (!curl) {
            if (ReopenWhenCalled(stop)) {
                // Without this the idle time would count from before the library was closed, and
                // it could close again too soon.
                lastBusy = Clock::now();
            }
            continue;
        }
        for (std::shared_ptr<HttpTransfer>& transfer : TakeWaiting()) {
            exchanges.emplace_back(*curl, multi, std::move(transfer));
        }
        int running = 0;
        curl->multiPerform(multi, &running);
        FinishCompleted(*curl, multi, exchanges);
        // Drops finished and abandoned exchanges alike; their destructors detach them from the
        // multi handle.
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
        const Clock::time_point now = Clock::now();
        milliseconds wait{POLL_MILLISECONDS};
        if (!exchanges.empty()) {
            lastBusy = now;
        } else if (!lookupMayOutlive) {
            if (now - lastBusy >= idleBeforeClosing && CloseIfIdle()) {
                continue;
            }
            // Sleeps no longer than the idle time that is left, rounded up so as not to wake just
            // short of it: 99.6 ms left gives 100, and 400 gives 250. The minimum of 1 applies
            // when the time is up but CloseIfIdle found a new transfer.
            wait = std::clamp(std::chrono::ceil<milliseconds>(lastBusy + idleBeforeClosing - now),
                              milliseconds{1}, wait);
        }
        // Returns early on socket activity or a wakeup.
        curl->multiPoll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    }
    // Goes before the multi handle, which the destructors still use.
    exchanges.clear();
    // The library stays open: the last transport goes as the program ends, when the TLS library
    // may already have cleaned up after itself.
    if (curl) {
        // The destructor may be calling multiWakeup on this handle at the same moment.
        const std::scoped_lock lock(waitingMutex);
        curl->multiCleanup(std::exchange(multi, nullptr));
    }
}
