// clan-server
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "drive/online.h"
#include "engine/net/http.h"
#include "engine/platform/config.h"

namespace {

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

// The clan server is reached over the network, and the match and chat server when the run has
// one; every other address is answered as the rest of the run has it answered.
Http::Router RouteTo(std::string clanUrl) {
    return [clanUrl = std::move(clanUrl),
            online = OnlineRouter()](const HttpCall& call) -> std::optional<HttpReply> {
        if (call.url.starts_with(clanUrl)) {
            return std::nullopt;
        }
        if (online) {
            return online(call);
        }
        return HttpReply{.error = "No network connection"};
    };
}

}  // namespace

// The clan client's two hosts become that address for this run. Replies come in real time, so
// the steps keep to it too, at the pace of a match server if there is one.
void AddClanCommands(Driver& driver) {
    driver.Add("clan-server", "URL", [&driver](const ScriptWords& words) {
        const std::string& url = words.Text(0);
        if (!IsLoopback(url)) {
            Fail("the clan server must be on loopback, not {}", url);
        }
        Config::Set("clans.testHost", url);
        Config::Set("clans.productionHost", url);
        Http::UseNetwork(true);
        Http::SetRouter(RouteTo(url));
        driver.KeepToRealTime(1);
    });
}
