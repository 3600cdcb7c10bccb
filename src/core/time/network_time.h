// Network time is the date header of any reply from the web server named by the setting
// "time.url". Both clocks ask for it in the same way.
#pragma once

#include <optional>

#include "engine/net/http.h"
#include "engine/platform/date_time.h"

HttpRequest RequestNetworkTime();

/// UTC. Nothing when the header is missing or malformed; the reply's status does not matter.
std::optional<DateTime> NetworkTimeOf(const HttpRequest& reply);
