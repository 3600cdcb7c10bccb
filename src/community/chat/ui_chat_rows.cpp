/*
 * Fills the rows and heads of the chat views and keeps them up to date. Rows and heads learn of
 * changes and announce taps through EventManager, so they hold no link to the view around them.
 * Listeners are added in OnEnable and removed in OnDisable, and a derived class has to call its
 * base in both. A message row is filled once by SetAdapter, may grow through AddChatMessage, and
 * fits its height to its content in OnLateFrame.
 */
#include "community/chat/ui_chat_rows.h"

#include <any>

#include <fmt/chrono.h>

#include "community/chat/chat_handler.h"
#include "community/chat/chat_panel_scale_manager.h"
#include "community/friends/friend_notification.h"
#include "core/events/event_manager.h"
#include "engine/motion/animator.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "social/pictures/fb_avatar_downloader.h"

namespace {

constexpr std::string_view POP_ANIMATION = "PopAnimation";
/// Room round a text inside its bubble, and the name line above it.
constexpr float BUBBLE_PADDING = 24;
constexpr float NAME_LINE = 34;
constexpr float MIN_ROW_HEIGHT = 96;

}  // namespace

void ShowAccountPicture(Image* image, const std::string& fbId) {
    // Without an image or an account id nothing is loaded, and the image keeps what it already
    // shows.
    if (image && !fbId.empty()) {
        FBAvatarDownloader::Instance().LoadOrDownloadAvatar(*image, fbId);
    }
}

void UIChatUser::OnEnable() {
    EventManager::AddListener(EventName::FriendStatusUpdateEvent, *this,
                              [this](const std::any& report) {
                                  // The pointer form of any_cast gives null for a payload of
                                  // another type instead of throwing, so such an event is ignored.
                                  if (const auto* data = std::any_cast<StatusData>(&report)) {
                                      OnFriendStatusUpdate(*data);
                                  }
                              });
    // Reports that came while the row was hidden are kept by the connection.
    if (!mStatusData && ChatHandler::Instance().IsFriend(info)) {
        const int status = ChatHandler::Instance().GetFriendStatus(info);
        // The report is built with this row's own info, so it passes the id check in
        // OnFriendStatusUpdate. It is asked for only while no status is held, so a status already
        // received is not replaced.
        OnFriendStatusUpdate(StatusData{info, status, false, {}});
    }
}

void UIChatUser::OnDisable() {
    EventManager::RemoveListener(EventName::FriendStatusUpdateEvent, *this);
}

void UIChatUser::OnFriendStatusUpdate(const std::optional<StatusData>& data) {
    // An empty report forgets the status and blanks the text.
    if (!data) {
        mStatusData.reset();
        ShowStatus();
        return;
    }
    if (data->user.id != info.id) {
        return;
    }
    mStatusData = data;
    ShowStatus();
}

void UIChatUser::ShowStatus() {
    if (onlineStateText) {
        onlineStateText->SetText(mStatusData ? mStatusData->GetReadableStatus() : "");
    }
}

// The three controls are used unchecked, so a head's template must supply all of them.
void UIChatHeadItem::OnCreate() {
    toggle->onValueChanged.Add(*this, &UIChatHeadItem::OnToggleClick);
    deleteButton->onClick.Add(*this, &UIChatHeadItem::OnDeleteConversationClick);
    addFriendButton->onClick.Add(*this, &UIChatHeadItem::OnAddFriendClick);
}

