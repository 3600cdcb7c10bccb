/*
 * Turns channels and messages into calls on the chat client, naming a channel by its ToChannelInfo
 * text. Messages leave by one of two ways, published or private, and both stamp the sender's
 * account first. Without a client nothing is sent, but the record of connected private channels is
 * still kept.
 */
#include "community/chat/chat_handler.h"
#include "community/chat/pwm_data.h"

namespace {

std::vector<std::string> ServiceNames(const std::vector<ChannelData>& channels) {
    std::vector<std::string> names;
    for (const ChannelData& channel : channels) {
        names.push_back(channel.ToChannelInfo());
    }
    return names;
}

}  // namespace

void ChatHandler::SubcribleDefautChannel() {
    if (chatClient && !mChannelsToJoinOnConnect.empty()) {
        chatClient->Subscribe(ServiceNames(mChannelsToJoinOnConnect), mHistoryLengthToFetch);
    }
}

void ChatHandler::UnsubscribeDefaultChannels() {
    if (chatClient && !mChannelsToJoinOnConnect.empty()) {
        chatClient->Unsubscribe(ServiceNames(mChannelsToJoinOnConnect));
    }
}

void ChatHandler::SubscribeChannel(const ChannelData& channel,
                                   std::function<void(const std::vector<ChannelData>&)> callback) {
    // Replaces the callback of any earlier call, and is set before Subscribe so that an answer
    // that comes at once finds it.
    OnSubscribedPrivateChannel = std::move(callback);
    if (chatClient) {
        chatClient->Subscribe({channel.ToChannelInfo()}, mHistoryLengthToFetch);
    }
    // Recorded with or without a client. The key is the channel name, so subscribing twice keeps
    // one entry, the later one.
    connectedPrivateChannels[channel.channelName] = channel;
}

void ChatHandler::UnSubscribeChannel(const ChannelData& channel) {
    if (chatClient) {
        chatClient->Unsubscribe({channel.ToChannelInfo()});
    }
    connectedPrivateChannels.erase(channel.channelName);
}

bool ChatHandler::IsPublicChannel(const ChannelData& channel) const {
    return std::ranges::any_of(mChannelsToJoinOnConnect, [&](const ChannelData& each) {
        return each.IsSameChannel(channel);
    });
}

// With no account id the message keeps the fbId it came with. The senders take their message by
// value, so the caller's own copy stays unstamped.
void ChatHandler::Stamp(MessageData& message) const {
    if (!accountId.empty()) {
        message.fbId = accountId;
    }
}

void ChatHandler::SendPublishMessage(const ChannelData& channel, MessageData message) {
    Stamp(message);
    if (chatClient) {
        chatClient->Publish(channel.ToChannelInfo(), message.ToMessage());
    }
}

void ChatHandler::SendChatMessage(const ChannelData& channel, MessageData message) {
    SendPrivateMessage(channel, std::move(message));
}

void ChatHandler::SendPrivateMessage(const ChannelData& channel, MessageData message) {
    Stamp(message);
    if (chatClient) {
        chatClient->SendPrivateMessage(channel.ToChannelInfo(), message.ToMessage());
    }
}

void ChatHandler::SendFriendRequest(const ChannelData& channel, const std::string& message) {
    SendPrivateMessage(channel, MessageData(MessageCmd::FriendRequest, message));
}

// The caller says which way the cancel goes out: published for a public channel, as a private
// message otherwise. IsPublicChannel is not asked here.
void ChatHandler::SendCancelPWM(const ChannelData& channel, bool isPublicChannel,
                                const PWMData& data) {
    MessageData cancel(MessageCmd::CancelPWM, data.ToJson());
    if (isPublicChannel) {
        SendPublishMessage(channel, std::move(cancel));
    } else {
        SendPrivateMessage(channel, std::move(cancel));
    }
}
