/*
 * Keeps the friend list and the list of waiting requests, both searched by user id alone, so two
 * records with one id count as one person. Adding and removing take the same path: tell the chat
 * client if there is one, drop the user's waiting request, change the list, then write the whole
 * list to the profile. Accepting or denying a request only clears it from the waiting list, which
 * is not part of what is saved here.
 */
#include <algorithm>

#include "community/chat/chat_handler.h"
#include "core/profile/standing.h"

namespace {

auto FindUser(std::vector<ChatUserData>& users, const ChatUserData& user) {
    return std::ranges::find(users, user.id, &ChatUserData::id);
}

bool HoldsUser(const std::vector<ChatUserData>& users, const ChatUserData& user) {
    return std::ranges::find(users, user.id, &ChatUserData::id) != users.end();
}

}  // namespace

void ChatHandler::AddFriend(const ChatUserData& user, AddFriendCallback callback) {
    std::vector<ChatUserData>& friends = mFriendListData.friendsList;
    // More than the cap, not the cap itself: a list of 50 takes a 51st.
    if (static_cast<int>(friends.size()) > MAX_FRIEND_PERMISION) {
        if (callback) {
            callback(false, "Reach max friend");
        }
        return;
    }
    // An existing friend is not added twice. The stored record is replaced only when the new one
    // carries an fbId, and the callback is not called on this path.
    if (IsFriend(user)) {
        if (!user.fbId.empty()) {
            UpdateFriendData(user);
        }
        return;
    }
    // Runs before the list changes, so IsFriend still answers false inside the callback.
    if (callback) {
        callback(true, "");
    }
    if (chatClient) {
        chatClient->AddFriends({user.id});
    }
    RemoveWaiting(user);
    friends.push_back(user);
    SaveFriendList();
}

void ChatHandler::RemoveFriend(const ChatUserData& user) {
    std::vector<ChatUserData>& friends = mFriendListData.friendsList;
    const auto found = FindUser(friends, user);
    if (found == friends.end()) {
        return;
    }
    if (chatClient) {
        chatClient->RemoveFriends({user.id});
    }
    RemoveWaiting(user);
    // The iterator is still valid here because RemoveWaiting touches only the other list.
    friends.erase(found);
    SaveFriendList();
}

void ChatHandler::AcceptFriend(const ChatUserData& user) {
    RemoveWaiting(user);
}

void ChatHandler::DenyFriendRequest(const ChatUserData& user) {
    RemoveWaiting(user);
}

void ChatHandler::UpdateFriendData(const ChatUserData& user) {
    const auto found = FindUser(mFriendListData.friendsList, user);
    if (found != mFriendListData.friendsList.end()) {
        *found = user;
        SaveFriendList();
    }
}

bool ChatHandler::IsFriend(const ChatUserData& user) const {
    return HoldsUser(mFriendListData.friendsList, user);
}

bool ChatHandler::IsWaitingRequestAccept(const ChatUserData& user) const {
    return HoldsUser(waitingRequestList, user);
}

// Someone who is not on the list reads as 0, so use IsFriend to ask about membership.
int ChatHandler::GetFriendStatus(const ChatUserData& user) const {
    const auto& friends = mFriendListData.friendsList;
    const auto found = std::ranges::find(friends, user.id, &ChatUserData::id);
    return found == friends.end() ? 0 : found->status;
}

void ChatHandler::SetPlayingStatus() {
    if (chatClient) {
        chatClient->SetOnlineStatus(PLAYING);
    }
}

void ChatHandler::RemoveWaiting(const ChatUserData& user) {
    const auto found = FindUser(waitingRequestList, user);
    if (found != waitingRequestList.end()) {
        waitingRequestList.erase(found);
    }
}

void ChatHandler::SaveFriendList() const {
    Identity::FRIENDS.Set(mFriendListData.ToJson());
}
