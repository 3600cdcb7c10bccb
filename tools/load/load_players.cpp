/*
 * Plays the client side of a load run and records in a shared LoadTally what was owed and what
 * arrived. A player is driven by repeated Advance calls, which bring it into its partner's room,
 * take a stake once both are in, and then send stamped tables and events. Its listener callbacks
 * time what comes in and note a lost connection in flags that the next Advance acts on to get
 * back. Chatters send the same clock reading as text, and each of their messages owes one delivery
 * to every subscriber.
 */
#include "load_players.h"

#include <fmt/format.h>

#include <charconv>

namespace {

constexpr const char* VERSION = "load";
constexpr double TABLE_SECONDS = 0.5;
constexpr double EVENT_SECONDS = 1;
constexpr double RETRY_SECONDS = 0.2;
constexpr std::uint8_t EVENT_CODE = 2;
// A text of this many bytes rides along, as a match's real tables and events carry a level's worth.
constexpr std::size_t PADDING_BYTES = 200;

// The window's messages carry a mark, so that what was sent before it is not counted.
NetTable Stamped(bool inWindow, std::int32_t counter) {
    return NetTable{{"t", LoadClock::Now()},
                    {"w", inWindow},
                    {"n", counter},
                    {"pad", std::string(PADDING_BYTES, 'x')}};
}

}  // namespace

// The start is fixed by the first call, so processes forked after that call share it and can
// subtract each other's stamps. 2.5 seconds after it, this returns 2500000.
std::int32_t LoadClock::Now() {
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                         std::chrono::steady_clock::now() - start)
                                         .count());
}

LoadPlayer::LoadPlayer(int number, std::string server, LoadTally& tally)
    : number(number),
      server(std::move(server)),
      roomName(fmt::format("load-{}", number / 2)),
      tally(tally) {}

void LoadPlayer::Start() {
    // From here on, a reported failure belongs to this new attempt and is no longer a repeat of
    // the last loss.
    justLost = false;
    const std::string id = fmt::format("player{}", number);
    client.Connect(server, VERSION, id, "load proof of " + id);
}

// Callers pass a negative time to keep the player quiet: the timers never go below 0, so at -1 no
// reconnect, room request or message is due.
void LoadPlayer::Advance(double now, bool inWindow, LoadPlayer& partner) {
    if (!client.IsConnected()) {
        // Back to whichever process answers, as the game's next request would be.
        if (recovering && now >= 0 && now >= nextTry) {
            nextTry = now + RETRY_SECONDS;
            Start();
        }
        return;
    }
    // The first pass in a full room takes the stake and starts the silence clock afresh. After a
    // cut it also ends the way back: cut at 12.0 and playing at 12.45 records 450 ms.
    if (IsPlaying() && !staked) {
        staked = true;
        lastHeard = now;
        if (recovering) {
            recovering = false;
            ++tally.reconnected;
            tally.reconnectMilliseconds.push_back(static_cast<float>((now - cutAt) * 1000));
        }
    }
    if (!client.InRoom()) {
        if (!client.IsConnectedAndReady() || now < nextTry) {
            return;
        }
        nextTry = now + RETRY_SECONDS;
        // The roles are fixed by number so that the two never both create the room; the odd player
        // asks to join only once its partner is inside.
        if (IsCreator()) {
            client.CreateRoom(roomName, {.maxPlayers = 2});
        } else if (partner.client.InRoom()) {
            client.JoinRoom(roomName);
        }
        return;
    }
    if (!IsPlaying()) {
        return;
    }
    if (now >= nextTable) {
        // Periods missed in a stall are dropped, not sent in a burst. Due at 10.0 but reached at
        // 11.2, the next table is due at 11.2 instead of 10.5.
        nextTable = std::max(nextTable + TABLE_SECONDS, now);
        client.SetLocalProperties(Stamped(inWindow, ++counter));
        // The partner is the only other one in the room, so one message owes one delivery, entered
        // both in the run's total and in the partner's own account.
        tally.owed += inWindow ? 1 : 0;
        partner.owedToMe += inWindow ? 1 : 0;
    }
    if (now >= nextEvent) {
        nextEvent = std::max(nextEvent + EVENT_SECONDS, now);
        client.RaiseEvent(EVENT_CODE, NetValue(Stamped(inWindow, ++counter)));
        tally.owed += inWindow ? 1 : 0;
        partner.owedToMe += inWindow ? 1 : 0;
    }
}

void LoadPlayer::CountIfNeverCut() const {
    // A single cut leaves out the player's whole account, including what it heard before the cut.
    if (everCut) {
        return;
    }
    tally.othersOwed += owedToMe;
    tally.othersReceived += heardByMe;
    tally.othersMilliseconds.insert(tally.othersMilliseconds.end(), myMilliseconds.begin(),
                                    myMilliseconds.end());
}

