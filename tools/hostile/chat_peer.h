// The chat side of a hostile peer: one seat in the server's chat room, taken by hand, that
// publishes and sends privately whatever it is told to and keeps the texts it reads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/room_link.h"

class ChatPeer {
public:
    ChatPeer(const WebAddress& server, std::string identity, std::string channel);

    void Advance();
    void Flush();
    void Leave();

    bool IsReady() const { return subscribed; }
    const std::string& Failure() const { return failure; }
    const std::string& Channel() const { return channel; }
    const std::string& Identity() const { return identity; }

    // The channel's texts as they came, oldest first, with their senders.
    struct Heard {
        std::string sender;
        std::string text;
    };
    const std::vector<Heard>& HeardTexts() const { return heard; }

    void Publish(std::string_view text);
    void SendPrivately(std::string_view to, std::string_view text);
    void SendRoomMessage(std::string_view type, std::string payload);
    void SendFrame(std::string frame);

private:
    void Take(const RoomLink::Report& report);

    std::string identity;
    std::string channel;
    std::unique_ptr<RoomLink> link;
    bool subscribed = false;
    bool leaving = false;
    std::vector<Heard> heard;
    std::string failure;
};
