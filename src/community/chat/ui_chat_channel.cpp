/*
 * Turns what arrives on a channel into rows and what the player enters into outgoing messages.
 * Arrivals go through AddNewMessage, which closes a challenge, adds a challenge row, extends the
 * last bubble or starts a new one; new rows join mMessages, oldest first, and are then trimmed to
 * messageLimit. Typed text and picked emotions meet in Send, which does nothing until
 * AssignChannel has set channelInfo. The tab toggle brings the view to front, and in the clan
 * channel the controls work only while the player is in a clan.
 */
#include "community/chat/ui_chat_channel.h"

#include <any>

#include "community/chat/chat_handler.h"
#include "community/chat/chat_keys.h"
#include "community/chat/chat_panel_manager.h"
#include "community/chat/emotion_manager.h"
#include "community/chat/ui_channel_manager.h"
#include "community/chat/ui_chat_rows.h"
#include "community/chat/ui_play_with_me_item.h"
#include "community/clans/clan_home_manager.h"
#include "community/friends/friend_notification.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/events/event_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/screens/words.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "kit/buttons.h"

namespace {

constexpr float CLAN_TAB_CHECK_SECONDS = 0.5f;
// Level at which the clan button starts to work: level 19 still meets the lock and the dialog,
// level 20 gets through.
constexpr int CLAN_LEVEL = 20;

}  // namespace

void UIChatChannel::OnCreate() {
    if (InputFieldChat) {
        // The text handed over by the event is ignored, because Send reads the field itself and
        // empties it afterwards.
        InputFieldChat->onEndEdit.Add(*this, [this](const std::string&) { OnEnterSend(); });
    }
    if (emotionButton) {
        emotionButton->onClick.Add(*this, &UIChatChannel::OnClickEmotion);
    }
    if (pwmButton) {
        pwmButton->onClick.Add(*this, &UIChatChannel::ClickRaisePWMEvent);
    }
    if (tabToggle) {
        tabToggle->onValueChanged.Add(*this, &UIChatChannel::OnToggleValueChange);
    }
    if (channelType == ChannelType::Clan) {
        CheckClanTabState();
        Schedule("checkClanTab", CLAN_TAB_CHECK_SECONDS, [this] { CheckActiveClanTab(); });
    }
}

void UIChatChannel::OnEnable() {
    // Listeners live only while the view is enabled. OnDisable removes them by event name and
    // owner, so an event added here needs its own line there.
    EventManager::AddListener(EventName::JointPWMEvent, *this,
                              [this](const std::any& data) { OnPWMEvent(data); });
    EventManager::AddListener(EventName::DeleteChatConversationEvent, *this,
                              [this](const std::any& channel) { ClosePrivateChannel(channel); });
}

void UIChatChannel::ClosePrivateChannel(const std::any& /*channel*/) {
    // Every enabled view hears this event, so the type check leaves the switch to the world view
    // alone. Turning its tab on then runs OnToggleValueChange, which shows it.
    if (channelType == ChannelType::World && tabToggle) {
        tabToggle->SetOn(true);
    }
}

void UIChatChannel::OnDisable() {
    EventManager::RemoveListener(EventName::JointPWMEvent, *this);
    EventManager::RemoveListener(EventName::DeleteChatConversationEvent, *this);
}

// Has to run before anything is sent or a challenge is handled: Send quits without channelInfo,
// while AddChallengeRow and PostChallenge read it unchecked.
void UIChatChannel::AssignChannel(const ChannelData& channel, int limit) {
    channelInfo = channel;
    // Switched off before the name is set, so that markup inside a channel name appears as plain
    // characters.
    channelNameText->richText = false;
    channelNameText->SetText(channel.channelName);
    messageLimit = limit;
    if (channelType == ChannelType::Clan) {
        UpdateClanNotice();
    }
    if (tabToggle) {
        if (const Ref<ChatPanelManager> panel = ChatPanelManager::Instance()) {
            tabToggle->SetGroup(panel->chatToggleGroup.Get());
        }
    }
}

void UIChatChannel::Show() {
    Object().SetActive(true);
    if (UIChannelManager* window = Object().GetInParents<UIChannelManager>()) {
        window->BringToFront(*this);
    }
}