void UIChatHeadItem::OnEnable() {
    // The base call keeps the online status arriving; without it the head would hear friend events
    // only.
    UIChatUser::OnEnable();
    // Runs the given step only if the event carries this head's user. The listeners below capture
    // it by value, because this local is gone once OnEnable returns.
    const auto ifThisUser = [this](const std::any& value, auto then) {
        if (const auto* user = std::any_cast<ChatUserData>(&value); user && user->id == info.id) {
            then();
        }
    };
    EventManager::AddListener(EventName::UnfriendEvent, *this, [this](const std::any&) {
        // The event's payload is not read; each head asks ChatHandler again whether its own user
        // is still a friend.
        ShowFriendState(ChatHandler::Instance().IsFriend(info));
    });
    EventManager::AddListener(EventName::AcceptFriendRequestSucessEvent, *this,
                              [this, ifThisUser](const std::any& value) {
                                  ifThisUser(value, [this] { ShowFriendState(true); });
                              });
    EventManager::AddListener(EventName::AddFriendSuccessEvent, *this,
                              [this, ifThisUser](const std::any& value) {
                                  ifThisUser(value, [this] { ShowFriendState(true); });
                              });
    EventManager::AddListener(EventName::ActivePrivateChannel, *this, [this](const std::any& id) {
        // The id is that of the channel whose tab changed, and it concerns this head only when it
        // equals the user's id.
        if (const auto* channelId = std::any_cast<std::string>(&id);
            channelId && *channelId == info.id) {
            HideNotification();
        }
    });
}

void UIChatHeadItem::OnDisable() {
    UIChatUser::OnDisable();
    // Has to list the same events that OnEnable adds; the status event is removed by the base call
    // above.
    for (const EventName event :
         {EventName::UnfriendEvent, EventName::AcceptFriendRequestSucessEvent,
          EventName::AddFriendSuccessEvent, EventName::ActivePrivateChannel}) {
        EventManager::RemoveListener(event, *this);
    }
}

void UIChatHeadItem::SetData(const ChatUserData& user, bool isFriend) {
    info = user;
    nickNameText->richText = false;
    nickNameText->SetText(user.name);
    ShowFriendState(isFriend);
    ShowStatus();
    ShowAccountPicture(avarta.Get(), user.fbId);
}

// The add-friend button and the online status exclude each other: a friend shows the status,
// anyone else the button.
void UIChatHeadItem::ShowFriendState(bool isFriend) {
    addFriendButton->Object().SetActive(!isFriend);
    onlineStateText->Object().SetActive(isFriend);
}

void UIChatHeadItem::SetToggleGroup(ToggleGroup& group) {
    toggle->SetGroup(&group);
}

void UIChatHeadItem::SetToggleState(bool isOn) {
    // Set before SetOn, because the change runs OnToggleClick, which must find the mark to know
    // that this was no tap.
    ForceToggleState = true;
    toggle->SetOn(isOn);
    // Setting a head that is already on raises nothing, and the mark would eat the next tap.
    ForceToggleState = false;
}

void UIChatHeadItem::OnToggleClick(bool isOn) {
    // Only a tap that turns the head on opens the conversation; turning off, as when another head
    // in the group is chosen, sends nothing.
    if (isOn && !ForceToggleState) {
        HideNotification();
        EventManager::TriggerEvent(EventName::ChatClickEvent, ChannelData::Parse(info));
    }
    ForceToggleState = false;
}

void UIChatHeadItem::MoveToTop(bool showNoti) {
    Object().SetSiblingIndex(0);
    mAnimator->Play(POP_ANIMATION);
    if (showNoti) {
        notification->Noti();
    }
}

void UIChatHeadItem::HideNotification() {
    notification->Hide();
}

void UIChatHeadItem::OnDeleteConversationClick() {
    // Only announces the wish. Among the listeners, the world channel's view turns its own tab on.
    EventManager::TriggerEvent(EventName::DeleteChatConversationEvent, ChannelData::Parse(info));
}

void UIChatHeadItem::OnAddFriendClick() {
    EventManager::TriggerEvent(EventName::AddFriendEvent, info);
}

bool UIMessageBase::IsMine() const {
    return ChatHandler::Instance().IsItMe(info);
}

std::string UIMessageBase::ShownTime() const {
    constexpr std::int64_t MILLISECONDS = 1000;
    const DateTime now = sentAt > 0 ? DateTime::FromEpochMilliseconds(sentAt * MILLISECONDS)
                                          .WithKind(DateTimeKind::Utc)
                                          .ToLocalTime()
                                    : Clock::Now();
    // Hour 0 becomes 12 and hour 13 becomes 1, so 00:30:00 reads "12:30:00 AM" and 13:05:09 reads
    // "01:05:09 PM".
    const int hour12 = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    return fmt::format("{:02}:{:02}:{:02} {}", hour12, now.Minute(), now.Second(),
                       now.Hour() < 12 ? "AM" : "PM");
}

