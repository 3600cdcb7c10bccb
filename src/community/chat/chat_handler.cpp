/*
 * Turns a wish to chat into one live ChatClient, and the client's reports into signals for the
 * screens. QuickConnect checks the network and gathers the profile's data; Connect stores
 * identity, channels and callback, then replaces the client. The outcome arrives later as
 * OnConnected or OnDisconnected, which use `isConnected`, `forceDisconnect` and `idRefused` to
 * tell a wanted end, a refusal and a failure apart. Messages, senders and channel names arrive as
 * text, and what cannot be parsed is dropped without stopping the rest.
 */
#include "community/chat/chat_handler.h"

#include <algorithm>
#include <array>
#include <span>

#include "community/chat/chat_keys.h"
#include "community/chat/chat_panel_manager.h"
#include "core/debug/trel_debug.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/online_identity.h"
#include "core/profile/standing.h"
#include "core/scenes/wait_scene.h"
#include "core/state/game_state.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/utf8.h"
#include "social/flags/flag_manager.h"
#include "social/pictures/fb_avatar_downloader.h"

namespace {

constexpr std::string_view APP_VERSION = "1.0";
constexpr std::string_view DEFAULT_APP_ID = "vexmoor";
constexpr float KEEP_ALIVE_SECONDS = 10;
constexpr float STATUS_REPORT_DELAY_SECONDS = 0.5f;
constexpr int DEBUG_ERROR = 1;
constexpr int DEBUG_WARNING = 2;

// Taken as they stand, "SP" and "ML" included: players who share a list share a channel.
constexpr std::string_view GROUP_A[] = {"AU", "AT", "CA", "DK", "FR", "DE", "JP",
                                        "NZ", "NO", "SE", "CH", "GB", "US"};
constexpr std::string_view GROUP_B[] = {"BE", "FI", "HK", "IS", "IE", "IT", "KR", "KW",
                                        "LU", "MO", "NL", "PL", "PT", "QA", "RU", "SA",
                                        "SG", "ZA", "SP", "TW", "UA", "AE"};
constexpr std::string_view GROUP_C[] = {"BS", "BH", "BR", "CL", "CY", "CZ", "EE", "GH", "GR", "HU",
                                        "IN", "ID", "IL", "KE", "LT", "MT", "MX", "ML", "NA", "NP",
                                        "OM", "PH", "PR", "RO", "SI", "TH", "TR", "VN"};

// Only views of the id and the country list, so both must be constants that last for the whole
// run.
struct WorldGroup {
    std::string_view id;
    std::span<const std::string_view> countries;
};

constexpr std::array<WorldGroup, 3> WORLD_GROUPS = {{
    {"ADIDIDIDA", GROUP_A},
    {"ADIDIDIDB", GROUP_B},
    {"ADIDIDIDC", GROUP_C},
}};
constexpr std::string_view FALLBACK_WORLD_GROUP = "ADIDIDIDI";

std::string ServiceUrl() {
    return Config::GetString("services.url");
}

std::string AppId() {
    const std::string configured = Config::GetString("services.chatAppId");
    return configured.empty() ? std::string(DEFAULT_APP_ID) : configured;
}

/// The other user's identity in a conversation's name, which is the receiver's identity, ":" and
/// the sender's. Only the player's own identity is stripped, since a name may hold ":" itself.
std::optional<std::string> OtherSideOf(std::string_view channelName, const ChatUserData& me) {
    const std::string ownPrefix = me.SenderID() + ":";
    if (!channelName.starts_with(ownPrefix)) {
        return std::nullopt;
    }
    // For the identity "a:b" the name "a:b:c" gives "c", where a cut at the first colon would give
    // "b:c". A name that starts with someone else's identity gives nothing.
    return std::string(channelName.substr(ownPrefix.size()));
}

/// The holder that a client made on first use lives on.
constexpr std::string_view HOLDER_NAME = "[ChatMananger]";

}  // namespace

ChatHandler& ChatHandler::Instance() {
    if (ChatHandler* existing = Existing()) {
        return *existing;
    }
    SceneObject& holder = SceneObject::Create(HOLDER_NAME);
    holder.KeepAcrossScenes();
    return holder.Add<ChatHandler>();
}

ChatHandler* ChatHandler::Existing() {
    // The search runs only while the reference is empty, and it includes switched-off objects so
    // that Instance does not make a second client beside one of those. The result may still be
    // null.
    if (!instance) {
        instance = Scenes::FindFirst<ChatHandler>(Search::IncludeInactive);
    }
    return instance.Get();
}