void UIChatChannel::Hide() {
    Object().SetActive(false);
}

// A view without a toggle counts as active when its object is active in the scene. AddNewMessage
// uses the answer to decide whether a clan message needs the notification mark.
bool UIChatChannel::IsTabActive() const {
    return tabToggle ? tabToggle->IsOn() : Object().IsActiveInHierarchy();
}

void UIChatChannel::AddNewMessages(const std::vector<ChatUserData>& senders,
                                   const std::vector<MessageData>& messages) {
    // Senders and messages are paired by index, and what the longer list has beyond the shorter is
    // ignored: 3 senders with 2 messages handle 2 messages.
    const std::size_t count = std::min(senders.size(), messages.size());
    for (std::size_t i = 0; i < count; ++i) {
        AddNewMessage(senders[i], messages[i]);
    }
}

void UIChatChannel::AddNewMessage(const ChatUserData& user, const MessageData& msg) {
    switch (msg.cmd) {
        // Both commands end a challenge and add no row; DisableChallenges tells them apart by
        // msg.cmd.
        case MessageCmd::JointPWM:
        case MessageCmd::CancelPWM:
            DisableChallenges(user, msg);
            break;
        case MessageCmd::RaisePWM:
            // Content that does not parse as a challenge yields no row, only a log line.
            if (const std::optional<PWMData> challenge = PWMData::Parse(msg.content)) {
                AddChallengeRow(user, *challenge, msg.sentAt);
            } else {
                Log::Warn("chat: a challenge from {} was dropped", user.id);
            }
            break;
        default: {
            // An empty sprite means that the content is not an emotion code and is treated as
            // text.
            const std::string sprite = EmotionManager::GetEmotionSprite(msg.content);
            // A text joins the last bubble only if that bubble has the same sender, holds text and
            // is not full. Two texts in a row from one sender share a bubble; if another sender,
            // an emotion or a challenge comes between them, the second starts a new one.
            const bool merges = mLastSenderMessage && mLastSenderMessage->info.IsSameUser(user) &&
                                !mLastSenderMessage->isEmotionMsg && sprite.empty() &&
                                !mLastSenderMessage->IsFull();
            if (merges) {
                mLastSenderMessage->AddChatMessage(msg);
            } else {
                InstanceNewSenderWithMessage(user, msg, sprite);
            }
        }
    }
    // The newest row shows once the rows are laid out, at the next step.
    Schedule("showNewest", 0, [this] {
        if (ScrollView* list = content->Parent()->Get<ScrollView>()) {
            list->SetVerticalPosition(0);
        }
    });
    // Runs after every command, closed challenges included. The player's own messages never mark
    // the tab, and neither does a message that comes while the tab is on.
    const bool fromOther = !ChatHandler::Instance().IsItMe(user);
    if (channelType == ChannelType::Clan && fromOther && notification && !IsTabActive()) {
        notification->Noti();
    }
}

void UIChatChannel::DisableChallenges(const ChatUserData& sender, const MessageData& msg) {
    const std::optional<PWMData> closed = PWMData::Parse(msg.content);
    if (!closed) {
        Log::Warn("chat: a challenge's close from {} was dropped", sender.id);
        return;
    }
    // The loop goes on after a match, so each row that carries the room code is closed, not just
    // the first.
    for (const Ref<UIMessageBase>& row : mMessages) {
        // The cast gives null for text rows and for rows whose object is gone, and both are
        // skipped.
        auto* challenge = dynamic_cast<UIPlayWithMeItem*>(row.Get());
        if (!challenge || challenge->data.roomCode != closed->roomCode) {
            continue;
        }
        // Only the challenger can call a challenge off; anyone may take it up.
        if (msg.cmd == MessageCmd::CancelPWM && !challenge->info.IsSameUser(sender)) {
            Log::Warn("chat: {} tried to cancel a challenge of {}", sender.id, challenge->info.id);
            continue;
        }
        Log::Info("DisablePWM AddNewMessage");
        challenge->DisablePWM();
    }
}

