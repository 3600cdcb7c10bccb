#include "chat_peer.h"

#include <fmt/format.h>

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_message.h"
#include "engine/platform/json.h"

namespace {

// What the game's chat connects with.
constexpr std::string_view APP_ID = "vexmoor";
constexpr std::string_view APP_VERSION = "1.0";

}  // namespace

ChatPeer::ChatPeer(const WebAddress& server, std::string identity, std::string channel)
    : identity(std::move(identity)), channel(std::move(channel)) {
    const Json options = {{"appId", std::string(APP_ID)},
                          {"version", std::string(APP_VERSION)},
                          {"user", this->identity},
                          {"proof", "hostile proof of " + this->identity.substr(0, 10)}};
    link = RoomLink::JoinOrCreate(server, "chat", options.dump());
}

void ChatPeer::Advance() {
    RoomLink::Deliver(link, [this](const RoomLink::Report& report) { Take(report); });
}

void ChatPeer::Flush() {
    if (link) {
        link->Flush();
    }
}

void ChatPeer::Leave() {
    leaving = true;
    if (link) {
        link->Leave();
        link->Flush();
    }
}

void ChatPeer::Take(const RoomLink::Report& report) {
    switch (report.change) {
        case RoomLink::Change::Joined: {
            MsgpackWriter writer;
            writer.Map(2);
            writer.String("channels");
            writer.Array(1);
            writer.String(channel);
            writer.String("history");
            writer.Int(0);
            link->Send("subscribe", writer.Bytes());
            return;
        }
        case RoomLink::Change::Failed:
        case RoomLink::Change::Lost:
            if (!leaving) {
                failure =
                    fmt::format("the chat: {} (close code {})", report.detail, report.closeCode);
            }
            link.reset();
            return;
        case RoomLink::Change::Left:
            link.reset();
            return;
        case RoomLink::Change::Message:
            break;
    }
    const std::optional<NetMessage> message = NetMessage::Parse(report.payload);
    if (!message) {
        return;
    }
    if (report.type == "subscribed") {
        subscribed = true;
    } else if (report.type == "messages" && message->Text("channel") == channel) {
        const auto senders = message->Texts("senders");
        const auto texts = message->Texts("texts");
        if (senders && texts && senders->size() == texts->size()) {
            for (std::size_t i = 0; i < texts->size(); ++i) {
                heard.push_back({(*senders)[i], (*texts)[i]});
            }
        }
    }
}

namespace {
// A text for the room with the one field that says where it goes.
std::string AddressedText(std::string_view field, std::string_view value, std::string_view text) {
    MsgpackWriter writer;
    writer.Map(2);
    writer.String(field);
    writer.String(value);
    writer.String("text");
    writer.String(text);
    return writer.Take();
}
}  // namespace

void ChatPeer::Publish(std::string_view text) {
    SendRoomMessage("publish", AddressedText("channel", channel, text));
}

void ChatPeer::SendPrivately(std::string_view to, std::string_view text) {
    SendRoomMessage("private", AddressedText("to", to, text));
}

void ChatPeer::SendRoomMessage(std::string_view type, std::string payload) {
    if (link) {
        link->Send(type, payload);
    }
}

void ChatPeer::SendFrame(std::string frame) {
    if (link) {
        link->SendFrame(std::move(frame));
    }
}