void ChatHandler::OnCreate() {
    instance = *this;
}

std::string ChatHandler::WorldGroupOf(std::string_view countryCode) {
    // The lists are in capitals, so "de" has to become "DE" to match. An empty or unlisted code
    // falls through to the fallback group.
    const std::string code = Utf8::ToUpper(countryCode);
    for (const WorldGroup& group : WORLD_GROUPS) {
        if (std::ranges::find(group.countries, code) != group.countries.end()) {
            return std::string(group.id);
        }
    }
    return std::string(FALLBACK_WORLD_GROUP);
}

// Only the number of names counts, not their text: none gives no channel, one gives the world
// channel, and two or more add the clan's if the profile holds its id. {"World"} with "FR" gives
// the single id "ADIDIDIDA0".
std::vector<ChannelData> ChatHandler::DefaultChannels(const std::vector<std::string>& names,
                                                      std::string_view countryCode) {
    std::vector<ChannelData> channels;
    if (names.empty()) {
        return channels;
    }
    channels.push_back({WorldGroupOf(countryCode) + "0", "World", ""});
    const std::string clanId = ClanMembership::CHAT_ID.Get();
    if (names.size() > 1 && !clanId.empty()) {
        channels.push_back({clanId, "Clan", ""});
    }
    return channels;
}

void ChatHandler::QuickConnect(bool reloadHistory, ConnectCallback callback) {
    // Remembered so that IsClanCurrent can later compare them with the profile and notice a change
    // of clan.
    myClanName = ClanMembership::NAME.Get();
    myClanChannel = ClanMembership::CHAT_ID.Get();
    if (!Device::IsReachable()) {
        DialogConfirm::Instance().Show(Tr("msg_check_internet"));
        if (callback) {
            callback(false);
        }
        return;
    }
    // An absent name is empty here, though a match record calls the same player "NoName".
    const std::string userName = Identity::NAME.GetOr("");
    // Shown before Connect, because Connect may call back before it returns, and the callback is
    // what hides it in that case.
    WaitScene::Instance().ShowLoading();
    std::vector<std::string> names = {"World"};
    if (!myClanName.empty()) {
        names.emplace_back("Clan");
    }
    Connect(userName, GAMESTATE::user_id, names, reloadHistory,
            [callback = std::move(callback)](bool success) {
                WaitScene::Instance().HideLoading();
                // A failure goes no further here; the prompt for it comes from OnDisconnected.
                if (!success) {
                    return;
                }
                if (callback) {
                    callback(true);
                }
                if (const Ref<ChatPanelManager> panel = ChatPanelManager::Instance()) {
                    panel->Show();
                }
            });
}

bool ChatHandler::IsClanCurrent() const {
    // Both must match, so a move to another clan of the same name still counts as a change.
    return myClanName == ClanMembership::NAME.Get() &&
           myClanChannel == ClanMembership::CHAT_ID.Get();
}

void ChatHandler::Connect(const std::string& userName, const std::string& account,
                          const std::vector<std::string>& defaultChannelToJoins, bool reloadHistory,
                          ConnectCallback connectSuccessCallback) {
    // With a live connection the callback runs at once and the name, account and channels passed
    // in are ignored. `reloadHistory` forces a new client instead.
    if (isConnected && !reloadHistory) {
        if (connectSuccessCallback) {
            connectSuccessCallback(true);
        }
        return;
    }
    // Set before the client is made, since the service is given the id from `myInfo` and a report
    // may need the channels and the callback.
    myInfo = ChatUserData::Create(userName);
    accountId = account;
    mChannelsToJoinOnConnect =
        DefaultChannels(defaultChannelToJoins, FlagManager::Instance().GetMyContryCode());
    mConnectSuccessCallback = std::move(connectSuccessCallback);
    isConnected = false;
    // The client that was asked to go is replaced before it could say so.
    forceDisconnect = false;
    // The timer services whatever `chatClient` points to, so it is stopped before the swap.
    // OnConnected starts it again.
    CancelScheduled("keepAlive");
    // The cast has to be made here: ChatListener is a private base, and make_unique could not
    // convert to it from outside the class. The assignment destroys the previous client.
    chatClient = std::make_unique<ChatClient>(static_cast<ChatListener&>(*this));
    // The secret is made only once there is a service to prove the id to.
    const std::string url = ServiceUrl();
    chatClient->Connect(url, AppId(), APP_VERSION, myInfo.SenderID(),
                        url.empty() ? std::string() : OnlineIdentity::Proof());
}

