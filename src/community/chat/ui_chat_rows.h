// The pieces of a chat view: the base of everything that shows a chat user (chat heads, and the
// friend and request rows), the chat head of a private conversation, and the message rows.
#pragma once

#include <optional>

#include "community/chat/channel_data.h"
#include "community/chat/chat_user_data.h"
#include "community/chat/message_data.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class FriendNotification;
class Image;
class Text;
class Toggle;
class ToggleGroup;

/// Shows the picture of a player's account, when the player's messages carried one.
void ShowAccountPicture(Image* image, const std::string& fbId);

/// Shows a user's name and the online status last reported for that user.
class UIChatUser : public Component {
public:
    ChatUserData info;
    Ref<Text> onlineStateText;

    void ShowStatus();
    /// A report about another user leaves the row as it is.
    void OnFriendStatusUpdate(const std::optional<StatusData>& data);

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::optional<StatusData> mStatusData;
};

class UIChatHeadItem final : public UIChatUser {
public:
    Ref<Image> avarta;
    Ref<Text> nickNameText;
    Ref<Button> addFriendButton;
    Ref<Button> deleteButton;
    Ref<Animator> mAnimator;
    Ref<Toggle> toggle;
    Ref<FriendNotification> notification;
    /// Set while the program itself switches the toggle, so that the switch opens nothing.
    bool ForceToggleState = false;

    void SetData(const ChatUserData& user, bool isFriend);
    void SetToggleGroup(ToggleGroup& group);
    void SetToggleState(bool isOn);
    void MoveToTop(bool showNoti);
    void HideNotification();

    void OnDeleteConversationClick();
    void OnAddFriendClick();
    void OnToggleClick(bool isOn);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFriendState(bool isFriend);
};

/// The base of every row of a chat view.
class UIMessageBase : public Component {
public:
    ChatUserData info;
    /// The line with the sender's name and the time.
    Ref<Text> userInfo;
    Ref<Text> userName;
    Ref<Button> avartar;
    bool isEmotionMsg = false;
    bool isPrivateChannel = false;
    /// When the server took the row's message in, in seconds since 1970 (UTC); 0 when it did not
    /// say, and the row shows when it arrived.
    std::int64_t sentAt = 0;

    void OnAvatarClick();
    void Delete();
    /// Whether this row is one of the player's own.
    bool IsMine() const;
    /// The time of day, by the device's zone, at which the message was sent, or else now.
    std::string ShownTime() const;
};

/// A text or emotion row. Consecutive texts of one sender go into one row.
class UIMessageItem final : public UIMessageBase {
public:
    /// Texts that one bubble holds; the next starts a bubble of its own, so that the views' row
    /// limits also bound what a flood from one sender keeps.
    static constexpr int TEXT_LIMIT = 10;

    Ref<Image> background;
    Ref<Image> emotion;
    Ref<Text> chatMessage;
    bool isAvatarLoaded = false;

    void SetAdapter(const ChatUserData& user, bool isOptMessage, const MessageData& msgInfo,
                    bool isPrivateChannel, const std::string& emotionSprite);
    void AddChatMessage(const MessageData& message);
    bool IsFull() const { return textCount >= TEXT_LIMIT; }

    void OnLateFrame() override;

private:
    int textCount = 0;
};

/// A name and an online status, as a plain row.
struct ChatterItem {
    std::string nickName;
    std::string onlineStatus;
};

/// A row that shows a chatter's name and status. Its taps lead nowhere.
class UIChatterItem final : public Component {
public:
    Ref<Text> nickNameText;
    Ref<Text> onlineStatusText;

    void SetData(const ChatterItem& item);
    void OnClick() {}
    void OnChatClick() {}
};
