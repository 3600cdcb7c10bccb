// One channel view: the world channel, the clan channel or a private conversation. It shows the
// rows of what arrived, sends what the player types or picks under the send-rate rule, and raises
// challenges.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "community/chat/channel_data.h"
#include "community/chat/chat_time_validator.h"
#include "community/chat/message_data.h"
#include "community/chat/pwm_data.h"
#include "engine/scene/component.h"

class Button;
class FriendNotification;
class Text;
class TextInput;
class Toggle;
class UIMessageBase;
class UIMessageItem;
struct PvPGameConfig;

enum class ChannelType { World, Clan, Individual };

class UIChatChannel final : public Component {
public:
    /// Template names of the rows.
    static constexpr std::string_view myChatMessage = "ChatRowMine";
    static constexpr std::string_view optChatMessage = "ChatRowOther";
    static constexpr std::string_view playWithMeMessage = "ChatRowChallenge";

    ChannelType channelType = ChannelType::World;
    std::optional<ChannelData> channelInfo;
    /// 0 for no limit.
    int messageLimit = 0;
    Ref<Text> channelNameText;
    Ref<Toggle> tabToggle;
    Ref<FriendNotification> notification;
    Ref<TextInput> InputFieldChat;
    Ref<Button> emotionButton;
    Ref<Button> pwmButton;
    Ref<Button> goClanButton;
    Ref<SceneObject> clanMsg;
    Ref<SceneObject> content;
    /// The last challenge raised from this view.
    std::optional<PWMData> mLastPWMData;

    void AssignChannel(const ChannelData& channel, int limit);
    void Show();
    void Hide();
    bool IsTabActive() const;
    void AddNewMessages(const std::vector<ChatUserData>& senders,
                        const std::vector<MessageData>& messages);
    void AddNewMessage(const ChatUserData& user, const MessageData& msg);
    void TruncateMessages();
    /// Every row, for a new load of the channel's history.
    void ClearMessages();
    const std::vector<Ref<UIMessageBase>>& Messages() const { return mMessages; }

    void OnEnterSend();
    void OnClickEmotion();
    void OnEmotionEnter(const std::string& code);
    void ClickGoClan();
    void ClickRaisePWMEvent();
    void OnToggleValueChange(bool isOn);
    /// A conversation closed: the world view comes back to front.
    void ClosePrivateChannel(const std::any& channel);
    /// Someone took up a challenge; the rows learn it from the channel itself.
    void OnPWMEvent(const std::any& /*data*/) {}

    static PvPGameConfig CreateGameConfig(int maxPlayer, int bet, BetType betType,
                                          std::vector<int> roomFilters, std::string pasword);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Send(const std::string& emotionCode);
    void DisableChallenges(const ChatUserData& sender, const MessageData& msg);
    void AddChallengeRow(const ChatUserData& user, const PWMData& data, std::int64_t sentAt);
    void InstanceNewSenderWithMessage(const ChatUserData& user, const MessageData& msg,
                                      const std::string& emotionSprite);
    SceneObject* MakeRow(std::string_view templateName);
    void CheckClanTabState();
    /// The note that asks the player to join a clan shows only while he is in none.
    void UpdateClanNotice();
    void CheckActiveClanTab();
    void RaiseWithStake(int bet, BetType betType);
    void PostChallenge(int bet, BetType betType);

    std::vector<Ref<UIMessageBase>> mMessages;
    Ref<UIMessageItem> mLastSenderMessage;
    int messageIndex = 0;
    ChatTimeValidator mChatTimeValidator;
};
