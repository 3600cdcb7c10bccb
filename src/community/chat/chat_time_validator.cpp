/*
 * Checks an attempt to send against a ten-minute window, a one-minute window and the gap since the
 * last send, and records it only when all three agree.
 */
#include "community/chat/chat_time_validator.h"

#include "engine/scene/time.h"

namespace {

constexpr float ONE_MINUTE_SECONDS = 60;
constexpr float TEN_MINUTES_SECONDS = 600;

}  // namespace

bool ChatTimeValidator::IsCanSendNextMsg() {
    return IsCanSendNextMsg(Time::RealNow());
}

bool ChatTimeValidator::IsCanSendNextMsg(float now) {
    // The first check that refuses sets the waiting time, so the longer window has precedence.
    if (!CheckWindow(now, TEN_MINUTES_SECONDS, tenMinutesMsgLimit, tenMinutesSendCount,
                     tenMinutesLastTime) ||
        !CheckWindow(now, ONE_MINUTE_SECONDS, oneMinuteMsgLimit, oneMinuteSendCount,
                     oneMinuteLastTime)) {
        return false;
    }
    const float sinceLast = now - twoTimeLastSend;
    if (sinceLast < twoMsgsTimeLimit) {
        // The fraction is cut off: 1.5 seconds after a send, 3.5 remain and 3 is reported.
        waitingTimeForNextMsg = static_cast<int>(twoMsgsTimeLimit - sinceLast);
        return false;
    }
    twoTimeLastSend = now;
    ++oneMinuteSendCount;
    ++tenMinutesSendCount;
    return true;
}

bool ChatTimeValidator::CheckWindow(float now, float length, int limit, int& count, float& start) {
    const float elapsed = now - start;
    // Windows do not slide: the first attempt after one has run out starts the next at that
    // moment.
    if (elapsed >= length) {
        count = 0;
        start = now;
        return true;
    }
    if (count > limit) {
        waitingTimeForNextMsg = static_cast<int>(length - elapsed);
        return false;
    }
    return true;
}

void ChatTimeValidator::Reset() {
    oneMinuteSendCount = 0;
    tenMinutesSendCount = 0;
    oneMinuteLastTime = 0;
    tenMinutesLastTime = 0;
    twoTimeLastSend = 0;
}
