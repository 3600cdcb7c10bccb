#include "core/download/service_address.h"

#include "engine/net/service_addresses.h"
#include "engine/platform/config.h"

std::string ServiceAddress(std::string_view setting) {
    std::string address = Config::GetString(setting);
    if (!address.starts_with('/')) {
        return address;
    }
    // With several processes listed, the route is asked of the first.
    const ServiceAddresses servers = ServiceAddresses::Parse(Config::GetString("services.url"));
    if (servers.Empty()) {
        return {};
    }
    return servers.Current().HttpUrl(address);
}