void ChatHandler::Disconnected() {
    if (!chatClient || !isConnected) {
        return;
    }
    // Set before the request, so that OnDisconnected finds it however soon the report comes, and
    // stays silent.
    forceDisconnect = true;
    if (FBAvatarDownloader* pictures = FBAvatarDownloader::Existing()) {
        pictures->FlushCache();
    }
    chatClient->Disconnect();
}

void ChatHandler::OnConnected() {
    WaitScene::Instance().HideLoading();
    // Cancelled first so that a repeated report does not leave two timers running.
    CancelScheduled("keepAlive");
    isConnected = true;
    // Read afresh from the profile on each connection, so statuses noted during the last one are
    // replaced.
    mFriendListData = FriendListData::Parse(Identity::FRIENDS.Get());
    if (chatClient) {
        for (const ChatUserData& friendUser : mFriendListData.friendsList) {
            chatClient->AddFriends({friendUser.id});
        }
        chatClient->SetOnlineStatus(ONLINE);
    }
    // Called after the friends and the online status have been handed over, so the callback can
    // count on both `isConnected` and the friend list.
    if (mConnectSuccessCallback) {
        mConnectSuccessCallback(true);
    }
    ScheduleRepeating("keepAlive", 0, KEEP_ALIVE_SECONDS, [this] {
        if (chatClient) {
            chatClient->Service();
        }
    });
}

void ChatHandler::OnDisconnected() {
    CancelScheduled("keepAlive");
    // A client that never connected reports so in the same way as one that lost its connection.
    const bool wasConnected = std::exchange(isConnected, false);
    WaitScene::Instance().HideLoading();
    // Reads and clears the flag in one step, so a wanted disconnect silences one report only and a
    // later loss prompts again.
    if (std::exchange(forceDisconnect, false)) {
        return;
    }
    if (!wasConnected) {
        // Taken out of the member before the call: it runs once, and a new Connect made from
        // inside it can store its own callback without losing it.
        if (ConnectCallback failed = std::exchange(mConnectSuccessCallback, nullptr)) {
            failed(false);
        }
    }
    // Comes before the reconnect prompt and returns, so a refused id gets its own message and no
    // offer to try again.
    if (std::exchange(idRefused, false)) {
        DialogConfirm::Instance().Show(Tr("text_online_id_refused"));
        return;
    }
    if (ItemManager::isHome || ItemManager::isChatScene) {
        AskToReconnect(wasConnected ? "text_disconnect_chat_msg" : "text_unreachable_chat_msg");
    }
}

void ChatHandler::OnIdRefused() {
    idRefused = true;
}

void ChatHandler::AskToReconnect(std::string_view why) {
    // Confirming passes true, so a new client is made in any case; declining closes the chat panel
    // if the screen has one.
    DialogConfirm::Instance().Show(Tr(why), BoundTo(*this, [this] { QuickConnect(true); }), [] {
        if (const Ref<ChatPanelManager> panel = ChatPanelManager::Instance()) {
            panel->OnHideClick();
        }
    });
}

void ChatHandler::OnDebug(int level, const std::string& text) {
    if (level == DEBUG_WARNING) {
        Log::Warn("chat: {}", text);
    } else if (level == DEBUG_ERROR) {
        Log::Error("chat: {}", text);
    }
}

