/*
 * Builds the clan server's address from a stored test switch, a configured host and a fixed path.
 */
#include "community/clans/clan_request_behaviour.h"

#include "community/clans/clan_keys.h"
#include "engine/platform/config.h"

namespace Clan {

namespace {

constexpr std::string_view PATH = "/api1/dravok/pack";

}  // namespace

std::string ClanServerAddress() {
    const bool test = ClanKeys::SERVER_TEST.Exists() && ClanKeys::SERVER_TEST.Get() == 1;
    const std::string host = Config::GetString(test ? "clans.testHost" : "clans.productionHost");
    // Without this check an unset host would yield the bare path instead of empty.
    return host.empty() ? std::string() : host + std::string(PATH);
}

}  // namespace Clan