// Builds a row under content and names it by the running index. The callers raise messageIndex
// only once they have a row, so a failed template uses up no number. ClearMessages leaves the
// index alone, so names keep counting up after a reload.
SceneObject* UIChatChannel::MakeRow(std::string_view templateName) {
    SceneObject* row = Templates::Instantiate(templateName, content.Get());
    if (row) {
        row->name = std::to_string(messageIndex);
    }
    return row;
}

void UIChatChannel::AddChallengeRow(const ChatUserData& user, const PWMData& data,
                                    std::int64_t sentAt) {
    SceneObject* row = MakeRow(playWithMeMessage);
    if (!row) {
        return;
    }
    auto& challenge = row->Require<UIPlayWithMeItem>();
    const bool isOther = !ChatHandler::Instance().IsItMe(user);
    challenge.sentAt = sentAt;
    challenge.SetAdapter(user, data, *channelInfo, isOther, channelType == ChannelType::Individual);
    mMessages.emplace_back(challenge);
    // With no last bubble, the sender's next text starts below the challenge instead of joining a
    // bubble above it.
    mLastSenderMessage = {};
    ++messageIndex;
    TruncateMessages();
}

void UIChatChannel::InstanceNewSenderWithMessage(const ChatUserData& user, const MessageData& msg,
                                                 const std::string& emotionSprite) {
    const bool isMine = ChatHandler::Instance().IsItMe(user);
    SceneObject* row = MakeRow(isMine ? myChatMessage : optChatMessage);
    if (!row) {
        return;
    }
    auto& item = row->Require<UIMessageItem>();
    // Must come before SetAdapter, which writes the time line through ShownTime; set later, the
    // row would show the current time instead of the sending time.
    item.sentAt = msg.sentAt;
    item.SetAdapter(user, !isMine, msg, channelType == ChannelType::Individual, emotionSprite);
    mMessages.emplace_back(item);
    // Emotion rows are remembered here too; their isEmotionMsg flag then keeps later texts from
    // joining them.
    mLastSenderMessage = item;
    ++messageIndex;
    TruncateMessages();
}

void UIChatChannel::TruncateMessages() {
    // References to destroyed rows go first, so that the limit counts live rows only and the loop
    // below can call Delete without a check.
    std::erase_if(mMessages, [](const Ref<UIMessageBase>& row) { return !row; });
    if (messageLimit <= 0 || static_cast<int>(mMessages.size()) <= messageLimit) {
        return;
    }
    // With a limit of 50 and 53 rows the surplus is 3, and the three oldest at the front are
    // destroyed. The limit is at least 1 here, so the newest row, the one mLastSenderMessage may
    // point to, always stays.
    const auto surplus = static_cast<std::ptrdiff_t>(mMessages.size()) - messageLimit;
    for (auto row = mMessages.begin(); row != mMessages.begin() + surplus; ++row) {
        (*row)->Delete();
    }
    mMessages.erase(mMessages.begin(), mMessages.begin() + surplus);
}

void UIChatChannel::ClearMessages() {
    for (const Ref<UIMessageBase>& row : mMessages) {
        // Unlike in TruncateMessages, dead references have not been filtered out here, hence the
        // check.
        if (row) {
            row->Delete();
        }
    }
    mMessages.clear();
    // The next text must open a new bubble, since the one remembered has just been destroyed.
    mLastSenderMessage = {};
}

void UIChatChannel::OnEnterSend() {
    Send({});
}

void UIChatChannel::OnClickEmotion() {
    PlayClick();
    EmotionManager::Instance().Show(
        BoundTo(*this, [this](const std::string& code) { OnEmotionEnter(code); }));
}

void UIChatChannel::OnEmotionEnter(const std::string& code) {
    Send(code);
}

