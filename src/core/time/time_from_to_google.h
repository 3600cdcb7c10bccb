// The clock that timed rewards trust. Once per profile it compares the monotonic clock with a web
// server's time; if they agree it uses the monotonic clock for good, which the player cannot wind
// forward. Each scene has its own instance, and the decision is stored.
#pragma once

#include "core/singletons/singleton.h"
#include "engine/platform/date_time.h"

class TimeFromToGoogle : public Singleton<TimeFromToGoogle> {
public:
    /// The network time that was read last.
    static inline DateTime GoogleTimeGMT;

    bool isUsingUnbiasedTime = true;
    bool hasTimeGoogle = false;

    void OnFirstFrame() override;

    /// Local time.
    DateTime Now() const;
    DateTime UtcNow() const;
    /// Network time if this instance has read it, else the device's UTC.
    DateTime TimeGoogle() const;

private:
    Sequence QueryNetworkTime();
    void Decide();

    double readAtSeconds = 0;
};
