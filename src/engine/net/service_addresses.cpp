/*
 * Splits a setting into addresses and steps round them, and separately times the tries of a
 * redial, which holds no address itself, so moving on with Next is left to the caller.
 */
#include "engine/net/service_addresses.h"

#include <algorithm>

ServiceAddresses ServiceAddresses::Parse(std::string_view list) {
    ServiceAddresses parsed;
    constexpr std::string_view SEPARATORS = ", \t";
    while (!list.empty()) {
        const std::size_t start = list.find_first_not_of(SEPARATORS);
        if (start == list.npos) {
            break;
        }
        list.remove_prefix(start);
        // With no separator left, npos becomes the list's size, so the last address is taken
        // whole.
        const std::size_t end = std::min(list.find_first_of(SEPARATORS), list.size());
        WebAddress address;
        if (WebAddress::Parse(list.substr(0, end), address)) {
            parsed.addresses.push_back(std::move(address));
        }
        list.remove_prefix(end);
    }
    return parsed;
}

const WebAddress& ServiceAddresses::Current() const {
    static const WebAddress NONE;
    return addresses.empty() ? NONE : addresses[at];
}

void ServiceAddresses::Next() {
    if (!addresses.empty()) {
        at = (at + 1) % addresses.size();
    }
}

void Redial::Begin(Clock::time_point now, std::size_t addresses) {
    active = true;
    roundSize = std::max<std::size_t>(addresses, 1);
    triesInRound = 0;
    giveUpAt = now + LIMIT;
    nextTry = now;
}

bool Redial::Failed(Clock::time_point now) {
    // The limit is checked only here, so a try under way is not cut short by it.
    if (!active || now >= giveUpAt) {
        active = false;
        return false;
    }
    // With two addresses, the first failure makes the next try due at once and the second puts it
    // off 500 ms.
    if (++triesInRound >= roundSize) {
        triesInRound = 0;
        nextTry = now + ROUND_PAUSE;
    } else {
        nextTry = now;
    }
    return true;
}
