// The driver's online mode: the made-up device goes online with the match and chat server as its
// one service, while every other address stays out of reach, and the steps keep to real time so
// that players in other processes stay in step with this one.
#pragma once

#include <string>

#include "engine/net/http.h"

class Driver;

struct OnlineOptions {
    std::string server;  // ws://HOST:PORT; empty: offline, as the driver always is without it.
    int pace = 1;        // Steps at this many times real time.

    static constexpr int FASTEST_PACE = 10;
};

// Throws std::runtime_error when the address or the pace is not usable.
void GoOnline(const OnlineOptions& options, Driver& driver);

// How the online mode answers the addresses other than the server's; empty when it is off.
Http::Router OnlineRouter();
