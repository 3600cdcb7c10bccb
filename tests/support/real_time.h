// Waiting for what does not follow the simulated clock, such as a socket or a window.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Calls `poll` until `done`. False when half a minute was not enough.
inline bool PollInRealTime(const std::function<void()>& poll, const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        poll();
    }
    return done();
}
