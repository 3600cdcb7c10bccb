#include "engine/net/http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 250;
constexpr float MIN_TIMEOUT_SECONDS = 0.001f;  // To libcurl, zero means never.
constexpr float MAX_TIMEOUT_SECONDS = 600;

// A transfer while libcurl has it.
class Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<HttpTransfer> transfer)
        : multi(multi), transfer(std::move(transfer)) {
        SetLimits();
        SetCall(this->transfer->call);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            Finish(CURLE_FAILED_INIT);
        }
    }

    ~Exchange() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool Uses(const CURL* handle) const { return handle == easy; }
    bool IsOver() const { return transfer->finished || transfer->abandoned; }

    void Finish(CURLcode result) {
        HttpReply& reply = transfer->reply;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        if (result == CURLE_OK) {
            CopyReplyHeaders();
        } else {
            reply.body.clear();
            reply.error = tooLarge ? "The reply is too large" : curl_easy_strerror(result);
        }
        transfer->finished = true;
    }

private:
    void SetLimits() {
        const float seconds = std::clamp(transfer->call.options.timeoutSeconds, MIN_TIMEOUT_SECONDS,
                                         MAX_TIMEOUT_SECONDS);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name lookup that hangs, and so would quitting.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetCall(const HttpCall& call) {
        curl_easy_setopt(easy, CURLOPT_URL, call.url.c_str());
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vexmoor");
        for (const auto& [name, value] : call.options.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (call.method == HttpCall::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(call.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, call.body.data());
        }
    }

    void CopyReplyHeaders() {
        constexpr int LAST_REQUEST = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy, CURLH_HEADER, LAST_REQUEST, header))) {
            transfer->reply.headers.emplace_back(header->name, header->value);
        }
    }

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

    CURLM* multi;
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    bool tooLarge = false;
};

void FinishCompleted(CURLM* multi, std::list<Exchange>& exchanges) {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        for (Exchange& exchange : exchanges) {
            if (message->msg == CURLMSG_DONE && exchange.Uses(message->easy_handle)) {
                exchange.Finish(message->data.result);
            }
        }
    }
}

}  // namespace

HttpTransport::HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HttpTransport::~HttpTransport() {
    worker.request_stop();
    curl_multi_wakeup(multi);
    worker.join();
    curl_multi_cleanup(multi);
}

void HttpTransport::Start(std::shared_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(waitingMutex);
    waiting.push_back(std::move(transfer));
    curl_multi_wakeup(multi);
}

std::vector<std::shared_ptr<HttpTransfer>> HttpTransport::TakeWaiting() {
    const std::scoped_lock lock(waitingMutex);
    return std::exchange(waiting, {});
}

void HttpTransport::Run(const std::stop_token& stop) {
    std::list<Exchange> exchanges;
    while (!stop.stop_requested()) {
        for (std::shared_ptr<HttpTransfer>& transfer : TakeWaiting()) {
            exchanges.emplace_back(multi, std::move(transfer));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        FinishCompleted(multi, exchanges);
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
        curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
}
