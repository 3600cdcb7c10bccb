// The one kind of text that players exchange through chat: a command and its content, as compact
// JSON. Other players' installations read these texts, so the members, their order and the names
// of the commands never change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "community/chat/chat_user_data.h"

enum class MessageCmd { FriendRequest, UnFriends, RaisePWM, JointPWM, CancelPWM, Chat };

struct MessageData {
    /// A public channel's texts are cut to this many characters.
    static constexpr int PUBLIC_TEXT_LIMIT = 100;

    MessageCmd cmd = MessageCmd::FriendRequest;
    std::string content;
    /// The sender's account, stamped by the chat client; empty is written as null.
    std::string fbId;
    /// When the service took the message in, in seconds since 1970 (UTC), 0 when not known. It
    /// comes beside the text, never in it.
    std::int64_t sentAt = 0;

    MessageData() = default;
    MessageData(MessageCmd cmd, std::string content) : cmd(cmd), content(std::move(content)) {}

    std::string ToMessage() const;
    /// Empty unless the text is a JSON object of this shape.
    static std::optional<MessageData> Parse(std::string_view text);
};

/// The first `PUBLIC_TEXT_LIMIT` characters (not bytes) of a text.
std::string CutForPublicChannel(std::string_view text);

/// The player's friends, kept in the profile in the order they were added.
struct FriendListData {
    std::vector<ChatUserData> friendsList;

    std::string ToJson() const;
    /// A text that is not a list of friends reads as an empty list.
    static FriendListData Parse(std::string_view text);
    std::vector<std::string> FriendListString() const;
};
