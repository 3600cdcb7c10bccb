#include "drive/online.h"

#include <stdexcept>

#include "core/download/service_address.h"
#include "drive/driver.h"
#include "engine/net/http.h"
#include "engine/net/service_addresses.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"

namespace {

Http::Router installed;

std::string HttpDate(DateTime utc) {
    constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT",
                       DAYS[static_cast<int>(utc.DayOfWeek())], utc.Day(), MONTHS[utc.Month() - 1],
                       utc.Year(), utc.Hour(), utc.Minute(), utc.Second());
}

// Only the server's processes are reached over the network; the network time is the driver's own
// clock, and every other address answers as if there were no connection, so that a run never
// depends on the world outside.
Http::Router RouteTo(ServiceAddresses servers) {
    std::vector<std::string> serverUrls;
    for (std::size_t i = 0; i < servers.Size(); ++i, servers.Next()) {
        serverUrls.push_back(servers.Current().HttpUrl("/"));
    }
    return [serverUrls](const HttpCall& call) -> std::optional<HttpReply> {
        // First, since the built-in time server is this server's own route.
        if (call.url == ServiceAddress("time.url")) {
            return HttpReply{.status = 200, .headers = {{"Date", HttpDate(Clock::UtcNow())}}};
        }
        for (const std::string& serverUrl : serverUrls) {
            if (call.url.starts_with(serverUrl)) {
                return std::nullopt;
            }
        }
        return HttpReply{.error = "No network connection"};
    };
}

}  // namespace

void GoOnline(const OnlineOptions& options, Driver& driver) {
    if (options.pace < 1 || options.pace > OnlineOptions::FASTEST_PACE) {
        throw std::runtime_error("--pace is 1 to 10");
    }
    if (options.server.empty()) {
        return;
    }
    // One address, or those of the service's processes apart by commas.
    ServiceAddresses servers = ServiceAddresses::Parse(options.server);
    if (servers.Empty()) {
        throw std::runtime_error("--server wants an address such as ws://127.0.0.1:2567");
    }
    Device::SetReachable(true);
    Config::Set("services.url", options.server);
    Http::UseNetwork(true);
    installed = RouteTo(std::move(servers));
    Http::SetRouter(installed);
    driver.KeepToRealTime(options.pace);
}

Http::Router OnlineRouter() {
    return installed;
}
