// The event clock: whether a timed event is coming, running or handing out its gifts, and how long
// that phase still lasts. The state lasts for the run; it ticks in the scenes that place a clock.
#pragma once

#include <string_view>

#include "core/singletons/singleton.h"
#include "engine/platform/date_time.h"

class TimeEvent final : public Singleton<TimeEvent> {
public:
    enum class Status { None = 0, Coming, Running, GiftPhase };

    static inline Status status = Status::None;
    static inline int seconds = 0;
    /// As read from the network, to the minute.
    static inline DateTime UtcNow;
    static inline DateTime TimeStartEvent;
    static inline DateTime TimeEndEvent;

    /// Sets the phase by the trusted clock. When no event is near, this resets the player's event
    /// level, so it must not run on an empty record.
    void HandleEvent();
    /// Corrects the phase by network time, and asks for the leaderboard.
    void OnAwake();
    /// 1 to 12 for "Jan" to "Dec", and 10 for anything else.
    static int setMonth(std::string_view month);

    /// Runs the two once the event's record has arrived, and counts down.
    void OnFrame() override;

private:
    Sequence GetInternetTime();
    void CountDown();

    bool hasRecord = false;
    float time = 0;
};
