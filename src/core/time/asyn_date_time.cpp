/*
 * Keeps an offset between the device's clock and a network time, and adds it to each later
 * reading. `AsynInternetTime` starts the query; once that succeeds, `OnFrame` begins raising
 * `OnTick`. If both servers fail, the object stays unsynchronised and a later call may try again.
 */
#include "core/time/asyn_date_time.h"

#include "core/time/network_time.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

AsynDateTime& AsynDateTime::Instance() {
    if (!mInstance) {
        mInstance = Scenes::FindFirst<AsynDateTime>();
    }
    if (!mInstance) {
        SceneObject& holder = SceneObject::Create("[AsynDateTime]");
        holder.KeepAcrossScenes();
        mInstance = holder.Add<AsynDateTime>();
    }
    return *mInstance;
}

DateTime AsynDateTime::Now() {
    // Doesn't create the instance: without one, the plain device time is returned.
    return mInstance ? Clock::Now() + mInstance->diffTime : Clock::Now();
}

void AsynDateTime::AsynInternetTime() {
    if (syncTimeSuccess) {
        return;
    }
    // Ends a query still under way, so that two don't run side by side.
    mISycnWorldDateTime.Stop();
    mISycnWorldDateTime = Start(QueryNetworkTime());
}

void AsynDateTime::OnFrame() {
    // The second is measured in frames, `STEPS_PER_SECOND` of them, not by the clock.
    if (syncTimeSuccess && Time::Frame() - lastTickFrame >= Time::STEPS_PER_SECOND) {
        lastTickFrame = Time::Frame();
        OnTick.Raise(Clock::Now() + diffTime);
    }
}

Sequence AsynDateTime::QueryNetworkTime() {
    const HttpRequest request = RequestNetworkTime();
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    std::optional<DateTime> networkTime = NetworkTimeOf(request);
    if (!networkTime) {
        if (request.Status() == 0) {
            Log::Info("Get date time error. {}", request.Error());
        } else {
            Log::Error("The time server's reply has no usable date");
        }
        // A machine that reaches only the game server still gets a clock from it.
        if (const std::optional<HttpRequest> fallback = RequestServerTime()) {
            while (!fallback->IsDone()) {
                co_await NextFrame();
            }
            networkTime = ServerTimeOf(*fallback);
            if (networkTime) {
                Log::Info("The time comes from the game server");
            } else {
                Log::Info("The game server gave no usable time. {}", fallback->Error());
            }
        }
    }
    if (networkTime) {
        syncTimeSuccess = true;
        // Counts from the moment of success, so the first tick comes a full interval later.
        lastTickFrame = Time::Frame();
        // If the network says 12:00:10 while the device says 12:00:00, the offset is +10 seconds.
        diffTime = *networkTime - Clock::Now();
    }
}
