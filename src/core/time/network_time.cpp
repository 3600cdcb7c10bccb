#include "core/time/network_time.h"

#include "engine/platform/config.h"

namespace {

constexpr float TIMEOUT_SECONDS = 10;

}  // namespace

HttpRequest RequestNetworkTime() {
    // A cached reply would carry the date on which it was first sent.
    return Http::Get(Config::GetString("time.url"), {.headers = {{"Cache-Control", "no-cache"}},
                                                     .timeoutSeconds = TIMEOUT_SECONDS});
}

std::optional<DateTime> NetworkTimeOf(const HttpRequest& reply) {
    return DateTime::ParseHttp(reply.Header("date"));
}
