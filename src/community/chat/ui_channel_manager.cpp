/*
 * Routes incoming chat to the views of the chat window and keeps track of which view is in front.
 * Public messages go to the view assigned to their channel; private ones go to a conversation
 * looked up by channel id in actIndivChannel, which is built from templates when it does not exist
 * yet. LoadStart must assign the public views before it subscribes, so that arriving messages find
 * their view. BringToFront records the front view and switches the others off, and the opening and
 * closing of conversations relies on that record.
 */
#include "community/chat/ui_channel_manager.h"

#include <any>

#include "community/chat/chat_handler.h"
#include "community/chat/chat_keys.h"
#include "community/chat/chat_panel_scale_manager.h"
#include "community/chat/ui_chat_channel.h"
#include "community/chat/ui_chat_rows.h"
#include "core/events/event_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/toggle.h"
#include "pvp/pvp_keys.h"

namespace {

// Does nothing while there is no scale manager, so callers need not check for one.
void UpdateSizes() {
    if (ChatPanelScaleManager* scale = ChatPanelScaleManager::Instance()) {
        scale->UpdateChannelSize();
    }
}

}  // namespace

// Event values arrive as std::any. The pointer form of any_cast gives null for another type, so an
// event that carries something other than ChannelData is ignored.
void UIChannelManager::OnEnable() {
    ChatHandler& chat = ChatHandler::Instance();
    chat.PublishMessagesDelegate.Add(*this, &UIChannelManager::OnGetMessages);
    chat.PrivateMessagesDelegate.Add(*this, &UIChannelManager::OnGetPrivateMessages);
    EventManager::AddListener(EventName::DeleteChatConversationEvent, *this,
                              [this](const std::any& value) {
                                  if (const auto* channel = std::any_cast<ChannelData>(&value)) {
                                      ClosePrivateChannel(*channel);
                                  }
                              });
    EventManager::AddListener(EventName::ChatClickEvent, *this, [this](const std::any& value) {
        if (const auto* channel = std::any_cast<ChannelData>(&value)) {
            ShowOrCreatePrivateChannel(*channel);
        }
    });
}

// Existing may give null, and then there are no delegates to leave; the event listeners are
// removed either way.
void UIChannelManager::OnDisable() {
    if (ChatHandler* chat = ChatHandler::Existing()) {
        chat->PublishMessagesDelegate.Remove(*this);
        chat->PrivateMessagesDelegate.Remove(*this);
    }
    EventManager::RemoveListener(EventName::DeleteChatConversationEvent, *this);
    EventManager::RemoveListener(EventName::ChatClickEvent, *this);
}

void UIChannelManager::LoadStart() {
    ChatHandler& chat = ChatHandler::Instance();
    const std::vector<ChannelData>& channels = chat.DefaultChannelToJoint();
    // Channels and views are paired by position, and the loop stops at the shorter list: with
    // three channels and two views, the third channel gets no view.
    for (std::size_t i = 0; i < channels.size() && i < publicChannels.size(); ++i) {
        // The history comes again with the subscription; what was shown would be doubled.
        publicChannels[i]->ClearMessages();
        publicChannels[i]->AssignChannel(channels[i], publicChannelLimitMesssage);
    }
    // Comes after the loop because OnGetMessages finds a public view by its channelInfo and drops
    // messages for which no view matches.
    chat.SubcribleDefautChannel();
    // The first view is shown only when nothing is in front, so loading again does not pull the
    // player away from an open conversation.
    if (!front && !publicChannels.empty() && publicChannels.front()) {
        publicChannels.front()->Show();
    }
    const std::string opponent = PvPKeys::OPPONENT_CHAT_ID.Get();
    if (opponent.empty()) {
        return;
    }
    if (const std::optional<ChatUserData> user = ChatUserData::Parse(opponent)) {
        ShowOrCreatePrivateChannel(ChannelData::Parse(*user));
    }
    // Cleared even when the text could not be parsed, so the opponent's conversation is opened by
    // one load and not again by the next.
    PvPKeys::OPPONENT_CHAT_ID.Set("");
}

