// clan-server
#include <chrono>
#include <thread>

#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/net/http.h"
#include "engine/net/web_socket.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"

namespace {

// A stall longer than this is not made up for with a burst of steps.
constexpr auto MOST_LAG = std::chrono::milliseconds(100);

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

// The clan server, and the match and chat server when the run has one, are reached over the
// network; every other address answers as if there were no connection.
Http::Router RouteTo(std::string clanUrl) {
    std::string matchUrl;
    WebAddress server;
    if (Device::IsReachable() && WebAddress::Parse(Config::GetString("services.url"), server)) {
        matchUrl = server.HttpUrl("/");
    }
    return [clanUrl = std::move(clanUrl),
            matchUrl = std::move(matchUrl)](const HttpCall& call) -> std::optional<HttpReply> {
        if (call.url.starts_with(clanUrl) ||
            (!matchUrl.empty() && call.url.starts_with(matchUrl))) {
            return std::nullopt;
        }
        return HttpReply{.error = "No network connection"};
    };
}

}  // namespace

// The clan client's two hosts become that address for this run. Replies come in real time, so
// the steps keep to it too, unless a match server already paces them.
void AddClanCommands(Driver& driver) {
    driver.Add("clan-server", "URL", [&driver](const ScriptWords& words) {
        const std::string& url = words.Text(0);
        if (!IsLoopback(url)) {
            Fail("the clan server must be on loopback, not {}", url);
        }
        Config::Set("clans.testHost", url);
        Config::Set("clans.productionHost", url);
        // Only a run with a match server is online, and already paced.
        const bool paced = Device::IsReachable();
        Http::UseNetwork(true);
        Http::SetRouter(RouteTo(url));
        if (paced) {
            return;
        }
        using Clock = std::chrono::steady_clock;
        const auto step = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / Time::STEPS_PER_SECOND));
        driver.beforeStep.push_back([step, due = Clock::now()]() mutable {
            due = std::max(due + step, Clock::now() - MOST_LAG);
            std::this_thread::sleep_until(due);
        });
    });
}
