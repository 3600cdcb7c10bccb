// The friend screen of the chat panel: the friends with their online status, the friend requests
// that arrived while it is on, and the handshake by which two players become friends.
#pragma once

#include <vector>

#include "community/chat/chat_user_data.h"
#include "community/chat/ui_chat_rows.h"
#include "engine/scene/component.h"

// A row for an established friend. It keeps the enable and disable behaviour of UIChatUser, which
// the request row replaces.
class UIFriendItem final : public UIChatUser {
public:
    Ref<Image> avarta;
    Ref<Text> nickNameText;
    std::string nickname;

    void SetData(const ChatUserData& user);
    void MovetToTop();
    void OnUnfriendClick();
    void OnChatClick();
    void OnPlayWithMeClick() {}
};

// A row for a waiting request; its clicks only raise events that carry the user, and the manager
// does the rest.
class UIFriendRequestItem final : public UIChatUser {
public:
    Ref<Image> avarta;
    Ref<Text> nickNameText;

    void SetData(const ChatUserData& user);
    void MovetToTop();
    void OAddFriendClick();
    void OnRemoveFriendClick();

    // These empty overrides keep the base class's enable and disable handling from running for
    // request rows.
    void OnEnable() override {}
    void OnDisable() override {}
};

class UIFriendManager final : public Component {
public:
    static constexpr std::string_view friendItemTemplate = "FriendRow";
    static constexpr std::string_view friendRequestTemplate = "FriendRequestRow";

    Ref<SceneObject> friendText;
    // The shared parent of friend rows and request rows.
    Ref<SceneObject> friendListContent;
    // Entries can become empty when a row is destroyed, so test one before using it.
    std::vector<Ref<UIFriendItem>> friendList;
    std::vector<Ref<UIFriendRequestItem>> friendRequestList;
    // Sent with RemainFriendRequestEvent; it must stay an int, because the badge ignores other
    // payload types.
    int friendRequestCount = 0;

    void InstanceAllFriendList(const std::vector<ChatUserData>& friends);
    // Null when the row could not be created.
    UIFriendItem* InstanceFriendItem(const ChatUserData& user);
    void OnFriendRequestEvent(const ChatUserData& user);
    void OnFriendStatusUpdate(const StatusData& data);
    void OnAddFriendEvent(const ChatUserData& user);
    void OnAcceptFriendEvent(const ChatUserData& user);
    void OnDenyFriendEvent(const ChatUserData& user);
    void OnUnfriendEvent(UIFriendItem& row);
    void RemoveFriendRequest(const ChatUserData& user);

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshNotice();
};
