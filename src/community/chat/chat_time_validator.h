// How fast one channel view lets the player send: a few messages a minute, some more in ten
// minutes, and never two within five seconds. A refused attempt is not counted.
#pragma once

class ChatTimeValidator {
public:
    static constexpr int oneMinuteMsgLimit = 5;
    static constexpr int tenMinutesMsgLimit = 20;
    static constexpr int twoMsgsTimeLimit = 5;

    /// At real seconds since start-up.
    bool IsCanSendNextMsg();
    bool IsCanSendNextMsg(float now);
    /// Whole seconds, once a send was refused.
    int WaitingTimeForNextMsg() const { return waitingTimeForNextMsg; }
    void Reset();

private:
    /// Counts up and passes until a window has more than `limit` sends.
    bool CheckWindow(float now, float length, int limit, int& count, float& start);

    int oneMinuteSendCount = 0;
    int tenMinutesSendCount = 0;
    float oneMinuteLastTime = 0;
    float tenMinutesLastTime = 0;
    float twoTimeLastSend = 0;
    int waitingTimeForNextMsg = 0;
};