void ChatHandler::OnPublicMessages(const std::string& channelName,
                                   const std::vector<std::string>& senders,
                                   const std::vector<std::string>& messages,
                                   const std::vector<std::int64_t>& sentAt) {
    // Without a listener the messages are not even parsed, and they are not kept for later.
    if (PublishMessagesDelegate.IsEmpty()) {
        return;
    }
    const std::optional<ChannelData> channel = ChannelData::Parse(channelName);
    if (!channel) {
        Log::Warn("chat: a report for the channel \"{}\" was dropped", channelName);
        return;
    }
    std::vector<ChatUserData> users;
    std::vector<MessageData> records;
    // The lists are matched by index, so the shorter one sets the limit: 3 senders with 2 messages
    // give 2 pairs.
    const std::size_t count = std::min(senders.size(), messages.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<ChatUserData> user = ChatUserData::Parse(senders[i]);
        std::optional<MessageData> record = MessageData::Parse(messages[i]);
        if (!user || !record) {
            Log::Warn("chat: a message in {} was dropped", channelName);
            // Skips this pair only. Users and records are added together below, so they keep
            // matching indices even after a drop.
            continue;
        }
        // A sender that does not cut its public texts is cut here.
        if (record->cmd == MessageCmd::Chat) {
            record->content = CutForPublicChannel(record->content);
        }
        // The account comes with the message, so it is copied from the record to the sender.
        user->fbId = record->fbId;
        // A message from the history shows when it was said, not when it was read.
        if (i < sentAt.size()) {
            // The times may be fewer than the messages, or absent as in the default argument; then
            // the record keeps the time it already had.
            record->sentAt = sentAt[i];
        }
        users.push_back(std::move(*user));
        records.push_back(std::move(*record));
    }
    if (!users.empty()) {
        PublishMessagesDelegate.Raise(*channel, users, records);
    }
}

void ChatHandler::OnPrivateMessage(const std::string& sender, const std::string& message,
                                   const std::string& channelName) {
    TrelDebug::LogMessage("channelName: " + channelName);
    const std::optional<std::string> otherSide = OtherSideOf(channelName, myInfo);
    std::optional<ChannelData> conversation;
    if (otherSide) {
        TrelDebug::LogMessage("realChannelName: " + *otherSide);
        conversation = ChannelData::Parse(*otherSide);
    }
    std::optional<ChatUserData> user = ChatUserData::Parse(sender);
    std::optional<MessageData> record = MessageData::Parse(message);
    if (!conversation || !user || !record) {
        Log::Warn("chat: a private message in \"{}\" was dropped", channelName);
        return;
    }
    // Handled before the check for listeners, so a request joins the waiting list even while no
    // chat screen is open.
    if (record->cmd == MessageCmd::FriendRequest) {
        // A request from a friend, from the player or from someone already waiting is ignored,
        // which keeps the waiting list free of duplicates.
        if (IsFriend(*user) || IsItMe(*user) || IsWaitingRequestAccept(*user)) {
            return;
        }
        user->fbId = record->fbId;
        waitingRequestList.push_back(*user);
        FriendRequestDelegate.Raise(*user);
        return;
    }
    if (PrivateMessagesDelegate.IsEmpty()) {
        return;
    }
    conversation->fbId = record->fbId;
    user->fbId = record->fbId;
    PrivateMessagesDelegate.Raise(*conversation, *user, *record);
}

void ChatHandler::OnSubscribed(const std::vector<std::string>& channels,
                               const std::vector<bool>& /*results*/) {
    if (!OnSubscribedPrivateChannel) {
        return;
    }
    // Holds only the names that could be parsed, so it may be shorter than `channels` or empty,
    // and its indices need not match. The callback is called either way.
    std::vector<ChannelData> parsed;
    for (const std::string& name : channels) {
        if (std::optional<ChannelData> channel = ChannelData::Parse(name)) {
            parsed.push_back(std::move(*channel));
        }
    }
    OnSubscribedPrivateChannel(parsed);
}

void ChatHandler::OnStatusUpdate(const std::string& userName, int status, bool gotMessage,
                                 const std::string& message) {
    const std::optional<ChatUserData> user = ChatUserData::Parse(userName);
    if (!user) {
        Log::Warn("chat: a status of \"{}\" was dropped", userName);
        return;
    }
    const auto friendUser =
        std::ranges::find(mFriendListData.friendsList, user->id, &ChatUserData::id);
    // The friend's entry changes at once, while listeners hear of it half a second later. Someone
    // who is not a friend has no entry to change but is still reported.
    if (friendUser != mFriendListData.friendsList.end()) {
        friendUser->status = status;
    }
    Start(ReportStatusLater(StatusData{*user, status, gotMessage, message}));
}

// The report is taken by value because the coroutine keeps its own copy across the wait, when a
// reference to the caller's data could already dangle.
Sequence ChatHandler::ReportStatusLater(StatusData report) {
    co_await Seconds(STATUS_REPORT_DELAY_SECONDS);
    FriendStatusUpdateDelegate.Raise(report);
}

void ChatHandler::OnQuit() {
    if (chatClient) {
        chatClient->Disconnect();
    }
}

void ChatHandler::OnDestroy() {
    // The client holds a reference to this object as its listener, so it must not outlive it.
    chatClient.reset();
}
