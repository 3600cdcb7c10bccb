/*
 * Fills the friend screen with rows and carries its clicks to the chat service. Accept, deny and
 * unfriend clicks do not call the manager directly: the rows raise events, which UIFriendManager
 * listens for while it is enabled. It then calls ChatHandler, updates its two row lists and
 * announces the outcome through further events. Adding or accepting a friend changes the lists
 * only once the service reports success, whereas denying and unfriending change them at once.
 */
#include "community/friends/ui_friend_manager.h"

#include <any>

#include "community/chat/chat_handler.h"
#include "community/chat/chat_panel_manager.h"
#include "community/chat/ui_channel_manager.h"
#include "community/chat/ui_chat_channel.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/events/event_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float NOTICE_DELAY_SECONDS = 0.2f;
constexpr std::string_view GREETING = "Hi";

// Unpacks an event's payload and calls the continuation only when it holds exactly a ChatUserData;
// other payloads are dropped silently.
template <class T>
void OnUser(const std::any& value, T then) {
    if (const auto* user = std::any_cast<ChatUserData>(&value)) {
        then(*user);
    }
}

}  // namespace

void UIFriendItem::SetData(const ChatUserData& user) {
    info = user;
    nickname = user.name;
    // Players' names are shown literally, so markup inside a name does not style the row.
    nickNameText->richText = false;
    nickNameText->SetText(user.name);
    ShowAccountPicture(avarta.Get(), user.fbId);
}

void UIFriendItem::MovetToTop() {
    Object().SetSiblingIndex(0);
}

void UIFriendItem::OnUnfriendClick() {
    // The event goes out before the row is destroyed, because the listener still needs the row's
    // info. The payload must stay a Ref<UIFriendItem>, the type that the manager's listener casts
    // to.
    EventManager::TriggerEvent(EventName::UnfriendEvent, Ref<UIFriendItem>(*this));
    Object().DestroyNow();
}

void UIFriendItem::OnChatClick() {
    const Ref<ChatPanelManager> panel = ChatPanelManager::Instance();
    if (panel && panel->ChannelManager) {
        panel->ChannelManager->ShowOrCreatePrivateChannel(ChannelData::Parse(info));
    }
}

void UIFriendRequestItem::SetData(const ChatUserData& user) {
    info = user;
    nickNameText->richText = false;
    nickNameText->SetText(user.name);
    ShowAccountPicture(avarta.Get(), user.fbId);
}

void UIFriendRequestItem::MovetToTop() {
    Object().SetSiblingIndex(0);
}

void UIFriendRequestItem::OAddFriendClick() {
    // The row stays in place here; the manager removes it once the friend has been added, so after
    // a failure the player can try again.
    EventManager::TriggerEvent(EventName::AcceptFriendRequestEvent, info);
}

void UIFriendRequestItem::OnRemoveFriendClick() {
    EventManager::TriggerEvent(EventName::DenyFriendRequestEvent, info);
}

void UIFriendManager::OnEnable() {
    ChatHandler& chat = ChatHandler::Instance();
    chat.FriendStatusUpdateDelegate.Add(*this, &UIFriendManager::OnFriendStatusUpdate);
    chat.FriendRequestDelegate.Add(*this, &UIFriendManager::OnFriendRequestEvent);
    EventManager::AddListener(EventName::AddFriendEvent, *this, [this](const std::any& value) {
        OnUser(value, [this](const ChatUserData& user) { OnAddFriendEvent(user); });
    });
    EventManager::AddListener(
        EventName::AcceptFriendRequestEvent, *this, [this](const std::any& value) {
            OnUser(value, [this](const ChatUserData& user) { OnAcceptFriendEvent(user); });
        });
    EventManager::AddListener(
        EventName::DenyFriendRequestEvent, *this, [this](const std::any& value) {
            OnUser(value, [this](const ChatUserData& user) { OnDenyFriendEvent(user); });
        });
    EventManager::AddListener(EventName::UnfriendEvent, *this, [this](const std::any& value) {
        if (const auto* row = std::any_cast<Ref<UIFriendItem>>(&value); row && *row) {
            OnUnfriendEvent(**row);
        }
    });
}

void UIFriendManager::OnDisable() {
    // Existing can report that there is no handler, in which case there is nothing to detach from.
    if (ChatHandler* chat = ChatHandler::Existing()) {
        chat->FriendStatusUpdateDelegate.Remove(*this);
        chat->FriendRequestDelegate.Remove(*this);
    }
    // This list must match the events subscribed to in OnEnable; one left out would keep a
    // listener that captures this component.
    for (const EventName event : {EventName::AddFriendEvent, EventName::AcceptFriendRequestEvent,
                                  EventName::DenyFriendRequestEvent, EventName::UnfriendEvent}) {
        EventManager::RemoveListener(event, *this);
    }
}

void UIFriendManager::InstanceAllFriendList(const std::vector<ChatUserData>& friends) {
    // A reconnection lists them again; the rows of the last one would be doubled.
    for (const Ref<UIFriendItem>& row : friendList) {
        if (row) {
            row->Object().DestroyNow();
        }
    }
    friendList.clear();
    for (std::size_t i = 0; i < friends.size(); ++i) {
        if (UIFriendItem* row = InstanceFriendItem(friends[i])) {
            // Each new row moves to the top, so the display order is the reverse of the input:
            // friends A, B, C appear as C, B, A, with A's row named "0".
            row->Object().name = std::to_string(i);
        }
    }
    RefreshNotice();
}

