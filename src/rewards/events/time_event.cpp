/*
 * Works out the timed event's phase and counts down the seconds that are left. Once a record with
 * an end time exists, OnFrame() sets the phase from the clock at hand, then starts a network
 * request whose date header corrects it and may lead to a leaderboard request. After that
 * CountDown() moves from coming to running to gifts by itself. Status and seconds are static, so
 * other screens read them without holding the clock.
 */
#include "rewards/events/time_event.h"

#include <algorithm>
#include <cmath>

#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/state/game_state.h"
#include "core/time/network_time.h"
#include "core/time/time_from_to_google.h"
#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/platform/parse_number.h"
#include "engine/scene/time.h"
#include "rewards/events/event_info.h"
#include "social/cloud/firebase_manager.h"

namespace {

using Status = TimeEvent::Status;

constexpr int NOTICE_MINUTES = 1439;
constexpr int GIFT_MINUTES = 2880;
constexpr StoredFamily<StoredFlag> ANNOUNCED{"CheckEvent"};

/// Held well inside the integer range, whatever the record says.
int WholeMinutes(double minutes) {
    // Casting a double beyond the int range is undefined. With this limit, even the difference of
    // two such values in SetPhase() fits an int.
    constexpr double LIMIT = 1e9;
    return static_cast<int>(std::clamp(minutes, -LIMIT, LIMIT));
}

int RunningMinutes() {
    return WholeMinutes((TimeEvent::TimeEndEvent - TimeEvent::TimeStartEvent).TotalMinutes());
}

void Enter(Status status, int minutesLeft) {
    TimeEvent::status = status;
    // A billion minutes times 60 would overflow an int, hence the saturating product.
    TimeEvent::seconds = SaturatingMultiply(minutesLeft, 60);
}

// For an event of 10,000 minutes, -1439 to -1 is Coming, 0 to 9999 is Running and 10,000 to 12,880
// is GiftPhase; anything outside is None.
void SetPhase(int minutesSinceStart) {
    const int length = RunningMinutes();
    if (minutesSinceStart < -NOTICE_MINUTES || minutesSinceStart > length + GIFT_MINUTES) {
        TimeEvent::status = Status::None;
        EventProgress::LEVEL[GAMESTATE::nameEvent].Set(1);
    } else if (minutesSinceStart < 0) {
        Enter(Status::Coming, -minutesSinceStart);
        ANNOUNCED[GAMESTATE::nameEvent].Set();
    } else if (minutesSinceStart < length) {
        Enter(Status::Running, length - minutesSinceStart);
    } else {
        Enter(Status::GiftPhase, length + GIFT_MINUTES - minutesSinceStart);
    }
    Log::Info("Event status {}", static_cast<int>(TimeEvent::status));
}

/// From "Fri, 18 Dec 2026 00:27:52 GMT", without the seconds.
std::optional<DateTime> ReadDateHeader(std::string_view date) {
    // The length of "Fri, 18 Dec 2026 00:27"; the fixed offsets below need at least that much.
    constexpr std::size_t END_OF_MINUTE = 22;
    if (date.size() < END_OF_MINUTE) {
        return std::nullopt;
    }
    const auto number = [date](std::size_t at, std::size_t length) {
        // An unreadable field becomes 0; as a day that is impossible, so the check below rejects
        // it.
        return ParseNumber<int>(date.substr(at, length)).value_or(0);
    };
    const int day = number(5, 2);
    const int year = number(12, 4);
    const int hour = number(17, 2);
    const int minute = number(20, 2);
    const DateTime read(year, TimeEvent::setMonth(date.substr(8, 3)), day, hour, minute);
    // An impossible date comes out as the nearest real one, which could end the event by mistake.
    const bool isReal =
        read.Year() == year && read.Day() == day && read.Hour() == hour && read.Minute() == minute;
    return isReal ? std::optional(read) : std::nullopt;
}

}  // namespace

void TimeEvent::HandleEvent() {
    TimeStartEvent = ItemManager::ConvertTimestampToUTCtime(GAMESTATE::eventInfo.beginTime);
    TimeEndEvent = ItemManager::ConvertTimestampToUTCtime(GAMESTATE::eventInfo.endTime);
    Log::Info("Time Begin {}, Time End {}", TimeStartEvent.ToIso(), TimeEndEvent.ToIso());
    // Needs both times set above, since SetPhase() takes the event's length from them.
    SetPhase(WholeMinutes((TimeFromToGoogle::Instance().UtcNow() - TimeStartEvent).TotalMinutes()));
}

void TimeEvent::OnAwake() {
    Start(GetInternetTime());
}

Sequence TimeEvent::GetInternetTime() {
    const HttpRequest request = RequestNetworkTime();
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    const std::optional<DateTime> now = ReadDateHeader(request.Header("date"));
    // Without a readable date, the phase that HandleEvent() set stays in force.
    if (!now) {
        co_return;
    }
    UtcNow = *now;
    // Network time lacks seconds but the start may have them, so the difference is rounded: 4.6
    // minutes count as 5, where the cast alone would give 4.
    SetPhase(WholeMinutes(std::nearbyint((UtcNow - TimeStartEvent).TotalMinutes())));
    if (status == Status::Running || status == Status::GiftPhase) {
        FirebaseManager::Instance().GetTopEvent();
    }
}

int TimeEvent::setMonth(std::string_view month) {
    constexpr std::string_view MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto* found = std::ranges::find(MONTHS, month);
    return found == std::end(MONTHS) ? 10 : static_cast<int>(found - MONTHS) + 1;
}

void TimeEvent::OnFrame() {
    if (!hasRecord && GAMESTATE::eventInfo.endTime != 0) {
        hasRecord = true;
        // Must come first: the network correction measures from the TimeStartEvent that this sets.
        HandleEvent();
        OnAwake();
    }
    if (status != Status::None) {
        CountDown();
    }
}

void TimeEvent::CountDown() {
    time += Time::Delta();
    if (time >= 1) {
        // Keeps the fraction for the next second. A long frame still takes off only one second,
        // and the following frames catch up.
        time -= 1;
        --seconds;
    }
    // Tests below zero, not at zero, so the last second runs out before the next phase begins.
    if (seconds < 0 && status == Status::Coming) {
        Enter(Status::Running, RunningMinutes());
    } else if (seconds < 0 && status == Status::Running) {
        Enter(Status::GiftPhase, GIFT_MINUTES);
    }
}
