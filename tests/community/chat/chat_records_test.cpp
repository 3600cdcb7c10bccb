/*
 * Checks the chat's plain records in their text form, along with the drawn chat id, the cut for
 * public texts and the limits on sending. Text from peers or from a stored profile may be damaged,
 * so parsing is tested from both sides: a bad message, challenge or identity gives no record at
 * all, while a bad friend list reads as an empty one. A challenge travels as JSON inside a
 * message's content, so reading one takes both parsers in turn.
 */
#include "community/chat/channel_data.h"
#include "community/chat/chat_keys.h"
#include "community/chat/chat_time_validator.h"
#include "community/chat/chat_user_data.h"
#include "community/chat/message_data.h"
#include "community/chat/pwm_data.h"
#include "support/engine_test.h"

namespace {

using ChatRecordsTest = EngineTest;

TEST_F(ChatRecordsTest, MessagesAreWrittenInTheFormOthersRead) {
    EXPECT_EQ(MessageData(MessageCmd::Chat, "hi").ToMessage(),
              R"({"cmd":"Chat","content":"hi","fbId":null})");

    const PWMData challenge(10000, BetType::Gold, 12, 45678);
    // The code is drawn at construction, so the expected text takes it from the object. Level
    // comes before combat in the constructor but after it in the JSON.
    ASSERT_EQ(challenge.roomCode.size(), 5U);
    EXPECT_EQ(challenge.ToJson(), R"({"bet":10000,"betType":"Gold","combat":45678,"level":12,)"
                                  R"("roomCode":")" +
                                      challenge.roomCode + R"("})");
    MessageData raise(MessageCmd::RaisePWM, challenge.ToJson());
    raise.fbId = "acct";
    const std::optional<MessageData> read = MessageData::Parse(raise.ToMessage());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cmd, MessageCmd::RaisePWM);
    EXPECT_EQ(read->fbId, "acct");
    const std::optional<PWMData> back = PWMData::Parse(read->content);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->roomCode, challenge.roomCode);
    EXPECT_EQ(back->combat, 45678);
    EXPECT_EQ(back->level, 12);
}

TEST_F(ChatRecordsTest, RubbishFromPeersGivesNoRecord) {
    for (const char* text :
         {"", "hi", "[1]", R"({"cmd":"Shout","content":"x"})", R"({"cmd":5,"content":"x"})",
          R"({"cmd":"Chat","content":7})", R"({"cmd":"Chat","fbId":{}})", "{\"cmd\":\"Chat\""}) {
        EXPECT_FALSE(MessageData::Parse(text)) << text;
    }
    // An empty object does count: the content stays empty and the command falls back to
    // FriendRequest.
    const std::optional<MessageData> bare = MessageData::Parse("{}");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->cmd, MessageCmd::FriendRequest);
    EXPECT_EQ(bare->content, "");
}

TEST_F(ChatRecordsTest, OnlyOfferedStakesWithARoomMakeAChallenge) {
    struct Case {
        const char* json;
        bool valid;
    };
    // Gold and crystal have stakes of their own, so 4 passes for Crystal and fails for Gold. Level
    // and combat may be missing, but the room code may not, and the codes that pass have five
    // characters. The stake 4294968296 is 2^32 + 1000 and would look like 1000 if it were cut to
    // 32 bits.
    const Case cases[] = {
        {R"({"bet":4,"betType":"Crystal","combat":1,"level":5,"roomCode":"ab12C"})", true},
        {R"({"bet":1000,"betType":"Gold","roomCode":"ab12C"})", true},
        {R"({"bet":1000,"betType":"Gold","roomCode":""})", false},
        {R"({"bet":1000,"betType":"Gold","roomCode":"ab12"})", false},
        {R"({"bet":1000,"betType":"Gold","roomCode":"<b>1</b>"})", false},
        {R"({"bet":1000,"betType":"Gold"})", false},
        {R"({"bet":-1000,"betType":"Gold","roomCode":"ab12C"})", false},
        {R"({"bet":4,"betType":"Gold","roomCode":"ab12C"})", false},
        {R"({"bet":1000,"betType":"Silver","roomCode":"ab12C"})", false},
        {R"({"bet":1000.5,"betType":"Gold","roomCode":"ab12C"})", false},
        {R"({"bet":4294968296,"betType":"Gold","roomCode":"ab12C"})", false},
        // Nobody has played below level 0 or fights with less than no power.
        {R"({"bet":1000,"betType":"Gold","combat":1,"level":-5,"roomCode":"ab12C"})", false},
        {R"({"bet":1000,"betType":"Gold","combat":-2147483647,"level":5,"roomCode":"ab12C"})",
         false},
        {"not json", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PWMData::Parse(each.json).has_value(), each.valid) << each.json;
    }
    // A well-formed challenge whose code is far longer than any drawn one shows no row.
    const std::string longCode =
        R"({"bet":1000,"betType":"Gold","roomCode":")" + std::string(5000, '7') + R"("})";
    EXPECT_FALSE(PWMData::Parse(longCode)) << "a 5,000-character room code";
}

