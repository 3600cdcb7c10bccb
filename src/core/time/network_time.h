// Network time is the date header of any reply from the web server named by the setting
// "time.url", which is built in as our own game server's time route. Both clocks ask for it in the
// same way. When a time server laid over it cannot be reached, the shared clock asks our own game
// server (the setting "services.url") for its time instead.
#pragma once

#include <optional>

#include "engine/net/http.h"
#include "engine/platform/date_time.h"

HttpRequest RequestNetworkTime();

/// UTC. Nothing when the header is missing or malformed; the reply's status does not matter.
std::optional<DateTime> NetworkTimeOf(const HttpRequest& reply);

/// Asks the game server's time route; nothing when there is no game server to ask.
std::optional<HttpRequest> RequestServerTime();

/// UTC, from the game server's answer: a 200 whose body is {"now": milliseconds since 1970} and
/// whose time lies between 2020 and 2200. Nothing for any other answer.
std::optional<DateTime> ServerTimeOf(const HttpRequest& reply);
