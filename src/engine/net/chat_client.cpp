/*
 * Keeps a login at a chat service, turning the caller's requests into messages and the service's
 * reports into listener calls. ChatClient's methods check their input and send through Inner,
 * which holds the link and the state; the network phase calls Receive, which dials when due and
 * takes reports. A lost connection is dialled again with the same login, and Restore then asks for
 * the channels, friends and status recorded from earlier requests. Requests go out only while
 * connected, and one that could not be sent is not recorded.
 */
#include "engine/net/chat_client.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_clients.h"
#include "engine/net/net_message.h"
#include "engine/net/room_link.h"
#include "engine/net/service_addresses.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace {

constexpr int DEBUG_ERROR = 1;
constexpr int DEBUG_WARNING = 2;
constexpr std::size_t ID_LENGTH = 10;
// The closes of a login that a newer one of the same id replaced, or whose id is another's: not
// losses to make good.
constexpr int REPLACED = 4102;
constexpr int ID_REFUSED = 4103;
// 60 << 10 is 61440 bytes, so 4096 of the frame's 65536 stay for keys, names and headers.
constexpr std::size_t MAX_TEXT_BYTES = 60 << 10;  // Leaves room in a 64 KiB frame for the rest.
constexpr std::size_t MAX_NAME_BYTES = 256;
constexpr std::size_t MAX_LIST = 100;
constexpr std::int64_t MAX_STATUS = std::numeric_limits<std::int32_t>::max();
// Seconds since 1970 up to the year 9999, the last a date holds.
constexpr std::int64_t MAX_SENT_AT = 253402300799;

// True if the names can go out in one message: 1 to 100 of them, each of 1 to 256 bytes. One bad
// name refuses the whole list, so no request goes out in part.
bool Usable(const std::vector<std::string>& names) {
    if (names.empty() || names.size() > MAX_LIST) {
        return false;
    }
    return std::ranges::none_of(names, [](const std::string& name) {
        return name.empty() || name.size() > MAX_NAME_BYTES;
    });
}

void WriteTexts(MsgpackWriter& writer, const std::vector<std::string>& texts) {
    writer.Array(static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts) {
        writer.String(text);
    }
}

// A message as the history gives it again: who, what and when.
std::string Signature(const std::string& sender, const std::string& text, std::int64_t sentAt) {
    std::string signature = sender;
    // The zero bytes keep the parts apart: without them, sender "ab" with text "c" would equal
    // sender "a" with text "bc".
    signature += '\0';
    signature += text;
    signature += '\0';
    signature += std::to_string(sentAt);
    return signature;
}

// Keeps the list free of duplicates and in the order first asked, so a name asked for twice is
// restored once.
void AddOnce(std::vector<std::string>& list, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (std::ranges::find(list, name) == list.end()) {
            list.push_back(name);
        }
    }
}

void RemoveAll(std::vector<std::string>& list, const std::vector<std::string>& names) {
    std::erase_if(list, [&names](const std::string& each) {
        return std::ranges::find(names, each) != names.end();
    });
}

}  // namespace

// The connection and memory of one client, kept on the heap at a fixed place because the hooks
// given to NetClients point at it.
struct ChatClient::Inner {
    ChatListener& listener;
    int registration = 0;
    ChatState state = ChatState::Disconnected;
    std::unique_ptr<RoomLink> link;
    // Reports of the caller's own doing wait for the next network phase, like every other.
    bool disconnectPending = false;

    // Where the service is, and the login that the client gives each of its processes.
    ServiceAddresses addresses;
    // The login as JSON text, kept so that each dial, first or later, sends the same one.
    std::string login;
    // Counts the failed tries of a first connection; after a loss, `redial` decides how long to go
    // on.
    std::size_t triedAddresses = 0;
    // A lost connection is made again, quietly, to whichever process answers; only when none
    // does within the limit is the loss reported.
    Redial redial;
    // What the caller asked of the service, asked again on a new connection.
    std::vector<std::string> channels;
    std::vector<std::string> friends;
    std::optional<int> status;
    // The last messages shown of each channel, and the channels whose first messages on a new
    // connection are their history again: of those, only what was not shown is passed on.
    std::unordered_map<std::string, std::deque<std::string>> shown;
    std::unordered_set<std::string> awaitingHistory;
    int restoreAnswers = 0;