TEST_F(ChatRecordsTest, FriendListsSurviveTheProfileAndCorruptOnesReadEmpty) {
    FriendListData list;
    list.friendsList.push_back({"ABCDEabcde", "Nova", "acct7", 2});
    list.friendsList.push_back({"0123456789", "", "", 0});
    const std::string json = list.ToJson();
    EXPECT_EQ(json,
              R"({"friendsList":[{"fbId":"acct7","status":2,"id":"ABCDEabcde","name":"Nova"},)"
              R"({"fbId":null,"status":0,"id":"0123456789","name":""}]})");
    const FriendListData back = FriendListData::Parse(json);
    ASSERT_EQ(back.friendsList.size(), 2U);
    EXPECT_EQ(back.friendsList[0].fbId, "acct7");
    EXPECT_EQ(back.friendsList[0].status, 2);
    EXPECT_EQ(back.FriendListString()[0], "ABCDEabcdeNova");

    // A wrong type, a short id or a cut-off text each give an empty list rather than an error.
    for (const char* corrupt :
         {"", "{", "[]", R"({"friendsList":3})", R"({"friendsList":[{"id":"short","name":"x"}]})",
          R"({"friendsList":[{"id":"ABCDEabcde","status":"on"}]})"}) {
        EXPECT_TRUE(FriendListData::Parse(corrupt).friendsList.empty()) << corrupt;
    }
}

TEST_F(ChatRecordsTest, IdentitiesSplitIntoIdAndName) {
    const std::optional<ChatUserData> user = ChatUserData::Parse("ABCDEabcdeNova");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, "ABCDEabcde");
    EXPECT_EQ(user->name, "Nova");
    EXPECT_EQ(ChatUserData::Parse("ABCDEabcde")->name, "");
    // Nine characters are too few for an id, and a colon within the first ten is refused, being
    // the sign that parts the two halves of a private channel.
    EXPECT_FALSE(ChatUserData::Parse("ABCDEabcd"));
    EXPECT_FALSE(ChatUserData::Parse("ABCDE:bcdeNova"));

    const ChannelData world = *ChannelData::Parse("ADIDIDIDA0World");
    EXPECT_EQ(world.id, "ADIDIDIDA0");
    EXPECT_EQ(world.ToChannelInfo(), "ADIDIDIDA0World");
    EXPECT_FALSE(ChannelData::Parse("World"));

    StatusData report;
    for (const auto& [code, text] : std::vector<std::pair<int, std::string>>{
             {0, "Offline"}, {2, "Online"}, {6, "Playing"}, {7, "Offline"}, {-1, "Offline"}}) {
        report.status = code;
        EXPECT_EQ(report.GetReadableStatus(), text);
    }
}

TEST_F(ChatRecordsTest, TheChatIdIsDrawnOnceAndKept) {
    const ChatUserData first = ChatUserData::Create("Nova");
    EXPECT_TRUE(IsChatId(first.id));
    EXPECT_EQ(ChatKeys::CHAT_ID.Get(), first.id);
    // The second call finds the stored id and takes only the new name.
    const ChatUserData renamed = ChatUserData::Create("Vega");
    EXPECT_EQ(renamed.id, first.id);
    EXPECT_EQ(renamed.SenderID(), first.id + "Vega");
}

TEST_F(ChatRecordsTest, PublicTextsAreCutByCharacters) {
    EXPECT_EQ(CutForPublicChannel(std::string(100, 'a')), std::string(100, 'a'));
    EXPECT_EQ(CutForPublicChannel(std::string(150, 'a')), std::string(100, 'a'));
    // Each of the 101 letters takes two bytes in UTF-8. Cutting at 100 characters leaves 200
    // bytes, while a cut at 100 bytes would leave only 50 letters.
    std::string cyrillic;
    for (int i = 0; i < 101; ++i) {
        cyrillic += "ж";
    }
    EXPECT_EQ(CutForPublicChannel(cyrillic), cyrillic.substr(0, 200));
}

TEST_F(ChatRecordsTest, SendingIsLimitedByWindowsAndSpacing) {
    ChatTimeValidator spacing;
    EXPECT_TRUE(spacing.IsCanSendNextMsg(100));
    // Five seconds must lie between two texts, so at 103 there are 2 to wait. The refused try does
    // not push the time back: 105 is accepted.
    EXPECT_FALSE(spacing.IsCanSendNextMsg(103));
    EXPECT_EQ(spacing.WaitingTimeForNextMsg(), 2);
    EXPECT_TRUE(spacing.IsCanSendNextMsg(105));

    ChatTimeValidator minute;
    // Six texts go out from 100 to 125. The seventh, at 130, has to wait until the first is a
    // minute old: 160 - 130 = 30 seconds.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(minute.IsCanSendNextMsg(100.0f + 5 * i)) << i;
    }
    EXPECT_FALSE(minute.IsCanSendNextMsg(130));
    EXPECT_EQ(minute.WaitingTimeForNextMsg(), 30);
    EXPECT_TRUE(minute.IsCanSendNextMsg(160));

    ChatTimeValidator tenMinutes;
    float now = 700;
    int sent = 0;
    while (tenMinutes.IsCanSendNextMsg(now)) {
        ++sent;
        // Twelve seconds apart stays clear of the other two limits. The 21 texts go out from 700
        // to 940, and the one at 952 has to wait until 1300, 348 seconds later.
        now += 12;
    }
    EXPECT_EQ(sent, 21);
    EXPECT_EQ(tenMinutes.WaitingTimeForNextMsg(), static_cast<int>(600 - (now - 700)));
}

}  // namespace
