// The one test of whether a text is an address that the game may fetch or open. Addresses can come
// from servers and settings, so anything that another program might read differently is refused.
#pragma once

#include <strings.h>

#include <algorithm>
#include <string>
#include <string_view>

inline bool IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, isBlankOrControl);
}

// The scheme, host and port of an address, which is what the log names of an address asked: any
// user and password, path and query are left out, since they may carry a key.
inline std::string OriginOf(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == url.npos) {
        return {};
    }
    const std::size_t hostStart = schemeEnd + 3;
    const std::string_view rest = url.substr(hostStart);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != authority.npos) {
        authority.remove_prefix(at + 1);
    }
    return std::string(url.substr(0, hostStart)) + std::string(authority);
}