    explicit Inner(ChatListener& listener) : listener(listener) {}

    void Become(ChatState next) {
        if (next == state) {
            return;
        }
        // Set before the listener is told, so that State() asked from within the call already
        // gives the new one.
        state = next;
        listener.OnStateChanged(static_cast<int>(next));
    }

    void Debug(int level, const std::string& text) {
        Log::Warn("{}", text);
        listener.OnDebug(level, text);
    }

    // Returns false and sends nothing unless connected. A request made while a lost connection is
    // being dialled again is thus refused, not queued.
    bool Send(std::string_view type, const MsgpackWriter& writer) {
        if (state != ChatState::Connected || !link) {
            return false;
        }
        link->Send(type, writer.Bytes());
        return true;
    }

    // A message of one list of names.
    bool SendList(std::string_view type, std::string_view key,
                  const std::vector<std::string>& names) {
        if (!Usable(names)) {
            return false;
        }
        MsgpackWriter writer;
        writer.Map(1);
        writer.String(key);
        WriteTexts(writer, names);
        return Send(type, writer);
    }

    // A message of a text and whom it is for.
    bool SendText(std::string_view type, std::string_view key, std::string_view to,
                  std::string_view text) {
        if (text.size() > MAX_TEXT_BYTES) {
            return false;
        }
        MsgpackWriter writer;
        // A MessagePack map states its number of pairs up front, so this must match what is
        // written below: `key` and "text", each with its value.
        writer.Map(2);
        writer.String(key);
        writer.String(to);
        writer.String("text");
        writer.String(text);
        return Send(type, writer);
    }

    void Receive() {
        if (disconnectPending) {
            // Cleared before the listener is told, as it may call Connect and Disconnect from
            // there and so set it again.
            disconnectPending = false;
            Become(ChatState::Disconnected);
            listener.OnDisconnected();
        }
        // Between the tries of a redial there is no link, and the next dial waits here until it is
        // due.
        if (!link && redial.Due(Redial::Clock::now())) {
            Dial();
        }
        RoomLink::Deliver(link, [this](const RoomLink::Report& report) { Take(report); });
    }

    void Dial() { link = RoomLink::JoinOrCreate(addresses.Current(), "chat", login); }

    // Drops all that a new connection would restore, and ends any redial. It belongs to the start
    // of a login or an end that the caller sees; a quiet loss must keep these lists for Restore.
    void Forget() {
        channels.clear();
        friends.clear();
        status.reset();
        shown.clear();
        awaitingHistory.clear();
        restoreAnswers = 0;
        redial.End();
    }

    // Asks the new connection for all that the lost one had: the channels with their history,
    // the friends and the status.
    void Restore() {
        // The recorded lists can outgrow one message over many calls, so they go out in parts: 250
        // channels make parts of 100, 100 and 50.
        for (std::size_t at = 0; at < channels.size(); at += MAX_LIST) {
            const std::vector<std::string> some(
                channels.begin() + static_cast<std::ptrdiff_t>(at),
                channels.begin() +
                    static_cast<std::ptrdiff_t>(std::min(at + MAX_LIST, channels.size())));
            MsgpackWriter writer;
            writer.Map(2);
            writer.String("channels");
            WriteTexts(writer, some);
            writer.String("history");
            writer.Int(ChatClient::MAX_HISTORY);
            // Each part sent adds one answer to keep from the listener, and marks its channels so
            // that their next messages are taken as history.
            if (Send("subscribe", writer)) {
                ++restoreAnswers;
                awaitingHistory.insert(some.begin(), some.end());
            }
        }
        for (std::size_t at = 0; at < friends.size(); at += MAX_LIST) {
            SendList("add_friends", "ids",
                     std::vector<std::string>(
                         friends.begin() + static_cast<std::ptrdiff_t>(at),
                         friends.begin() +
                             static_cast<std::ptrdiff_t>(std::min(at + MAX_LIST, friends.size()))));
        }
        if (status) {
            MsgpackWriter writer;
            writer.Map(1);
            writer.String("status");
            writer.Int(*status);
            Send("status", writer);
        }
    }

