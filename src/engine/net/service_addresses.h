// Where a service that runs as several processes is reached: a setting that lists their addresses
// apart by commas or spaces ("ws://a:2567, ws://b:2567"), one address being the common case. A
// client that cannot reach one, or loses it, goes on to the next and comes round to the first;
// whichever answers serves it, since the processes share everything a player has.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/net/web_socket.h"

class ServiceAddresses {
public:
    // The usable addresses of the list, in its order; the others are left out.
    static ServiceAddresses Parse(std::string_view list);

    bool Empty() const { return addresses.empty(); }
    std::size_t Size() const { return addresses.size(); }
    // The one to try now; an empty address (which never connects) when there is none.
    const WebAddress& Current() const;
    void Next();

private:
    std::vector<WebAddress> addresses;
    std::size_t at = 0;
};

// The tries of a client that lost its connection and makes it again by itself: every address in
// turn, a short pause after each round that found none, until a time limit, after which the loss
// is the caller's to report.
class Redial {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto LIMIT = std::chrono::seconds(10);
    static constexpr auto ROUND_PAUSE = std::chrono::milliseconds(500);

    void Begin(Clock::time_point now, std::size_t addresses);
    void End() { active = false; }
    bool Active() const { return active; }
    // Whether the next try is due now.
    bool Due(Clock::time_point now) const { return active && now >= nextTry; }
    // A try failed: false once the time is up.
    bool Failed(Clock::time_point now);

private:
    bool active = false;
    std::size_t roundSize = 1;
    std::size_t triesInRound = 0;
    Clock::time_point giveUpAt;
    Clock::time_point nextTry;
};
