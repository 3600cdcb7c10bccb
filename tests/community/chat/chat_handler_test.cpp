/*
 * Feeds the chat handler the callbacks a chat service would make and checks what comes out through
 * its delegates, its friend list and the stored keys. The fixture plays the service: it sets a
 * known chat id, calls Connect and then OnConnected by hand, and tests pass in raw sender, channel
 * and message strings. These strings rest on ids of ten characters followed by a name, and input
 * that does not split that way is dropped before a delegate runs.
 */
#include "community/chat/chat_handler.h"
#include "community/chat/chat_keys.h"
#include "core/profile/standing.h"
#include "support/engine_test.h"

namespace {

class ChatHandlerTest : public EngineTest {
protected:
    ChatHandlerTest() {
        ChatKeys::CHAT_ID.Set("MEMEMEMEME");
        chat.Connect("Nova", "", {"World"}, true, {});
        chat.OnConnected();
    }

    static ChatUserData User(const std::string& id, const std::string& name = "Vega") {
        return {id, name, "", 0};
    }

    // Bound before the constructor body runs, so the handler already exists when the body stores
    // the chat id and connects.
    ChatHandler& chat = ChatHandler::Instance();
};

TEST_F(ChatHandlerTest, TheClientMadeOnFirstUseHasAHolderOfItsOwn) {
    EXPECT_EQ(chat.Object().name, "[ChatMananger]");
    EXPECT_EQ(ChatHandler::Existing(), &chat);
    EXPECT_EQ(&ChatHandler::Instance(), &chat);
}

TEST_F(ChatHandlerTest, CountriesShareWorldChannelsByGroup) {
    // Letter case does not matter, and a code with no group of its own, such as ES, JPN or an
    // empty one, falls to ADIDIDIDI.
    const std::pair<const char*, const char*> cases[] = {
        {"JP", "ADIDIDIDA"}, {"jp", "ADIDIDIDA"}, {"SP", "ADIDIDIDB"},  {"ML", "ADIDIDIDC"},
        {"ES", "ADIDIDIDI"}, {"", "ADIDIDIDI"},   {"JPN", "ADIDIDIDI"},
    };
    for (const auto& [country, group] : cases) {
        EXPECT_EQ(ChatHandler::WorldGroupOf(country), group) << country;
    }
    // The nine-character group and a 0 make the ten-character id, with the channel name after it.
    EXPECT_EQ(ChatHandler::DefaultChannels({"World"}, "JP")[0].ToChannelInfo(), "ADIDIDIDA0World");

    ClanMembership::CHAT_ID.Set("7XXXXXXXXX");
    const std::vector<ChannelData> both = ChatHandler::DefaultChannels({"World", "Clan"}, "JP");
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[1].ToChannelInfo(), "7XXXXXXXXXClan");
    // A stored clan id adds no clan channel unless Clan is asked for.
    EXPECT_EQ(ChatHandler::DefaultChannels({"World"}, "JP").size(), 1U);
}

TEST_F(ChatHandlerTest, TheFriendListTakesFiftyOneAndIsKept) {
    for (int i = 0; i < 50; ++i) {
        chat.AddFriend(User(fmt::format("F{:09}", i)));
    }
    std::vector<std::string> answers;
    const auto record = [&](bool ok, const std::string& text) {
        answers.push_back(fmt::format("{} {}", ok, text));
    };
    // Fifty friends are in already: this one takes the 51st place and gets true with an empty
    // text, the next is refused with a reason.
    chat.AddFriend(User("F000000050"), record);
    chat.AddFriend(User("F000000051"), record);
    EXPECT_EQ(answers, (std::vector<std::string>{"true ", "false Reach max friend"}));
    EXPECT_EQ(chat.FriendList().size(), 51U);
    EXPECT_EQ(FriendListData::Parse(Identity::FRIENDS.Get()).friendsList.size(), 51U);
    chat.RemoveFriend(User("F000000010"));

    // Already a friend, so the list stays as it is and the callback stays silent, though a place
    // is free.
    chat.AddFriend(User("F000000001"), record);

    // The same id with a new fbId updates the entry where it stands, at index 3, again without an
    // answer.
    ChatUserData renamed = User("F000000003", "Nova");
    renamed.fbId = "acct";
    chat.AddFriend(renamed, record);
    EXPECT_EQ(answers.size(), 2U);
    EXPECT_EQ(chat.FriendList()[3].fbId, "acct");
    chat.RemoveFriend(User("F000000003"));
    EXPECT_FALSE(chat.IsFriend(User("F000000003")));
    EXPECT_EQ(FriendListData::Parse(Identity::FRIENDS.Get()).friendsList.size(), 49U);
}

