// An address setting may hold a route of the game's own match and chat server, such as "/time",
// in place of a whole address. The route is then asked on the host and port of "services.url", so
// that the built-in settings reach nothing but that server, a game pointed at another server asks
// that one, and an overlay can still name any address of its own.
#pragma once

#include <string>
#include <string_view>

/// The address that the setting names, a route made whole. Empty when there is no such service,
/// as for a route while "services.url" names no server.
std::string ServiceAddress(std::string_view setting);