// Anything that is not a public channel is treated as a private conversation. A public channel
// without a view in this window is dropped silently.
void UIChannelManager::OnGetMessages(const ChannelData& channel,
                                     const std::vector<ChatUserData>& senders,
                                     const std::vector<MessageData>& messages) {
    if (!ChatHandler::Instance().IsPublicChannel(channel)) {
        UpdatePrivateChannel(channel, senders, messages);
        return;
    }
    for (const Ref<UIChatChannel>& view : publicChannels) {
        if (view && view->channelInfo && view->channelInfo->IsSameChannel(channel)) {
            view->AddNewMessages(senders, messages);
            return;
        }
    }
}

void UIChannelManager::OnGetPrivateMessages(const ChannelData& channel, const ChatUserData& sender,
                                            const MessageData& message) {
    UpdatePrivateChannel(channel, {sender}, {message});
}

UIChatChannel* UIChannelManager::Conversation(const std::string& userId) const {
    const auto found = actIndivChannel.find(userId);
    return found == actIndivChannel.end() ? nullptr : found->second.chatChannel.Get();
}

// Adds to the open conversation or builds a new one. An empty batch still creates a missing
// conversation, but leaves an existing one as it is.
void UIChannelManager::UpdatePrivateChannel(const ChannelData& channel,
                                            const std::vector<ChatUserData>& senders,
                                            const std::vector<MessageData>& messages) {
    const auto found = actIndivChannel.find(channel.id);
    if (found == actIndivChannel.end() || !found->second.chatChannel) {
        // Erased by key because found may be the end iterator. This clears an entry whose view is
        // gone, so that a new one can take its place.
        actIndivChannel.erase(channel.id);
        InstantiateNewPrivateChannel(channel, senders, messages);
        return;
    }
    if (senders.empty()) {
        return;
    }
    IndividualChannelInfo& conversation = found->second;
    conversation.chatChannel->AddNewMessages(senders, messages);
    // The first sender stands for the whole batch. The head moves up only for another user's
    // message in a conversation whose tab is not active; the player's own messages never move it.
    const bool fromOther = !ChatHandler::Instance().IsItMe(senders.front());
    if (fromOther && !conversation.chatChannel->IsTabActive() && conversation.chatHead) {
        conversation.chatHead->MoveToTop(true);
    }
}

// Builds the view and its chat head and records both under the channel id. The new view stays
// hidden, so an incoming message does not displace what the player is reading;
// ShowOrCreatePrivateChannel shows it when it was asked for. Gives null, with nothing recorded,
// when a template yields no object.
UIChatChannel* UIChannelManager::InstantiateNewPrivateChannel(
    const ChannelData& channel, const std::vector<ChatUserData>& senders,
    const std::vector<MessageData>& messages) {
    const ChatUserData userData{channel.id, channel.channelName, channel.fbId, 0};
    SceneObject* viewObject =
        Templates::Instantiate(privateChannelTemplate, privateChannelParent.Get());
    SceneObject* headObject = Templates::Instantiate(chatHeadTemplate, chatHeadContent.Get());
    if (!viewObject || !headObject) {
        return nullptr;
    }
    auto& view = viewObject->Require<UIChatChannel>();
    view.Hide();
    view.AssignChannel(channel, privateChannelLimitMesssage);
    if (!senders.empty()) {
        view.AddNewMessages(senders, messages);
    }
    // The index only grows, so names are not reused: after heads 0 and 1, closing 0 makes the next
    // head 2, not a second 1.
    headObject->name = std::to_string(activeChatHeadIndex);
    auto& head = headObject->Require<UIChatHeadItem>();
    head.SetData(userData, ChatHandler::Instance().IsFriend(userData));
    head.SetToggleGroup(*chatHeadToggleGroup);
    head.SetToggleState(true);
    // A head stays on only for the view in front, or its tap could never open the view.
    head.toggle->SetOnSilently(false);
    // False for a conversation opened without messages and for one that starts with the player's
    // own message.
    const bool badge = !senders.empty() && !ChatHandler::Instance().IsItMe(senders.front());
    head.MoveToTop(badge);
    ++activeChatHeadIndex;
    // Stored under the same id that UpdatePrivateChannel and ClosePrivateChannel look up, so later
    // messages reach this view.
    actIndivChannel[channel.id] = {userData, view, head};
    UpdateSizes();
    return &view;
}

