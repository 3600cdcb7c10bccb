#include "core/download/service_address.h"

#include "engine/net/web_socket.h"
#include "engine/platform/config.h"

std::string ServiceAddress(std::string_view setting) {
    std::string address = Config::GetString(setting);
    if (!address.starts_with('/')) {
        return address;
    }
    WebAddress server;
    if (!WebAddress::Parse(Config::GetString("services.url"), server)) {
        return {};
    }
    return server.HttpUrl(address);
}
