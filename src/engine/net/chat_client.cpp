#include "engine/net/chat_client.h"

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_clients.h"
#include "engine/net/net_message.h"
#include "engine/net/room_link.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace {

constexpr int DEBUG_ERROR = 1;
constexpr int DEBUG_WARNING = 2;
constexpr std::size_t ID_LENGTH = 10;
constexpr std::size_t MAX_TEXT_BYTES = 60 << 10;  // Leaves room in a 64 KiB frame for the rest.
constexpr std::size_t MAX_NAME_BYTES = 256;
constexpr std::size_t MAX_LIST = 100;
constexpr std::int64_t MAX_STATUS = std::numeric_limits<std::int32_t>::max();
// Seconds since 1970 up to the year 9999, the last a date holds.
constexpr std::int64_t MAX_SENT_AT = 253402300799;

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

}  // namespace

struct ChatClient::Inner {
    ChatListener& listener;
    int registration = 0;
    ChatState state = ChatState::Disconnected;
    std::unique_ptr<RoomLink> link;
    // Reports of the caller's own doing wait for the next network phase, like every other.
    bool disconnectPending = false;

    explicit Inner(ChatListener& listener) : listener(listener) {}

    void Become(ChatState next) {
        if (next == state) {
            return;
        }
        state = next;
        listener.OnStateChanged(static_cast<int>(next));
    }

    void Debug(int level, const std::string& text) {
        Log::Warn("{}", text);
        listener.OnDebug(level, text);
    }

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
        writer.Map(2);
        writer.String(key);
        writer.String(to);
        writer.String("text");
        writer.String(text);
        return Send(type, writer);
    }

    void Receive() {
        if (disconnectPending) {
            disconnectPending = false;
            Become(ChatState::Disconnected);
            listener.OnDisconnected();
        }
        RoomLink::Deliver(link, [this](const RoomLink::Report& report) { Take(report); });
    }

    void Take(const RoomLink::Report& report) {
        switch (report.change) {
            case RoomLink::Change::Joined:
                Become(ChatState::Connected);
                listener.OnConnected();
                return;
            case RoomLink::Change::Message: {
                const std::optional<NetMessage> message = NetMessage::Parse(report.payload);
                if (!message || !TakeMessage(report.type, *message)) {
                    Debug(DEBUG_WARNING,
                          "Dropped a chat server report: " + report.type + " of the wrong shape");
                }
                return;
            }
            case RoomLink::Change::Failed:
            case RoomLink::Change::Lost:
            case RoomLink::Change::Left:
                break;
        }
        if (report.change != RoomLink::Change::Left) {
            Debug(DEBUG_ERROR, "The chat server connection ended: " + report.detail);
        }
        if (report.why == RoomLink::Why::Refused && report.closeCode == RoomLink::ID_REFUSED) {
            listener.OnIdRefused();
        }
        link.reset();
        Become(ChatState::Disconnected);
        listener.OnDisconnected();
    }

    bool TakeMessage(const std::string& type, const NetMessage& message) {
        if (type == "messages") {
            const auto channel = message.Text("channel");
            const auto senders = message.Texts("senders");
            const auto texts = message.Texts("texts");
            // A server that does not stamp its messages gives no times at all.
            const auto times = message.Has("times") ? message.Ints("times", 0, MAX_SENT_AT)
                                                    : std::optional(std::vector<std::int64_t>());
            if (!channel || !senders || !texts || senders->size() != texts->size() || !times ||
                (!times->empty() && times->size() != texts->size())) {
                return false;
            }
            listener.OnPublicMessages(*channel, *senders, *texts, *times);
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
            const auto text = message.Text("message");
            listener.OnStatusUpdate(*user, static_cast<int>(*status), text.has_value(),
                                    text.value_or(""));
            return true;
        }
        return false;
    }
};

ChatClient::ChatClient(ChatListener& listener) : inner(std::make_unique<Inner>(listener)) {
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
    if (inner->state == ChatState::Connecting || inner->state == ChatState::Connected) {
        return;
    }
    WebAddress server;
    if (!WebAddress::Parse(serverUrl, server)) {
        inner->Debug(DEBUG_ERROR, "The chat server address is not one to connect to");
    }
    if (userId.size() < ID_LENGTH) {
        inner->Debug(DEBUG_ERROR, "A chat identity starts with a 10-character id");
    }
    inner->disconnectPending = false;
    inner->Become(ChatState::Connecting);
    const Json options = {
        {"appId", appId}, {"version", appVersion}, {"user", userId}, {"proof", proof}};
    inner->link = RoomLink::JoinOrCreate(server, "chat", options.dump());
}

void ChatClient::Disconnect() {
    if (inner->state == ChatState::Disconnected || inner->state == ChatState::Disconnecting) {
        return;
    }
    if (inner->link) {
        inner->link->Leave();
        inner->link->Flush();
        inner->link.reset();
    }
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
    return inner->Send("subscribe", writer);
}

bool ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
    return inner->SendList("unsubscribe", "channels", channels);
}

bool ChatClient::Publish(std::string_view channel, std::string_view text) {
    if (channel.empty() || channel.size() > MAX_NAME_BYTES) {
        return false;
    }
    return inner->SendText("publish", "channel", channel, text);
}

bool ChatClient::SendPrivateMessage(std::string_view target, std::string_view text) {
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
    return inner->Send("status", writer);
}

bool ChatClient::AddFriends(const std::vector<std::string>& ids) {
    return inner->SendList("add_friends", "ids", ids);
}

bool ChatClient::RemoveFriends(const std::vector<std::string>& ids) {
    return inner->SendList("remove_friends", "ids", ids);
}
