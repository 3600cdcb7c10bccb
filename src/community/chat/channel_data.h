// The address of a chat channel or of a private conversation. A conversation with a user is
// addressed by that user's identity, so its name on the service is the user's `SenderID`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ChatUserData;

struct ChannelData {
    std::string id;
    std::string channelName;
    /// The other user's account in a private conversation, else empty.
    std::string fbId;

    std::string ToChannelInfo() const { return id + channelName; }
    bool IsSameChannel(const ChannelData& other) const { return id == other.id; }

    /// Empty when the name is too short to hold an id.
    static std::optional<ChannelData> Parse(std::string_view name);
    static ChannelData Parse(const ChatUserData& userInfo);
};
