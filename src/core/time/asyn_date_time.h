// The clock that players share: the device's time, corrected once per run by a web server's, or by
// the game server's when that web server cannot be reached. After the correction it ticks once a
// second; before it, and without a network, it does not tick at all.
#pragma once

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

class AsynDateTime : public Component {
public:
    /// Found, or created to survive scene loads.
    static AsynDateTime& Instance();
    static DateTime Now();

    Signal<DateTime> OnTick;

    /// Asks for the network time afresh, unless it is already known.
    void AsynInternetTime();
    bool IsSynchronised() const { return syncTimeSuccess; }

    void OnFrame() override;

private:
    Sequence QueryNetworkTime();

    static inline Ref<AsynDateTime> mInstance;

    SequenceHandle mISycnWorldDateTime;
    bool syncTimeSuccess = false;
    std::int64_t lastTickFrame = 0;
    TimeSpan diffTime;
};