TEST_F(ChatHandlerTest, FriendRequestsComeOnceFromStrangersOnly) {
    std::vector<std::string> requests;
    chat.FriendRequestDelegate.Add(chat, [&](const ChatUserData& user) {
        requests.push_back(user.id + user.name + "/" + user.fbId);
    });
    const std::string request = R"({"cmd":"FriendRequest","content":"Hi","fbId":"acct"})";
    const std::string channel = "MEMEMEMEMENova:";
    chat.AddFriend(User("FRIENDXXXX"));
    // Of the four requests, those from a friend and from the player's own id are passed over, and
    // the stranger's second one is not reported again. The colon in the stranger's name does not
    // upset the split.
    chat.OnPrivateMessage("FRIENDXXXXVega", request, channel + "FRIENDXXXXVega");
    chat.OnPrivateMessage("MEMEMEMEMENova", request, channel + "MEMEMEMEMENova");
    chat.OnPrivateMessage("STRANGERXXa:b", request, channel + "STRANGERXXa:b");
    chat.OnPrivateMessage("STRANGERXXa:b", request, channel + "STRANGERXXa:b");
    EXPECT_EQ(requests, (std::vector<std::string>{"STRANGERXXa:b/acct"}));
    EXPECT_TRUE(chat.IsWaitingRequestAccept(User("STRANGERXX")));
    chat.AddFriend(User("STRANGERXX"));
    EXPECT_FALSE(chat.IsWaitingRequestAccept(User("STRANGERXX")));
}

TEST_F(ChatHandlerTest, PrivateMessagesAreAddressedByTheOtherSide) {
    std::vector<std::string> delivered;
    chat.PrivateMessagesDelegate.Add(chat, [&](const ChannelData& conversation,
                                               const ChatUserData& sender, const MessageData& msg) {
        delivered.push_back(conversation.id + "|" + conversation.channelName + "|" + sender.id +
                            "|" + msg.content);
    });
    const std::string hello = R"({"cmd":"Chat","content":"hello","fbId":null})";
    // The peer's text and the player's own echo both land in the conversation named after the
    // peer; only the sender differs.
    chat.OnPrivateMessage("OTHERXXXXXa:b", hello, "MEMEMEMEMENova:OTHERXXXXXa:b");
    chat.OnPrivateMessage("MEMEMEMEMENova", hello, "MEMEMEMEMENova:OTHERXXXXXa:b");
    // The next four are dropped: a channel without a second half, a second half too short for an
    // id, a channel whose first half is not the player, and a text that is not a message record.
    chat.OnPrivateMessage("OTHERXXXXXa", hello, "MEMEMEMEMENova");
    chat.OnPrivateMessage("OTHERXXXXXa", hello, "MEMEMEMEMENova:SHORT");
    chat.OnPrivateMessage("OTHERXXXXXa", hello, "SOMEONEXXXNova:OTHERXXXXXa");
    chat.OnPrivateMessage("OTHERXXXXXa", "not a record", "MEMEMEMEMENova:OTHERXXXXXa");
    EXPECT_EQ(delivered, (std::vector<std::string>{"OTHERXXXXX|a:b|OTHERXXXXX|hello",
                                                   "OTHERXXXXX|a:b|MEMEMEMEME|hello"}));
}

TEST_F(ChatHandlerTest, PublicReportsKeepTheGoodEntries) {
    std::vector<std::string> delivered;
    chat.PublishMessagesDelegate.Add(
        chat, [&](const ChannelData& channel, const std::vector<ChatUserData>& senders,
                  const std::vector<MessageData>& messages) {
            for (std::size_t i = 0; i < senders.size(); ++i) {
                delivered.push_back(channel.channelName + " " + senders[i].name + ": " +
                                    messages[i].content);
            }
        });
    const std::string hi = R"({"cmd":"Chat","content":"hi","fbId":null})";
    // Senders and texts are paired by position. A bad sender or a bad text takes its whole pair
    // out, so the two lists handed on still match.
    chat.OnPublicMessages("ADIDIDIDI0World", {"OTHERXXXXXVega", "short", "OTHERXXXXXVega"},
                          {hi, hi, "<b>"});
    chat.OnPublicMessages("World", {"OTHERXXXXXVega"}, {hi});
    EXPECT_EQ(delivered, (std::vector<std::string>{"World Vega: hi"}));
    chat.OnPublicMessages("ADIDIDIDI0World", {"OTHERXXXXXVega"},
                          {MessageData(MessageCmd::Chat, std::string(150, 'a')).ToMessage()});
    EXPECT_EQ(delivered.back(), "World Vega: " + std::string(100, 'a'));
}

TEST_F(ChatHandlerTest, StatusesReachFriendsHalfASecondLater) {
    chat.AddFriend(User("FRIENDXXXX"));
    std::vector<std::string> reports;
    chat.FriendStatusUpdateDelegate.Add(chat, [&](const StatusData& report) {
        reports.push_back(report.user.id + " " + report.GetReadableStatus());
    });
    chat.OnStatusUpdate("FRIENDXXXXVega", 2, false, "");
    chat.OnStatusUpdate("FRIEND", 2, false, "");
    // The status is stored at once, while the report to listeners waits, which is why none has
    // come yet.
    EXPECT_EQ(chat.GetFriendStatus(User("FRIENDXXXX")), 2);
    EXPECT_TRUE(reports.empty());
    Wait(0.6);
    EXPECT_EQ(reports, (std::vector<std::string>{"FRIENDXXXX Online"}));
}

}  // namespace
