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
    return mInstance ? Clock::Now() + mInstance->diffTime : Clock::Now();
}

void AsynDateTime::AsynInternetTime() {
    if (syncTimeSuccess) {
        return;
    }
    mISycnWorldDateTime.Stop();
    mISycnWorldDateTime = Start(QueryNetworkTime());
}

void AsynDateTime::OnFrame() {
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
    if (const std::optional<DateTime> networkTime = NetworkTimeOf(request)) {
        syncTimeSuccess = true;
        lastTickFrame = Time::Frame();
        diffTime = *networkTime - Clock::Now();
    } else if (request.Status() == 0) {
        Log::Info("Get date time error. {}", request.Error());
    } else {
        Log::Error("The time server's reply has no usable date");
    }
}
