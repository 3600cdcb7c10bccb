// The chat window: the public views as tabs, one view and one chat head per private
// conversation, and the routing of what the chat connection delivers to them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "community/chat/channel_data.h"
#include "community/chat/chat_user_data.h"
#include "community/chat/message_data.h"
#include "engine/scene/component.h"

class Toggle;
class ToggleGroup;
class UIChatChannel;
class UIChatHeadItem;

struct IndividualChannelInfo {
    ChatUserData userData;
    Ref<UIChatChannel> chatChannel;
    Ref<UIChatHeadItem> chatHead;
};

class UIChannelManager final : public Component {
public:
    static constexpr int publicChannelLimitMesssage = 30;
    static constexpr int privateChannelLimitMesssage = 20;
    static constexpr std::string_view privateChannelTemplate = "ChatConversation";
    static constexpr std::string_view chatHeadTemplate = "ChatHead";

    /// The world view, then the clan view.
    std::vector<Ref<UIChatChannel>> publicChannels;
    Ref<SceneObject> privateChannelParent;
    Ref<SceneObject> chatHeadContent;
    Ref<ToggleGroup> chatHeadToggleGroup;
    Ref<Toggle> chatTabToggle;

    void LoadStart();
    void OnGetMessages(const ChannelData& channel, const std::vector<ChatUserData>& senders,
                       const std::vector<MessageData>& messages);
    void OnGetPrivateMessages(const ChannelData& channel, const ChatUserData& sender,
                              const MessageData& message);
    void UpdatePrivateChannel(const ChannelData& channel, const std::vector<ChatUserData>& senders,
                              const std::vector<MessageData>& messages);
    UIChatChannel* InstantiateNewPrivateChannel(const ChannelData& channel,
                                                const std::vector<ChatUserData>& senders,
                                                const std::vector<MessageData>& messages);
    void ShowOrCreatePrivateChannel(const ChannelData& channel);
    /// Public view 0 or 1 in front, with its tab on.
    void ShowWorldChannel();
    void ShowCountryChannel();
    /// Messages for public view 0, 1 or 2; a view that the window lacks takes nothing.
    void UpdateWorldChannel(const std::vector<ChatUserData>& senders,
                            const std::vector<MessageData>& messages);
    void UpdateCountryChangel(const std::vector<ChatUserData>& senders,
                              const std::vector<MessageData>& messages);
    void UpdatePrivateChannel(const ChatUserData& sender, const MessageData& message);
    void ClosePrivateChannel(const ChannelData& channel);
    /// Shows one view alone, and lets the tabs and heads of the others go.
    void BringToFront(UIChatChannel& view);
    /// The view in front.
    UIChatChannel* FrontView() const { return front.Get(); }
    /// The open conversation with a user, or null.
    UIChatChannel* Conversation(const std::string& userId) const;
    const std::map<std::string, IndividualChannelInfo>& Conversations() const {
        return actIndivChannel;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    UIChatChannel* PublicView(std::size_t index) const;
    void ShowPublicView(std::size_t index);

    std::map<std::string, IndividualChannelInfo> actIndivChannel;
    int activeChatHeadIndex = 0;
    Ref<UIChatChannel> front;
};