bool LoadPlayer::IsStuck(double now, double seconds) const {
    return staked && IsPlaying() && now - lastHeard > seconds;
}

void LoadPlayer::Heard(const NetValue* sentAt) {
    if (sentAt == nullptr || sentAt->Kind() != NetKind::Int) {
        return;
    }
    const float milliseconds = static_cast<float>(LoadClock::Now() - sentAt->AsInt()) / 1000.0f;
    ++tally.received;
    tally.milliseconds.push_back(milliseconds);
    ++heardByMe;
    myMilliseconds.push_back(milliseconds);
}

void LoadPlayer::OnPlayerPropertiesChanged(const RoomPlayer& player, const NetTable& properties) {
    // The player's own changes are no delivery and must not hide a silent partner; the partner's
    // count as a sign of life even outside the window.
    if (!player.isLocal) {
        lastHeard = LoadClock::Seconds();
    }
    const NetValue* window = properties.Find("w");
    if (!player.isLocal && window != nullptr && window->AsBool()) {
        Heard(properties.Find("t"));
    }
}

void LoadPlayer::OnEvent(std::uint8_t, const NetValue& content, int) {
    lastHeard = LoadClock::Seconds();
    const NetValue* window = content.AsTable().Find("w");
    if (window != nullptr && window->AsBool()) {
        Heard(content.AsTable().Find("t"));
    }
}

// A failure on the way back from a cut is a try that failed; any other is the run's failure.
void LoadPlayer::CountFailure() {
    if (recovering) {
        ++tally.failedTries;
    } else {
        ++tally.failures;
    }
}

void LoadPlayer::OnConnectFailed(RoomCause) {
    CountFailure();
}

void LoadPlayer::OnConnectionFailed(RoomCause) {
    // A match under way that lost its line: the stake comes back, once.
    if (staked) {
        // With the stake cleared, a second report of the same loss falls through to the justLost
        // check and counts as paid twice. Setting nextTry to the moment of the cut lets the next
        // Advance try again at once.
        staked = false;
        ++tally.refunds;
        ++tally.cuts;
        everCut = true;
        recovering = true;
        justLost = true;
        cutAt = LoadClock::Seconds();
        nextTry = cutAt;
        return;
    }
    if (justLost) {
        ++tally.paidTwice;
        return;
    }
    CountFailure();
}

void LoadPlayer::OnRoomCreateFailed(const std::string&) {
    // The lost room's name stays taken until its process is known to be gone.
    CountFailure();
}

void LoadPlayer::OnRoomJoinFailed(const std::string&) {
    // The partner's room may not be listed yet on another process: the join is tried again.
}

LoadChatter::LoadChatter(int number, std::string server, std::string channel, LoadTally& tally)
    : number(number), server(std::move(server)), channel(std::move(channel)), tally(tally) {}

void LoadChatter::Start() {
    client.Connect(server, "vexmoor-load", VERSION, fmt::format("L{:09}chatter {}", number, number),
                   fmt::format("load proof of L{:09}", number));
}

void LoadChatter::OnConnected() {
    client.Subscribe({channel}, 0);
}

void LoadChatter::OnDisconnected() {
    subscribed = false;
    ++tally.failures;
}

void LoadChatter::OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) {
    subscribed = true;
}

void LoadChatter::Publish(bool inWindow, int subscribers) {
    // A text that says when it left and whether it counts.
    if (client.Publish(channel, fmt::format("{} {}", inWindow ? 'w' : '-', LoadClock::Now()))) {
        // The sender is a subscriber too, so with 50 chatters one accepted message owes 50
        // deliveries.
        tally.owed += inWindow ? subscribers : 0;
        tally.chatOwed += inWindow ? subscribers : 0;
    }
}

void LoadChatter::OnPublicMessages(const std::string&, const std::vector<std::string>&,
                                   const std::vector<std::string>& messages,
                                   const std::vector<std::int64_t>&) {
    for (const std::string& text : messages) {
        std::int32_t sentAt = 0;
        // The length is tested first because parsing starts at the third character, after the mark
        // and the space: "w 2500000" gives 2500000, while a text starting with "-" is skipped.
        if (text.size() < 3 || text[0] != 'w' ||
            std::from_chars(text.data() + 2, text.data() + text.size(), sentAt).ec != std::errc()) {
            continue;
        }
        ++tally.received;
        ++tally.chatReceived;
        tally.chatMilliseconds.push_back(static_cast<float>(LoadClock::Now() - sentAt) / 1000.0f);
    }
}
