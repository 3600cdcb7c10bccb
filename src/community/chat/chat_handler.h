// The one chat connection of the run. It is made when the player opens the chat panel and kept
// while the player moves between menus; it joins the world channel of the player's country group
// and the clan's channel, sends and receives messages, keeps the friend list and collects friend
// requests. Screens hear it through the four signals while they are switched on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "community/chat/channel_data.h"
#include "community/chat/chat_user_data.h"
#include "community/chat/message_data.h"
#include "core/singletons/singleton.h"
#include "engine/net/chat_client.h"

struct PWMData;

class ChatHandler final : public TSingleton<ChatHandler>, private ChatListener {
public:
    static constexpr int MAX_FRIEND_PERMISION = 50;
    static constexpr int ONLINE = 2;
    static constexpr int PLAYING = 6;
    static constexpr int mHistoryLengthToFetch = 30;

    using ConnectCallback = std::function<void(bool)>;
    using AddFriendCallback = std::function<void(bool, const std::string&)>;

    /// The one client: the one in the scene, or one made on a holder that outlives scene loads.
    static ChatHandler& Instance();
    /// The client when there is one, without making it.
    static ChatHandler* Existing();

    Signal<const StatusData&> FriendStatusUpdateDelegate;
    Signal<const ChatUserData&> FriendRequestDelegate;
    Signal<const ChannelData&, const std::vector<ChatUserData>&, const std::vector<MessageData>&>
        PublishMessagesDelegate;
    Signal<const ChannelData&, const ChatUserData&, const MessageData&> PrivateMessagesDelegate;
    std::function<void(const std::vector<ChannelData>&)> OnSubscribedPrivateChannel;

    /// Connects unless connected, then shows the chat panel of the screen.
    void QuickConnect(bool reloadHistory, ConnectCallback callback = {});
    void Connect(const std::string& userName, const std::string& accountId,
                 const std::vector<std::string>& defaultChannelToJoins, bool reloadHistory,
                 ConnectCallback connectSuccessCallback);
    /// A disconnect that the game asks for, which raises no prompt.
    void Disconnected();

    bool IsConnected() const { return isConnected; }
    /// Connected with the clan that the player is in now, or with none while he is in none.
    bool IsClanCurrent() const;
    const std::vector<ChatUserData>& FriendList() const { return mFriendListData.friendsList; }
    const std::vector<ChannelData>& DefaultChannelToJoint() const {
        return mChannelsToJoinOnConnect;
    }
    const std::string& facebookId() const { return accountId; }
    const ChatUserData& MyInfo() const { return myInfo; }
    const std::vector<ChatUserData>& WaitingRequests() const { return waitingRequestList; }

    void SubcribleDefautChannel();
    void UnsubscribeDefaultChannels();
    void SubscribeChannel(const ChannelData& channel,
                          std::function<void(const std::vector<ChannelData>&)> callback);
    void UnSubscribeChannel(const ChannelData& channel);
    bool IsPublicChannel(const ChannelData& channel) const;

    void SendPublishMessage(const ChannelData& channel, MessageData message);
    void SendChatMessage(const ChannelData& channel, MessageData message);
    void SendPrivateMessage(const ChannelData& channel, MessageData message);
    void SendFriendRequest(const ChannelData& channel, const std::string& message);
    void SendCancelPWM(const ChannelData& channel, bool isPublicChannel, const PWMData& data);

    void AddFriend(const ChatUserData& user, AddFriendCallback callback = {});
    void RemoveFriend(const ChatUserData& user);
    void AcceptFriend(const ChatUserData& user);
    void DenyFriendRequest(const ChatUserData& user);
    void UpdateFriendData(const ChatUserData& user);
    bool IsFriend(const ChatUserData& user) const;
    bool IsWaitingRequestAccept(const ChatUserData& user) const;
    bool IsItMe(const ChatUserData& user) const { return user.id == myInfo.id; }
    int GetFriendStatus(const ChatUserData& user) const;
    void SetPlayingStatus();

    /// The world group of a country code, such as "ADIDIDIDA" for JP.
    static std::string WorldGroupOf(std::string_view countryCode);
    /// What the default channel names stand for, from the profile and the country.
    static std::vector<ChannelData> DefaultChannels(const std::vector<std::string>& names,
                                                    std::string_view countryCode);

    // The service's reports, public so that tests can play the service.
    void OnDebug(int level, const std::string& text) override;
    void OnConnected() override;
    void OnDisconnected() override;
    void OnIdRefused() override;
    void OnPublicMessages(const std::string& channel, const std::vector<std::string>& senders,
                          const std::vector<std::string>& messages,
                          const std::vector<std::int64_t>& sentAt = {}) override;
    void OnPrivateMessage(const std::string& sender, const std::string& message,
                          const std::string& channel) override;
    void OnSubscribed(const std::vector<std::string>& channels,
                      const std::vector<bool>& results) override;
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                        const std::string& message) override;

    void OnCreate() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void SaveFriendList() const;
    void Stamp(MessageData& message) const;
    void RemoveWaiting(const ChatUserData& user);
    void AskToReconnect(std::string_view why);
    Sequence ReportStatusLater(StatusData report);

    std::unique_ptr<ChatClient> chatClient;
    FriendListData mFriendListData;
    std::vector<ChatUserData> waitingRequestList;
    std::vector<ChannelData> mChannelsToJoinOnConnect;
    ConnectCallback mConnectSuccessCallback;
    ChatUserData myInfo;
    std::string accountId;
    std::map<std::string, ChannelData> connectedPrivateChannels;
    std::string myClanName;
    std::string myClanChannel;
    bool isConnected = false;
    bool forceDisconnect = false;
    // The server said the chat id is another player's: asking to reconnect would only fail again.
    bool idRefused = false;

    static inline Ref<ChatHandler> instance;
};