void UIMessageBase::OnAvatarClick() {
    // A tap on a picture starts a private conversation, which makes no sense within one or with
    // oneself.
    if (isPrivateChannel || IsMine()) {
        return;
    }
    EventManager::TriggerEvent(EventName::ChatClickEvent, ChannelData::Parse(info));
}

void UIMessageBase::Delete() {
    Object().DestroyNow();
}

void UIMessageItem::SetAdapter(const ChatUserData& user, bool isOptMessage,
                               const MessageData& msgInfo, bool isPrivate,
                               const std::string& emotionSprite) {
    isPrivateChannel = isPrivate;
    info = user;
    // The account id for the picture is taken from the message and replaces the one in the user
    // data.
    info.fbId = msgInfo.fbId;
    // A peer's name and words are shown as they are, never read as markup.
    userName->richText = false;
    chatMessage->richText = false;
    // ShownTime reads sentAt, so the caller has to set that field before this call.
    userInfo->SetText(ShownTime());
    userName->SetText(isOptMessage ? user.name : "");
    userName->Object().SetActive(isOptMessage);
    isEmotionMsg = !emotionSprite.empty();
    // The first text counts as one, so with TEXT_LIMIT at 10 a bubble takes nine more through
    // AddChatMessage before IsFull stops it.
    textCount = 1;
    emotion->Object().SetActive(isEmotionMsg);
    background->Object().SetActive(!isEmotionMsg);
    chatMessage->Object().SetActive(!isEmotionMsg);
    if (isEmotionMsg) {
        emotion->sprite = emotionSprite;
        chatMessage->SetText("");
        // An emotion of the player's own shows no time line; one from somebody else does.
        userInfo->Object().SetActive(isOptMessage);
    } else {
        chatMessage->SetText(msgInfo.content);
        userInfo->Object().SetActive(true);
    }
    if (avartar) {
        avartar->Object().SetActive(isOptMessage);
    }
    // The flag lets a row request its picture only once, even if SetAdapter runs again.
    if (!info.fbId.empty() && avartar && !isAvatarLoaded) {
        isAvatarLoaded = true;
        // If the picture has no child of this name, null is passed on, and ShowAccountPicture
        // ignores it.
        SceneObject* face = avartar->Object().Find("face");
        ShowAccountPicture(face ? face->Get<Image>() : nullptr, info.fbId);
    }
}

void UIMessageItem::AddChatMessage(const MessageData& message) {
    ++textCount;
    // The new text goes on a line of its own. The time line is not rewritten, so a bubble keeps
    // the time of its first text.
    chatMessage->SetText(fmt::format("{}\n{}", chatMessage->GetText(), message.content));
}

void UIMessageItem::OnLateFrame() {
    // Measured each frame, since a bubble grows whenever a text is added. A text 60 high gives 60
    // + 24 + 34 = 118; one 30 high gives 88 and is raised to the minimum of 96.
    const float textHeight = isEmotionMsg ? Widget::Of(emotion->Object()).Size().y
                                          : chatMessage->PreferredSize().y + BUBBLE_PADDING;
    Widget& row = Widget::Of(Object());
    const float height = std::max(MIN_ROW_HEIGHT, textHeight + NAME_LINE);
    // The height is set only when it differs, so a row whose content has not changed is left
    // alone.
    if (row.Size().y != height) {
        row.SetHeight(height);
    }
}

void UIChatterItem::SetData(const ChatterItem& item) {
    // Pairs each label with a pointer to its text, so no string is copied; a label the row does
    // not have is skipped.
    for (const auto& [label, value] : {std::pair{nickNameText.Get(), &item.nickName},
                                       {onlineStatusText.Get(), &item.onlineStatus}}) {
        if (label) {
            label->richText = false;
            label->SetText(*value);
        }
    }
}
