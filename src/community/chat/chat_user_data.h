// Who is who in chat. A user is known to the chat service by a fixed 10-character id followed by
// the name of the moment, so friends keep recognising a player whose name changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ChatUserData {
    static constexpr std::size_t ID_LENGTH = 10;

    std::string id;
    std::string name;
    /// The user's account, as that user's messages carry it; only used to fetch a picture.
    std::string fbId;
    /// The online status last reported for the user.
    int status = 0;

    const std::string& Nickname() const { return name; }
    /// The user's identity on the chat service.
    std::string SenderID() const { return id + name; }
    bool IsSameUser(const ChatUserData& other) const { return id == other.id; }
    bool IsHaveAvatar() const { return !fbId.empty(); }

    /// Empty when the text is too short to hold an id, or the id is not one that chat gives out.
    static std::optional<ChatUserData> Parse(std::string_view sender);
    /// The local player, under the id that this installation keeps for good.
    static ChatUserData Create(std::string_view name);
};

/// Whether a text can be the 10-character id of a user or of a channel.
bool IsChatId(std::string_view id);

/// One report of a friend's online status.
struct StatusData {
    ChatUserData user;
    int status = 0;
    bool gotMessage = false;
    std::string message;

    std::string GetReadableStatus() const;
};
