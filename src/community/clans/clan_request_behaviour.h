// The clan server client. Each clan operation is a component derived from ClanRequestBehaviour:
// it posts one request as a MessagePack body and, once the exchange has ended, hears of a failure
// to reach the server through OnError or of the reply through Process. The HTTP status is never
// looked at: a body that comes with a 500 is read like any other. Destroying the component before
// the reply silences it.
#pragma once

#include <functional>
#include <string>

#include "community/clans/clan_codec.h"
#include "community/clans/clan_messages.h"
#include "engine/net/http.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"

namespace Clan {

/// How one exchange ended.
struct ClanExchange {
    enum class End { TransportFailed, EmptyReply, Undecodable, Replied };

    End end = End::Replied;
    /// The reply's status, when it came.
    int status = 0;
    /// The HTTP client's words for a transport failure.
    std::string error;
};

/// The test host when "ServerTest" is 1, the production host otherwise, followed by the path the
/// server serves; empty when that host is not set.
std::string ClanServerAddress();

inline constexpr float CLAN_TIMEOUT_SECONDS = 10;

template <class Req, class Res>
class ClanRequestBehaviour : public Component {
public:
    using Completion = std::function<void(const ClanExchange& exchange)>;

    /// Runs once each exchange has ended, after the operation's own callbacks, so that a screen
    /// can close its waiting popup whatever the operation told it.
    Completion onEnded;

    virtual void OnError(std::string error) { Log::Error("OnError {}", error); }
    /// Null for an empty reply.
    virtual void Process(const Res* /*data*/) {}

    void PostRequest(Req request, float timeout) {
        std::string url = ClanServerAddress();
        Log::Info("URL : {}", url);
        Start(IPostRequest(std::move(url), std::move(request), timeout, onEnded));
    }

private:
    Sequence IPostRequest(std::string url, Req request, float timeout, Completion ended) {
        HttpOptions options;
        options.headers = {{"Content-Type", "application/json"}};
        options.timeoutSeconds = timeout;
        const HttpRequest http = Http::Post(url, Encode(std::move(request)), options);
        while (!http.IsDone()) {
            co_await NextFrame();
        }
        ClanExchange exchange;
        if (http.Status() == 0) {
            exchange = {ClanExchange::End::TransportFailed, 0, http.Error()};
            Log::Error("Error While Sending: {}", http.Error());
            OnError(http.Error());
        } else if (http.Body().empty()) {
            exchange.end = ClanExchange::End::EmptyReply;
            Process(nullptr);
        } else {
            Res reply;
            std::string error;
            if (Decode(http.Body(), reply, error)) {
                exchange.status = reply.status;
                Process(&reply);
            } else {
                Log::Warn("the clan server's reply cannot be read: {}", error);
                exchange.end = ClanExchange::End::Undecodable;
            }
        }
        if (ended) {
            ended(exchange);
        }
    }
};

}  // namespace Clan