    // A try that reached no process: the next one, or the loss reported once time is up.
    bool TryAgain() {
        link.reset();
        addresses.Next();
        // In a redial, `redial` says whether to go on, and Receive makes the next dial when it is
        // due. A first connection dials the next address at once, and each only once: with 3
        // addresses, the third failure gives up.
        if (redial.Active()) {
            return redial.Failed(Redial::Clock::now());
        }
        if (++triedAddresses < addresses.Size()) {
            Dial();
            return true;
        }
        return false;
    }

    void Take(const RoomLink::Report& report) {
        switch (report.change) {
            case RoomLink::Change::Joined:
                // The state changes first, because Send refuses what Restore writes in any other
                // state.
                Become(ChatState::Connected);
                // After a redial the listener hears of the state change but not OnConnected, as it
                // was not told of a disconnect either.
                if (redial.Active()) {
                    redial.End();
                    Restore();
                    return;
                }
                listener.OnConnected();
                return;
            case RoomLink::Change::Message: {
                const std::optional<NetMessage> message = NetMessage::Parse(report.payload);
                if (!message || !TakeMessage(report.type, *message)) {
                    Debug(DEBUG_WARNING, "Dropped a chat server report: \"" +
                                             Log::Escape(report.type) + "\" of the wrong shape");
                }
                return;
            }
            case RoomLink::Change::Failed:
                if (TryAgain()) {
                    return;
                }
                break;
            case RoomLink::Change::Lost:
                if (state == ChatState::Connected && report.closeCode != REPLACED &&
                    report.closeCode != ID_REFUSED) {
                    Log::Info("The chat server connection was lost ({}); connecting again",
                              report.detail);
                    // Forget is not called here, since Restore needs the lists. The state changes
                    // last, once the redial has begun, so that a Disconnect called by the listener
                    // can end it.
                    link.reset();
                    addresses.Next();
                    redial.Begin(Redial::Clock::now(), addresses.Size());
                    Become(ChatState::Connecting);
                    return;
                }
                break;
            case RoomLink::Change::Left:
                break;
        }
        if (report.change != RoomLink::Change::Left) {
            Debug(DEBUG_ERROR, "The chat server connection ended: " + report.detail);
        }
        if (report.why == RoomLink::Why::Refused && report.closeCode == RoomLink::ID_REFUSED) {
            listener.OnIdRefused();
        }
        // All is cleared before the listener is told, so that a Connect it makes in reply is not
        // wiped by this end.
        link.reset();
        Forget();
        Become(ChatState::Disconnected);
        listener.OnDisconnected();
    }

