// The one test of whether a text is an address that the game may fetch or open. Addresses can come
// from servers and settings, so anything that another program might read differently is refused.
#pragma once

#include <strings.h>

#include <algorithm>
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
