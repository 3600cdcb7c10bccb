/*
 * Splits and builds the texts that name users and channels in chat, where the first ten characters
 * are the id and the rest is the name. The local player's id is made once and read back from
 * storage afterwards.
 */
#include "community/chat/chat_user_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "community/chat/channel_data.h"
#include "community/chat/chat_keys.h"
#include "core/utilities/text_extensions.h"

namespace {

// The position in this list is the status code.
constexpr std::array<std::string_view, 7> READABLE_STATUS = {
    "Offline", "Invisible", "Online", "Away", "Do not disturb", "Looking For Game/Group", "Playing",
};

bool IsIdLetter(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= 'a' && letter <= 'z');
}

}  // namespace

bool IsChatId(std::string_view id) {
    return id.size() == ChatUserData::ID_LENGTH && std::ranges::all_of(id, IsIdLetter);
}

std::optional<ChatUserData> ChatUserData::Parse(std::string_view sender) {
    // "Ab12345678Tom" gives the id "Ab12345678" and the name "Tom"; exactly ten valid characters
    // give an empty name. The account and status keep their defaults, since the text has neither.
    if (sender.size() < ID_LENGTH || !IsChatId(sender.substr(0, ID_LENGTH))) {
        return std::nullopt;
    }
    ChatUserData user;
    user.id = sender.substr(0, ID_LENGTH);
    user.name = sender.substr(ID_LENGTH);
    return user;
}

ChatUserData ChatUserData::Create(std::string_view name) {
    std::string id = ChatKeys::CHAT_ID.Get();
    // Storing the new id at once makes the next call return the same identity, whatever name it is
    // given.
    if (id.empty()) {
        id = StringUtils::UniqueString(static_cast<int>(ID_LENGTH));
        ChatKeys::CHAT_ID.Set(id);
    }
    ChatUserData user;
    user.id = std::move(id);
    user.name = name;
    return user;
}

std::string StatusData::GetReadableStatus() const {
    // Codes outside the list, such as -1 or 7, read as "Offline", just like 0.
    const bool known = status > 0 && status < static_cast<int>(READABLE_STATUS.size());
    return std::string(READABLE_STATUS[known ? status : 0]);
}

std::optional<ChannelData> ChannelData::Parse(std::string_view name) {
    if (name.size() < ChatUserData::ID_LENGTH) {
        return std::nullopt;
    }
    ChannelData channel;
    channel.id = name.substr(0, ChatUserData::ID_LENGTH);
    channel.channelName = name.substr(ChatUserData::ID_LENGTH);
    return channel;
}

ChannelData ChannelData::Parse(const ChatUserData& userInfo) {
    return {userInfo.id, userInfo.name, userInfo.fbId};
}