    // Passes messages on and remembers them; the history that a new connection brings again
    // passes on only what was not shown.
    void Deliver(const std::string& channel, std::vector<std::string> senders,
                 std::vector<std::string> texts, std::vector<std::int64_t> times) {
        std::deque<std::string>& kept = shown[channel];
        // The mark is used up by the first messages after a restore, so later ones skip the
        // comparison.
        if (awaitingHistory.erase(channel) > 0) {
            // A multiset, because one sender can send the same text twice in a second, and each
            // one shown should cancel just one in the history. A message shown once that the
            // history holds twice is passed on once.
            std::unordered_multiset<std::string> before(kept.begin(), kept.end());
            std::vector<std::string> newSenders;
            std::vector<std::string> newTexts;
            std::vector<std::int64_t> newTimes;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::int64_t sentAt = times.empty() ? 0 : times[i];
                const auto seen = before.find(Signature(senders[i], texts[i], sentAt));
                if (seen != before.end()) {
                    before.erase(seen);
                    continue;
                }
                newSenders.push_back(std::move(senders[i]));
                newTexts.push_back(std::move(texts[i]));
                if (!times.empty()) {
                    newTimes.push_back(sentAt);
                }
            }
            // Nothing was missed, so the listener is not called with empty lists.
            if (newTexts.empty()) {
                return;
            }
            senders = std::move(newSenders);
            texts = std::move(newTexts);
            times = std::move(newTimes);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            kept.push_back(Signature(senders[i], texts[i], times.empty() ? 0 : times[i]));
            // Restore asks for no more than MAX_HISTORY messages, so older signatures would have
            // nothing to match.
            if (kept.size() > static_cast<std::size_t>(ChatClient::MAX_HISTORY)) {
                kept.pop_front();
            }
        }
        // This comes last because the listener may unsubscribe the channel, which erases the queue
        // that `kept` refers to.
        listener.OnPublicMessages(channel, senders, texts, times);
    }

    // Returns false for a type it does not know or a message with a missing or unfit field; Take
    // then reports it and goes on with the connection. Fields are checked before the listener is
    // called, so it gets no half-read message.
    bool TakeMessage(const std::string& type, const NetMessage& message) {
        if (type == "messages") {
            const auto channel = message.Text("channel");
            const auto senders = message.Texts("senders");
            const auto texts = message.Texts("texts");
            // A server that does not stamp its messages gives no times at all.
            const auto times = message.Has("times") ? message.Ints("times", 0, MAX_SENT_AT)
                                                    : std::optional(std::vector<std::int64_t>());
            // Deliver reads the three lists by one index, so their lengths must agree; only the
            // times may be empty instead.
            if (!channel || !senders || !texts || senders->size() != texts->size() || !times ||
                (!times->empty() && times->size() != texts->size())) {
                return false;
            }
            Deliver(*channel, *std::move(senders), *std::move(texts), *std::move(times));
            return true;
        }
        if (type == "private") {
            const auto sender = message.Text("sender");
            const auto text = message.Text("text");
            const auto channel = message.Text("channel");
            if (!sender || !text || !channel) {
                return false;
            }
            listener.OnPrivateMessage(*sender, *text, *channel);
            return true;
        }
        if (type == "subscribed" || type == "unsubscribed") {
            const auto channels = message.Texts("channels");
            if (!channels) {
                return false;
            }
            if (type == "unsubscribed") {
                listener.OnUnsubscribed(*channels);
            } else if (restoreAnswers > 0) {
                --restoreAnswers;  // The channels the caller had, on a new connection.
            } else {
                listener.OnSubscribed(*channels, std::vector<bool>(channels->size(), true));
            }
            return true;
        }
        if (type == "status") {
            const auto user = message.Text("user");
            const auto status =
                message.Int("status", std::numeric_limits<std::int32_t>::min(), MAX_STATUS);
            if (!user || !status) {
                return false;
            }
            // The text is optional, and the listener is told whether there was one, so that an
            // empty text differs from none.
            const auto text = message.Text("message");
            listener.OnStatusUpdate(*user, static_cast<int>(*status), text.has_value(),
                                    text.value_or(""));
            return true;
        }
        return false;
    }
};

ChatClient::ChatClient(ChatListener& listener) : inner(std::make_unique<Inner>(listener)) {
    // The hooks hold a plain pointer, which stays good because the destructor removes them before
    // `inner` is freed.
    Inner* held = inner.get();
    inner->registration = NetClients::Add({.receive = [held] { held->Receive(); },
                                           .flush =
                                               [held] {
                                                   if (held->link) {
                                                       held->link->Flush();
                                                   }
                                               }});
}

ChatClient::~ChatClient() {
    NetClients::Remove(inner->registration);
}