// Reuses the conversation when its view still exists and otherwise starts an empty one, which is
// why the lists passed on are empty.
void UIChannelManager::ShowOrCreatePrivateChannel(const ChannelData& channel) {
    if (chatTabToggle) {
        chatTabToggle->SetOn(true);
    }
    // The chat part is in front once its tab is on; moving the window above its siblings would
    // bury the emotion picker under it.
    const auto found = actIndivChannel.find(channel.id);
    if (found != actIndivChannel.end() && found->second.chatChannel) {
        found->second.chatChannel->Show();
        if (found->second.chatHead) {
            found->second.chatHead->SetToggleState(true);
        }
    } else if (UIChatChannel* view = InstantiateNewPrivateChannel(channel, {}, {})) {
        view->Show();
        // The head was left off when it was built and is turned on now that its view is shown. The
        // entry is sure to exist, since a view is returned only after it has been stored.
        actIndivChannel[channel.id].chatHead->toggle->SetOnSilently(true);
    }
    UpdateSizes();
}

// Gives null both for an index past the end and for an empty slot, so the callers below need one
// check only.
UIChatChannel* UIChannelManager::PublicView(std::size_t index) const {
    return index < publicChannels.size() ? publicChannels[index].Get() : nullptr;
}

void UIChannelManager::ShowPublicView(std::size_t index) {
    if (UIChatChannel* view = PublicView(index)) {
        view->Show();
        if (view->tabToggle) {
            view->tabToggle->SetOn(true);
        }
    }
}

void UIChannelManager::ShowWorldChannel() {
    ShowPublicView(0);
}

void UIChannelManager::ShowCountryChannel() {
    ShowPublicView(1);
}

// Chooses the view by position and does not compare channels, unlike OnGetMessages.
void UIChannelManager::UpdateWorldChannel(const std::vector<ChatUserData>& senders,
                                          const std::vector<MessageData>& messages) {
    if (UIChatChannel* view = PublicView(0)) {
        view->AddNewMessages(senders, messages);
    }
}

void UIChannelManager::UpdateCountryChangel(const std::vector<ChatUserData>& senders,
                                            const std::vector<MessageData>& messages) {
    if (UIChatChannel* view = PublicView(1)) {
        view->AddNewMessages(senders, messages);
    }
}

// Shares its name with the overload that takes a channel, but does not touch the private
// conversations: it writes to the public view at index 2.
void UIChannelManager::UpdatePrivateChannel(const ChatUserData& sender,
                                            const MessageData& message) {
    // The window holds only the world and clan views, so there is usually no third to fill.
    if (UIChatChannel* view = PublicView(2)) {
        view->AddNewMessage(sender, message);
    }
}

// An unknown channel only refreshes the sizes; no unsubscribing takes place.
void UIChannelManager::ClosePrivateChannel(const ChannelData& channel) {
    const auto found = actIndivChannel.find(channel.id);
    if (found != actIndivChannel.end()) {
        if (found->second.chatChannel) {
            found->second.chatChannel->Object().DestroyNow();
        }
        if (found->second.chatHead) {
            found->second.chatHead->Object().DestroyNow();
        }
        actIndivChannel.erase(found);
        ChatHandler::Instance().UnSubscribeChannel(channel);
        // Tested after the view is destroyed. When nothing is left in front, the first public view
        // takes over; closing a conversation that lies behind another leaves the front view where
        // it is.
        if (!front && !publicChannels.empty() && publicChannels.front()) {
            publicChannels.front()->tabToggle->SetOn(true);
            publicChannels.front()->Show();
        }
    }
    UpdateSizes();
}

// Switches off every view but the given one, which the caller must activate itself.
void UIChannelManager::BringToFront(UIChatChannel& view) {
    front = view;
    // Skips empty references and the view being raised, so both loops can pass everything they
    // hold.
    const auto letGo = [&view](UIChatChannel* other) {
        if (!other || other == &view) {
            return;
        }
        other->Object().SetActive(false);
        if (other->tabToggle) {
            other->tabToggle->SetOnSilently(false);
        }
    };
    for (const Ref<UIChatChannel>& channel : publicChannels) {
        letGo(channel.Get());
    }
    for (const auto& [id, conversation] : actIndivChannel) {
        letGo(conversation.chatChannel.Get());
        const bool isThis = conversation.chatChannel.Get() == &view;
        // Heads have toggles of their own, apart from the view's tabToggle, so they are let go
        // separately. A head whose view is gone is turned off too, since null is not the raised
        // view.
        if (!isThis && conversation.chatHead) {
            conversation.chatHead->toggle->SetOnSilently(false);
        }
    }
}
