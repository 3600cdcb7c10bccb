/*
 * Turns each call into a shared request handle and a pending entry, and completes the handle on a
 * later poll. Send picks one source for the answer, in this order: a refusal, the router, the
 * responder, the network. It queues an entry in each case. Poll passes the entries to Deliver,
 * which alone sets a request's done flag, so a caller sees no answer before the next poll. The
 * queue and the hooks sit in one static Service without a lock, so these functions must be called
 * from one thread.
 */
#include "engine/net/http.h"

#include <strings.h>

#include <algorithm>
#include <optional>

#include "engine/net/http_transport.h"
#include "engine/platform/log.h"
#include "engine/platform/web_address.h"

namespace {

constexpr int FIRST_ERROR_STATUS = 400;

// Searches name and value together: a break in either would end the header early and let the rest
// pass as a header line of its own.
bool BreaksTheLine(const HttpHeaders::value_type& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

std::string WhatIsWrongWith(const HttpCall& call) {
    if (call.url.empty()) {
        return "No address is set";
    }
    if (!IsWebAddress(call.url)) {
        return "Not an http or https address";
    }
    if (std::ranges::any_of(call.options.headers, BreaksTheLine)) {
        return "A header holds a line break";
    }
    return {};
}

}  // namespace

struct Http::Service {
    struct Pending {
        std::weak_ptr<HttpRequest::State> request;
        std::shared_ptr<HttpTransfer> transfer;
        Responder responder;
    };

    static Service& Current() {
        static Service service;
        return service;
    }

    // Started by the first call, so a run that makes none has no second thread.
    HttpTransport& Transport() { return transport ? *transport : transport.emplace(); }

    static bool Deliver(const Pending& entry);

    bool useNetwork = false;
    Responder responder;
    Router router;
    std::vector<Pending> pending;
    std::optional<HttpTransport> transport;
};

// True means the entry is over and Poll drops it; false keeps it for the next poll. An entry with
// a responder is answered even if its request was dropped meanwhile.
bool Http::Service::Deliver(const Pending& entry) {
    HttpTransfer& transfer = *entry.transfer;
    if (entry.responder) {
        transfer.reply = entry.responder(transfer.call);
        transfer.finished = true;
    }
    const std::shared_ptr<HttpRequest::State> request = entry.request.lock();
    if (!request) {
        // The entry holds the request weakly, so a failed lock means that no copy of the handle is
        // left. The flag lets the transport's worker drop the transfer.
        transfer.abandoned = true;
        return true;
    }
    if (!transfer.finished) {
        return false;
    }
    HttpReply& reply = request->reply = std::move(transfer.reply);
    // A 404 without an error text becomes "HTTP status 404"; an error that is already set stays.
    if (reply.error.empty() && reply.status >= FIRST_ERROR_STATUS) {
        reply.error = "HTTP status " + std::to_string(reply.status);
    }
    request->done = true;
    return true;
}

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : state->reply.headers) {
        // The lengths are compared first, so "Content" does not match "Content-Type".
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return {};
}

HttpRequest Http::Get(std::string_view url, HttpOptions options) {
    return Send({HttpCall::Method::Get, std::string(url), {}, std::move(options)});
}

HttpRequest Http::Post(std::string_view url, std::string body, HttpOptions options) {
    return Send({HttpCall::Method::Post, std::string(url), std::move(body), std::move(options)});
}

HttpRequest Http::Send(HttpCall call) {
    Service& service = Service::Current();
    HttpRequest request;
    Service::Pending entry{request.state, std::make_shared<HttpTransfer>()};
    HttpTransfer& transfer = *entry.transfer;
    transfer.call = std::move(call);

    const std::string refusal = WhatIsWrongWith(transfer.call);
    std::optional<HttpReply> routed;
    if (refusal.empty() && service.router) {
        routed = service.router(transfer.call);
    }
    if (routed) {
        // The reply is settled now, but Deliver hands it over on the next poll, like a
        // responder's.
        entry.responder = [reply = std::move(*routed)](const HttpCall&) { return reply; };
    } else if (refusal.empty() && service.responder) {
        entry.responder = service.responder;
    } else if (refusal.empty() && service.useNetwork) {
        Log::Info("reaching {}", OriginOf(transfer.call.url));
        service.Transport().Start(entry.transfer);
    } else {
        transfer.reply.error = refusal.empty() ? "No network connection" : refusal;
        transfer.finished = true;
    }
    service.pending.push_back(std::move(entry));
    return request;
}

void Http::Poll() {
    // Taken out first, since a responder may send requests of its own.
    std::vector<Service::Pending>& pending = Service::Current().pending;
    for (Service::Pending& entry : std::exchange(pending, {})) {
        if (!Service::Deliver(entry)) {
            pending.push_back(std::move(entry));
        }
    }
}

void Http::UseNetwork(bool enabled) {
    Service::Current().useNetwork = enabled;
}

void Http::SetRouter(Router router) {
    Service::Current().router = std::move(router);
}

void Http::SetResponder(Responder responder) {
    Service::Current().responder = std::move(responder);
}