// An empty emotionCode means that the field's text is to be sent; otherwise the code goes out,
// whatever the field holds. No row is added here: rows come from AddNewMessage alone.
void UIChatChannel::Send(const std::string& emotionCode) {
    const std::string typed = InputFieldChat ? InputFieldChat->GetText() : std::string();
    // Checked before the send-rate rule, so that pressing enter on an empty field brings up no
    // waiting dialog.
    if ((typed.empty() && emotionCode.empty()) || !channelInfo) {
        return;
    }
    if (!mChatTimeValidator.IsCanSendNextMsg()) {
        // The return skips the clearing at the end, so a message refused for coming too soon stays
        // in the field for another try.
        DialogConfirm::Instance().Show(
            Tr("text_waiting_x_seconds", mChatTimeValidator.WaitingTimeForNextMsg()));
        return;
    }
    ChatHandler& chat = ChatHandler::Instance();
    // A private conversation gets the typed text whole, while the world and clan channels get it
    // through CutForPublicChannel. Emotion codes are never cut, because the receiving side looks
    // up the sprite by the message's full content.
    if (channelType == ChannelType::Individual) {
        const std::string text = emotionCode.empty() ? typed : emotionCode;
        chat.SendChatMessage(*channelInfo, MessageData(MessageCmd::Chat, text));
    } else {
        const std::string text = emotionCode.empty() ? CutForPublicChannel(typed) : emotionCode;
        chat.SendPublishMessage(*channelInfo, MessageData(MessageCmd::Chat, text));
    }
    if (InputFieldChat) {
        InputFieldChat->SetText("");
    }
}

void UIChatChannel::CheckClanTabState() {
    if (goClanButton) {
        goClanButton->onClick.Add(*this, &UIChatChannel::ClickGoClan);
        // As on Home, the way to the clans shows its lock and level before it is tapped.
        if (GAMESTATE::isClan) {
            // An unknown level counts as 1 and therefore shows the lock. ClickGoClan repeats the
            // same test, so the two must change together.
            Kit::SetLockedUntil(*goClanButton, Progress::LEVEL.GetOr(1) < CLAN_LEVEL, Tone::Amber,
                                Words("title_level_with_value", CLAN_LEVEL));
        }
    }
    UpdateClanNotice();
}

void UIChatChannel::UpdateClanNotice() {
    // A view without the note leaves its input controls untouched, so only a view that has clanMsg
    // is ever locked here.
    if (!clanMsg) {
        return;
    }
    // Membership is read from the clan chat id: an empty id means no clan, which shows the note
    // and disables the field and both buttons.
    const bool inClan = !ClanMembership::CHAT_ID.Get().empty();
    clanMsg->SetActive(!inClan);
    // The casts give the list one element type, as the three references point to different
    // classes. Controls the view does not have come through as null and are skipped.
    for (Control* control :
         {static_cast<Control*>(InputFieldChat.Get()), static_cast<Control*>(emotionButton.Get()),
          static_cast<Control*>(pwmButton.Get())}) {
        if (control) {
            control->interactable = inClan;
        }
    }
}

void UIChatChannel::CheckActiveClanTab() {
    if (ChatKeys::ON_CLAN_SCREEN.Get() && tabToggle) {
        tabToggle->SetOn(true);
        // Called directly as well, because a tab that is already on raises no change and
        // OnToggleValueChange would not run.
        Show();
    }
}

void UIChatChannel::ClickGoClan() {
    PlayClick();
    // The feature switch is tested before the level, so while clans are off even a low-level
    // player reads that they are coming and not that a level is needed.
    if (!GAMESTATE::isClan) {
        DialogConfirm::Instance().Show(Tr("msg_coming_soon"));
    } else if (Progress::LEVEL.GetOr(1) < CLAN_LEVEL) {
        DialogConfirm::Instance().Show(Tr("msg_pass_x_lv_campaign_first", CLAN_LEVEL));
    } else {
        ClanHomeManager::Open();
    }
}

void UIChatChannel::OnToggleValueChange(bool isOn) {
    if (channelInfo) {
        // Sent when the tab goes off as well as on. A chat head whose user id equals this channel
        // id clears its notification mark in response.
        EventManager::TriggerEvent(EventName::ActivePrivateChannel, channelInfo->id);
    }
    if (isOn) {
        Show();
        // A clan joined or left since the panel was made.
        if (channelType == ChannelType::Clan) {
            UpdateClanNotice();
        }
        // Takes back the mark that AddNewMessage sets while the clan tab is off.
        if (channelType == ChannelType::Clan && notification) {
            notification->Hide();
        }
    }
}
