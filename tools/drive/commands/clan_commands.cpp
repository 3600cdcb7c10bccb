// clan-server
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/net/http.h"
#include "engine/platform/config.h"

// The clan client's two hosts become that address for this run. The network is switched on for
// the client to reach it; the time and connectivity checks keep to the driver's own clock, so
// their addresses are cleared.
void AddClanCommands(Driver& driver) {
    driver.Add("clan-server", "URL", [](const ScriptWords& words) {
        const std::string& url = words.Text(0);
        if (!url.starts_with("http://127.0.0.1:") && !url.starts_with("http://localhost:")) {
            Fail("the clan server must be on loopback, not {}", url);
        }
        Config::Set("clans.testHost", url);
        Config::Set("clans.productionHost", url);
        Config::Set("time.url", "");
        Config::Set("connectivity.url", "");
        Config::Set("connectivity.speedTestUrl", "");
        Http::UseNetwork(true);
    });
}