void ChatClient::Connect(std::string_view serverUrl, std::string_view appId,
                         std::string_view appVersion, std::string_view userId,
                         std::string_view proof) {
    // A redial also counts as Connecting, so a Connect during one changes nothing and the old
    // login stays in use.
    if (inner->state == ChatState::Connecting || inner->state == ChatState::Connected) {
        return;
    }
    inner->addresses = ServiceAddresses::Parse(serverUrl);
    if (inner->addresses.Empty()) {
        inner->Debug(DEBUG_ERROR, "The chat server address is not one to connect to");
    }
    if (userId.size() < ID_LENGTH) {
        inner->Debug(DEBUG_ERROR, "A chat identity starts with a 10-character id");
    }
    // A Connect soon after a Disconnect drops the report still owed for it, which would otherwise
    // set the new login's state to Disconnected.
    inner->disconnectPending = false;
    inner->Forget();
    inner->triedAddresses = 0;
    inner->Become(ChatState::Connecting);
    // The proof goes with every login, so that a connection made again proves the same identity.
    const Json options = {
        {"appId", appId}, {"version", appVersion}, {"user", userId}, {"proof", proof}};
    inner->login = options.dump();
    inner->Dial();
}

void ChatClient::Disconnect() {
    if (inner->state == ChatState::Disconnected || inner->state == ChatState::Disconnecting) {
        return;
    }
    if (inner->link) {
        inner->link->Leave();
        // Flushed by hand, as the link is gone before the network phase could do it.
        inner->link->Flush();
        inner->link.reset();
    }
    inner->Forget();
    // The listener hears of Disconnecting at once, and of Disconnected in the next Receive.
    inner->Become(ChatState::Disconnecting);
    inner->disconnectPending = true;
}

void ChatClient::Service() {
    // What the network thread took in is delivered only in the engine's network phase.
}

bool ChatClient::IsConnected() const {
    return inner->state == ChatState::Connected;
}

ChatState ChatClient::State() const {
    return inner->state;
}

bool ChatClient::Subscribe(const std::vector<std::string>& channels, int historyLength) {
    if (!Usable(channels)) {
        return false;
    }
    MsgpackWriter writer;
    writer.Map(2);
    writer.String("channels");
    WriteTexts(writer, channels);
    writer.String("history");
    writer.Int(std::clamp(historyLength, 0, MAX_HISTORY));
    if (!inner->Send("subscribe", writer)) {
        return false;
    }
    // Recorded only once sent, so that Restore does not ask for channels whose request the caller
    // saw fail.
    AddOnce(inner->channels, channels);
    return true;
}

bool ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
    if (!inner->SendList("unsubscribe", "channels", channels)) {
        return false;
    }
    RemoveAll(inner->channels, channels);
    // Forgotten with the channel, so that after a later subscription its first messages are not
    // compared with old ones.
    for (const std::string& channel : channels) {
        inner->shown.erase(channel);
        inner->awaitingHistory.erase(channel);
    }
    return true;
}

bool ChatClient::Publish(std::string_view channel, std::string_view text) {
    if (channel.empty() || channel.size() > MAX_NAME_BYTES) {
        return false;
    }
    return inner->SendText("publish", "channel", channel, text);
}

bool ChatClient::SendPrivateMessage(std::string_view target, std::string_view text) {
    // A target shorter than an id is refused here, while a longer identity is accepted up to the
    // name limit.
    if (target.size() < ID_LENGTH || target.size() > MAX_NAME_BYTES) {
        return false;
    }
    return inner->SendText("private", "to", target, text);
}

bool ChatClient::SetOnlineStatus(int status) {
    MsgpackWriter writer;
    writer.Map(1);
    writer.String("status");
    writer.Int(status);
    if (!inner->Send("status", writer)) {
        return false;
    }
    // Only the latest status is kept, as each one replaces the last when it is restored.
    inner->status = status;
    return true;
}

bool ChatClient::AddFriends(const std::vector<std::string>& ids) {
    if (!inner->SendList("add_friends", "ids", ids)) {
        return false;
    }
    AddOnce(inner->friends, ids);
    return true;
}

bool ChatClient::RemoveFriends(const std::vector<std::string>& ids) {
    if (!inner->SendList("remove_friends", "ids", ids)) {
        return false;
    }
    // Without this, a redial would add the removed friends again.
    RemoveAll(inner->friends, ids);
    return true;
}
