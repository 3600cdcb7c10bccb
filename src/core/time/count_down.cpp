/*
 * Runs two kinds of countdown. `CountDownClock` either follows the ticks of `AsynDateTime` toward
 * a date or runs its own sequence over a duration; both modes share the `counting` flag, so
 * starting one puts the other out of action. `CountDownNumber` polls real time each frame and
 * reports a falling integer.
 */
#include "core/time/count_down.h"

#include <algorithm>
#include <utility>

#include "core/time/asyn_date_time.h"
#include "core/time/date_time_utils.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

template <class Counter>
Counter& CreateCounter(std::string_view name, bool survivesScenes) {
    SceneObject& holder = SceneObject::Create(name);
    if (survivesScenes) {
        holder.KeepAcrossScenes();
    }
    return holder.Add<Counter>();
}

// Takes a copy, because a callback may start the count again and so replace itself.
template <class Callback, class... Arguments>
void Notify(Callback callback, const Arguments&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

std::string TimeLeftText(TimeSpan left) {
    return CountDownClock::FormatTime(left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

CountDownClock& CountDownClock::CreateClockInstance(bool dontDestroy) {
    return CreateCounter<CountDownClock>("[CountDownClock]", dontDestroy);
}

std::string CountDownClock::FormatTime(int hours, int minutes, int seconds) {
    return DateTimeUtils::FormatTime(hours, minutes, seconds);
}

std::string CountDownClock::FormatTime(int minutes, int seconds) {
    return DateTimeUtils::CheckAddZero(minutes) + ":" + DateTimeUtils::CheckAddZero(seconds);
}

std::string CountDownClock::FormatHourTime(int hours, int minutes) {
    return FormatTime(hours, minutes);
}

void CountDownClock::OnEnable() {
    ticker = AsynDateTime::Instance();
    ticker->OnTick.Add(*this, &CountDownClock::TickTowardDate);
}

void CountDownClock::OnDisable() {
    // The ticker is a separate object and may be gone by the time this one is disabled.
    if (ticker) {
        ticker->OnTick.Remove(*this);
    }
}

void CountDownClock::StartCountDown(DateTime ToTime, TimeTickEvent onTick, TimeOutEvent onTimeOut) {
    // A duration timer left running would see `counting` set again and go on reporting beside the
    // date.
    mITimeTick.Stop();
    toTime = ToTime;
    onTickCallback = std::move(onTick);
    onTimeOutCallback = std::move(onTimeOut);
    counting = true;
}

void CountDownClock::TickTowardDate(DateTime now) {
    if (!counting) {
        return;
    }
    // At exactly `toTime` both tests hold, so the callback gets a last text of zero before the
    // time-out.
    if (now <= toTime) {
        Notify(onTickCallback, TimeLeftText(toTime - now));
    }
    if (now >= toTime && onTimeOutCallback) {
        // Cleared before the callback, which may start a new count; clearing it afterwards would
        // stop that one.
        counting = false;
        Notify(onTimeOutCallback);
    }
}

void CountDownClock::StartCountdown(int hour, int minute, int second, TimeTickEvent onTick,
                                    TimeOutEvent onTimeOut) {
    // A date that was counted to earlier must not time this count out.
    onTickCallback = {};
    onTimeOutCallback = {};

    countDown = TimeSpan(hour, minute, second);
    onTickCallbackOld = std::move(onTick);
    onTimeOutCallbackOld = std::move(onTimeOut);
    ShowDuration();
    // An earlier timer would otherwise take seconds off the same `countDown`.
    mITimeTick.Stop();
    mITimeTick = Start(RunDurationTimer());
    counting = true;
}

Sequence CountDownClock::RunDurationTimer() {
    // Waiting first lets `StartCountdown` set `counting` before the loop tests it.
    co_await EndOfFrame();
    while (counting) {
        // The floor matters after `ResetCountDown`: from zero, the next step would give -1 second,
        // but it is held at zero and the count times out.
        countDown = std::max(countDown - TimeSpan::FromSeconds(1), TimeSpan());
        ShowDuration();
        if (countDown <= TimeSpan()) {
            counting = false;
            Notify(onTimeOutCallbackOld);
            co_return;
        }
        co_await Seconds(1);
    }
}

void CountDownClock::ShowDuration() const {
    Notify(onTickCallbackOld, TimeLeftText(countDown));
}

CountDownNumber& CountDownNumber::CreateClockInstance(bool dontDestroy) {
    return CreateCounter<CountDownNumber>("[CountDownNumber]", dontDestroy);
}

void CountDownNumber::StartCount(float secondsPerTick, int from, CountDownEvent callback) {
    tick = secondsPerTick;
    seconds = from;
    callbackEvent = std::move(callback);
    isStarted = true;
}

void CountDownNumber::OnFrame() {
    // The difference is taken in double and only then narrowed, as a float holding a long running
    // time would lose the fractions of a second.
    if (!isStarted || static_cast<float>(Time::PreciseRealNow() - lastTimeTick) < tick) {
        return;
    }
    lastTimeTick = Time::PreciseRealNow();
    const int number = seconds--;
    // Worked out from the number before the decrement: a start from 2 reports 2, 1, 0 and -1, and
    // the -1 ends the count. It is set ahead of the callback, so a restart from there holds.
    isStarted = number >= 0;
    Notify(callbackEvent, number);
}