// Returns null, with the list unchanged, when the template yields no object; otherwise the new row
// is recorded, filled and placed first.
UIFriendItem* UIFriendManager::InstanceFriendItem(const ChatUserData& user) {
    SceneObject* object = Templates::Instantiate(friendItemTemplate, friendListContent.Get());
    if (!object) {
        return nullptr;
    }
    auto& row = object->Require<UIFriendItem>();
    friendList.emplace_back(row);
    row.SetData(user);
    row.MovetToTop();
    return &row;
}

void UIFriendManager::RefreshNotice() {
    // The notice depends on the container's children rather than on friendList, so a waiting
    // request row also keeps it hidden.
    Schedule("notice", NOTICE_DELAY_SECONDS,
             [this] { friendText->SetActive(friendListContent->ChildCount() == 0); });
}

void UIFriendManager::OnFriendRequestEvent(const ChatUserData& user) {
    SceneObject* object = Templates::Instantiate(friendRequestTemplate, friendListContent.Get());
    if (!object) {
        return;
    }
    auto& row = object->Require<UIFriendRequestItem>();
    row.SetData(user);
    row.MovetToTop();
    friendRequestList.emplace_back(row);
    // The count is raised before the event below, so listeners receive a total that includes this
    // request.
    ++friendRequestCount;
    RefreshNotice();
    EventManager::TriggerEvent(EventName::RemainFriendRequestEvent, friendRequestCount);
}

void UIFriendManager::OnFriendStatusUpdate(const StatusData& data) {
    EventManager::TriggerEvent(EventName::FriendStatusUpdateEvent, data);
}

void UIFriendManager::OnAddFriendEvent(const ChatUserData& user) {
    ChatHandler& chat = ChatHandler::Instance();
    // Read before the call and captured, so the callback branches on how things stood when the
    // player asked, not on what the service changed meanwhile.
    const bool hadAsked = chat.IsWaitingRequestAccept(user);
    chat.AddFriend(user,
                   BoundTo(*this, [this, user, hadAsked](bool success, const std::string& text) {
                       if (!success) {
                           DialogConfirm::Instance().Show(text);
                           return;
                       }
                       // If the other player had already asked, this completes the handshake and
                       // clears their request row; otherwise they are sent a request. A friend row
                       // is added in both cases.
                       if (hadAsked) {
                           ChatHandler::Instance().AcceptFriend(user);
                           RemoveFriendRequest(user);
                       } else {
                           ChatHandler::Instance().SendFriendRequest({user.id, user.name, ""},
                                                                     std::string(GREETING));
                       }
                       InstanceFriendItem(user);
                       RefreshNotice();
                       EventManager::TriggerEvent(EventName::AddFriendSuccessEvent, user);
                   }));
}

// Unlike OnAddFriendEvent, this starts from a request row, so it always answers with AcceptFriend.
// On failure the message is shown and the request stays listed.
void UIFriendManager::OnAcceptFriendEvent(const ChatUserData& user) {
    ChatHandler::Instance().AddFriend(
        user, BoundTo(*this, [this, user](bool success, const std::string& text) {
            if (!success) {
                DialogConfirm::Instance().Show(text);
                return;
            }
            EventManager::TriggerEvent(EventName::AcceptFriendRequestSucessEvent, user);
            ChatHandler::Instance().AcceptFriend(user);
            RemoveFriendRequest(user);
            InstanceFriendItem(user);
            RefreshNotice();
        }));
}

void UIFriendManager::OnDenyFriendEvent(const ChatUserData& user) {
    ChatHandler::Instance().DenyFriendRequest(user);
    RemoveFriendRequest(user);
}

void UIFriendManager::RemoveFriendRequest(const ChatUserData& user) {
    // Empty references must go first, since the search below dereferences every row it visits.
    std::erase_if(friendRequestList, [](const Ref<UIFriendRequestItem>& row) { return !row; });
    const auto found = std::ranges::find_if(
        friendRequestList,
        [&](const Ref<UIFriendRequestItem>& row) { return row->info.id == user.id; });
    if (found != friendRequestList.end()) {
        (*found)->Object().DestroyNow();
        // Erased only after its object is destroyed, since the iterator is what leads to that
        // object.
        friendRequestList.erase(found);
        --friendRequestCount;
    }
    // Raised even when no row matched, so listeners are simply told the current count again.
    EventManager::TriggerEvent(EventName::RemainFriendRequestEvent, friendRequestCount);
}

void UIFriendManager::OnUnfriendEvent(UIFriendItem& row) {
    ChatHandler::Instance().RemoveFriend(row.info);
    // Matches by address, not by user id, and drops references that have become empty along the
    // way.
    std::erase_if(friendList,
                  [&](const Ref<UIFriendItem>& each) { return !each || each.Get() == &row; });
    // OnUnfriendClick destroys the row only after raising the event, so counting now would still
    // find 1 child for the last friend; the delayed count finds 0.
    RefreshNotice();
}
