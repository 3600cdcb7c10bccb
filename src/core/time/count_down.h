// Countdowns that report to a callback: a clock that gives the time left as text, and a plain
// number. The callbacks can outlive their owner, so bind them with `BoundTo`.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

class AsynDateTime;

class CountDownClock : public Component {
public:
    using TimeTickEvent = std::function<void(const std::string& timeLeft)>;
    using TimeOutEvent = Action;

    static CountDownClock& CreateClockInstance(bool dontDestroy);

    static std::string FormatTime(int hours, int minutes, int seconds);
    static std::string FormatTime(int minutes, int seconds);
    static std::string FormatHourTime(int hours, int minutes);

    /// Counts to a date on the ticks of `AsynDateTime`, so it stands still without network time.
    void StartCountDown(DateTime ToTime, TimeTickEvent onTick, TimeOutEvent onTimeOut);
    /// Counts a duration down in game seconds.
    void StartCountdown(int hour, int minute, int second, TimeTickEvent onTick,
                        TimeOutEvent onTimeOut);
    void StopCount() { counting = false; }
    void ResetCountDown() { countDown = {}; }
    bool IsCounting() const { return counting; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void TickTowardDate(DateTime now);
    Sequence RunDurationTimer();
    void ShowDuration() const;

    bool counting = false;

    Ref<AsynDateTime> ticker;
    DateTime toTime;
    TimeTickEvent onTickCallback;
    TimeOutEvent onTimeOutCallback;

    TimeSpan countDown;
    SequenceHandle mITimeTick;
    TimeTickEvent onTickCallbackOld;
    TimeOutEvent onTimeOutCallbackOld;
};

/// Reports n, n - 1, ... 0, -1 in real time, the first of them at once.
class CountDownNumber : public Component {
public:
    using CountDownEvent = std::function<void(int number)>;

    static CountDownNumber& CreateClockInstance(bool dontDestroy);

    void StartCount(float secondsPerTick, int from, CountDownEvent callback);
    void PauseCount() { isStarted = false; }
    void StopCount() { isStarted = false; }
    void ResumeCount() { isStarted = true; }
    bool IsCounting() const { return isStarted; }

    void OnFrame() override;

private:
    float tick = 1;
    double lastTimeTick = 0;
    bool isStarted = false;
    int seconds = 0;
    CountDownEvent callbackEvent;
};
