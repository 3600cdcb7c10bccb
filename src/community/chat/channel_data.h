// The address of a chat channel or of a private conversation.
#pragma once

#include <string>

struct ChannelData {
    std::string id;
    std::string channelName;
    /// The other user's account in a private conversation, else empty.
    std::string fbId;
};
