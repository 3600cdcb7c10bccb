#include "core/time/network_time.h"

#include "core/download/service_address.h"
#include "engine/net/service_addresses.h"
#include "engine/platform/config.h"
#include "engine/platform/json.h"

namespace {

constexpr float TIMEOUT_SECONDS = 10;
// The answer is a few dozen bytes; anything much larger is not the time route.
constexpr std::size_t MOST_SERVER_TIME_BYTES = 256;

// A clock outside these years is broken or lying, and would stop or end every match at once.
const DateTime EARLIEST_SERVER_TIME{2020, 1, 1, 0, 0, 0, DateTimeKind::Utc};
const DateTime LATEST_SERVER_TIME{2200, 1, 1, 0, 0, 0, DateTimeKind::Utc};

}  // namespace

HttpRequest RequestNetworkTime() {
    // A cached reply would carry the date on which it was first sent.
    return Http::Get(ServiceAddress("time.url"), {.headers = {{"Cache-Control", "no-cache"}},
                                                  .timeoutSeconds = TIMEOUT_SECONDS});
}

std::optional<DateTime> NetworkTimeOf(const HttpRequest& reply) {
    return DateTime::ParseHttp(reply.Header("date"));
}

std::optional<HttpRequest> RequestServerTime() {
    // With several processes listed, the first one is asked.
    const ServiceAddresses servers = ServiceAddresses::Parse(Config::GetString("services.url"));
    if (servers.Empty()) {
        return std::nullopt;
    }
    return Http::Get(servers.Current().HttpUrl("/time"),
                     {.headers = {{"Cache-Control", "no-cache"}},
                      .timeoutSeconds = TIMEOUT_SECONDS,
                      .maxReplyBytes = MOST_SERVER_TIME_BYTES});
}

std::optional<DateTime> ServerTimeOf(const HttpRequest& reply) {
    if (!reply.Succeeded() || reply.Status() != 200) {
        return std::nullopt;
    }
    const Json answer = Json::parse(reply.Body(), nullptr, false);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    const auto now = answer.find("now");
    if (now == answer.end() || !now->is_number_integer()) {
        return std::nullopt;
    }
    const auto milliseconds = now->get<std::int64_t>();
    if (milliseconds < EARLIEST_SERVER_TIME.ToEpochMilliseconds() ||
        milliseconds >= LATEST_SERVER_TIME.ToEpochMilliseconds()) {
        return std::nullopt;
    }
    return DateTime::FromEpochMilliseconds(milliseconds).WithKind(DateTimeKind::Utc);
}
