/*
 * Runs the Home screen with its chat panel and plays the chat service itself, passing messages
 * straight to the handler and reading back the rows, popups and widgets they cause. Boot stores an
 * identity and starts the game, Connect fakes the connection and shows the panel, and Open does
 * both; the tests of a nameless or offline player start the game themselves, since Open would hide
 * those states. The waits in the scripts let the interface catch up with a message or tap before
 * it is examined.
 */
#include "community/chat/chat_handler.h"
#include "community/chat/chat_home_manager.h"
#include "community/chat/chat_keys.h"
#include "community/chat/chat_panel_manager.h"
#include "community/chat/chat_panel_scale_manager.h"
#include "community/chat/emotion_manager.h"
#include "community/chat/ui_channel_manager.h"
#include "community/chat/ui_chat_channel.h"
#include "community/chat/ui_chat_rows.h"
#include "community/chat/ui_play_with_me_item.h"
#include "community/friends/friend_notification.h"
#include "community/friends/ui_friend_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/standing.h"
#include "engine/motion/animator.h"
#include "engine/platform/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "pvp/pvp_keys.h"
#include "support/game_test.h"

namespace {

// A sender is a ten-character id with the name right behind it. This id must equal the one Boot
// stores, or the player's own messages would count as a stranger's.
constexpr const char* ME = "MEMEMEMEMENova";
constexpr const char* WORLD = "ADIDIDIDI0World";

std::string Chat(const std::string& text) {
    return MessageData(MessageCmd::Chat, text).ToMessage();
}

/// Home with its chat panel open, as if the service had answered.
class ChatPanelTest : public GameTest {
protected:
    void Open(glm::ivec2 pixels = {720, 1280}) {
        Boot(pixels);
        Run("wait 0.5");
        Connect();
    }

    // Identity and screen size are set before the start command, so the game comes up with them.
    void Boot(glm::ivec2 pixels = {720, 1280}) {
        ChatKeys::CHAT_ID.Set("MEMEMEMEME");
        Identity::NAME.Set("Nova");
        Screen::SetPixelSize(pixels);
        Run("set firstTutorialPass 1\nstart");
    }

    void Connect() {
        // No service is configured: let the client's failure pass as a disconnect that was asked
        // for, and go on as if the service had answered.
        chat.Connect("Nova", "", {"World"}, true, {});
        chat.OnConnected();
        // Marks the coming failure as asked for, so it raises no dialog; the wait then gives it
        // time to arrive before the second OnConnected.
        chat.Disconnected();
        Run("wait 0.2");
        chat.OnConnected();
        panel = ChatPanelManager::Instance();
        ASSERT_TRUE(panel);
        panel->isFirstRequest = false;
        panel->Show();
        Run("wait 0.5");
    }

    /// A picture to look at, taken only when VEXMOOR_SHOTS names a folder for it.
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("VEXMOOR_SHOTS");
        // Without a folder the answer is a wait of zero, still a valid command, so callers can
        // append it to a script either way.
        return folder ? fmt::format("shot {}/{}", folder, name) : "wait 0";
    }

    UIChannelManager& Window() { return *panel->ChannelManager; }

    // The channel names the player first and the peer second in both directions; what the player
    // sends goes to Vega.
    void Private(const std::string& sender, const std::string& text) {
        const std::string other = sender == ME ? "OTHERXXXXXVega" : sender;
        chat.OnPrivateMessage(sender, Chat(text), std::string(ME) + ":" + other);
    }

    ChatHandler& chat = ChatHandler::Instance();
    Ref<ChatPanelManager> panel;
};

TEST_F(ChatPanelTest, TextsOfOneSenderShareARowAndViewsKeepTheirLimits) {
    Open();
    // Texts in a row from one sender share a bubble, but an emotion takes a row of its own, so
    // "three" starts a new one. In the listing a bar parts the texts of a bubble.
    chat.OnPublicMessages(WORLD, {"OTHERXXXXXVega", "OTHERXXXXXVega", "OTHERXXXXXVega"},
                          {Chat("one"), Chat("<color=red>two</color>"), Chat("(:a)")});
    chat.OnPublicMessages(WORLD, {"OTHERXXXXXVega", ME}, {Chat("three"), Chat("mine")});
    EXPECT_EQ(
        Run("chat rows world"),
        "Vega: one|<color=red>two</color>\nVega: emotion chat/emotion1\nVega: three\nNova: mine");
    Run("wait 0.1\n" + Shot("world.png"));
    EXPECT_EQ(Run("layout"), "");
    Run("tap emotionButton\nwait 0.3\n" + Shot("emotions.png"));
    EXPECT_EQ(Run("layout"), "");
    Run("tap transparent\nwait 0.3");

    // Alternating senders make each text a row of its own: 4 earlier rows and 31 new ones are 35,
    // of which the newest 30 stay, from text 1 on.
    for (int i = 0; i < 31; ++i) {
        chat.OnPublicMessages(WORLD, {i % 2 ? ME : "OTHERXXXXXVega"}, {Chat(std::to_string(i))});
    }
    const std::string rows = Run("chat rows world");
    EXPECT_EQ(std::ranges::count(rows, '\n') + 1, 30);
    EXPECT_TRUE(rows.starts_with("Nova: 1\n"));
}

// A flood from one sender once grew one bubble without end, copying all of it at every text.
TEST_F(ChatPanelTest, ABubbleHoldsTenTextsSoAFloodKeepsOnlyTheNewestRows) {
    Open();
    for (int i = 0; i < 400; ++i) {
        chat.OnPublicMessages(WORLD, {"OTHERXXXXXVega"}, {Chat(std::to_string(i))});
    }
    const std::string rows = Run("chat rows world");
    // Ten texts to a row turn 400 texts into 40 rows. The newest 30 stay, which leaves out texts 0
    // to 99.
    EXPECT_EQ(std::ranges::count(rows, '\n') + 1, 30);
    EXPECT_TRUE(rows.starts_with("Vega: 100|101|")) << rows.substr(0, 40);
    EXPECT_TRUE(rows.ends_with("|399")) << rows.substr(rows.size() - 40);
}

TEST_F(ChatPanelTest, ARowShowsWhenItsMessageWasSentNotWhenItArrived) {
    Open();
    // Read at 16:55:09 on a device two hours ahead of UTC, from a history of 14:05:09 UTC.
    const DateTime sent(2030, 1, 31, 14, 5, 9, DateTimeKind::Utc);
    // The simulated present is 14:55:09 UTC, 50 minutes after sending. With two hours added, a
    // stamped row reads 04:05:09 PM, and one with a stamp of 0 or none reads the present, 04:55:09
    // PM.
    Clock::Simulate(sent.AddMinutes(50), TimeSpan::FromHours(2));
    const std::int64_t sentAt = sent.ToEpochMilliseconds() / 1000;
    chat.OnPublicMessages(
        WORLD, {"OTHERXXXXXVega", "THIRDXXXXXLyra", ME},
        {Chat("said earlier"),
         MessageData(MessageCmd::RaisePWM, PWMData(1000, BetType::Gold, 12, 45678).ToJson())
             .ToMessage(),
         Chat("unstamped")},
        {sentAt, sentAt, 0});
    chat.OnPublicMessages(WORLD, {"OTHERXXXXXVega"}, {Chat("from an older server")});
    std::vector<std::string> shown;
    for (const Ref<UIMessageBase>& row : Window().publicChannels.at(0)->Messages()) {
        shown.push_back(row->userInfo->GetText());
    }
    EXPECT_THAT(shown,
                testing::ElementsAre("04:05:09 PM", "04:05:09 PM", "04:55:09 PM", "04:55:09 PM"));
}

TEST_F(ChatPanelTest, APrivateMessageOpensAConversationWithABadge) {
    Open();
    Private("OTHERXXXXXVega", "psst");
    UIChatChannel* view = Window().Conversation("OTHERXXXXX");
    ASSERT_TRUE(view);
    // The conversation exists but stays hidden until its tab is tapped; until then the badge tells
    // of it.
    EXPECT_FALSE(view->Object().IsActiveSelf());
    const IndividualChannelInfo& info = Window().Conversations().at("OTHERXXXXX");
    EXPECT_TRUE(info.chatHead->notification->IsShown());
    EXPECT_EQ(Run("chat rows OTHERXXXXX"), "Vega: psst");
    Run("wait 0.2");
    Run("tap tab\nwait 0.3");
    EXPECT_TRUE(view->Object().IsActiveSelf());
    EXPECT_FALSE(info.chatHead->notification->IsShown());
    Run("wait 0.1\n" + Shot("private.png"));
    EXPECT_EQ(Run("layout"), "");
    // Too soon after start-up to send: the emotion is refused, and the picker has gone.
    Run("tap emotionButton\nwait 0.3\ntap emotion3\nwait 0.5\nexpect text seconds\n"
        "tap OkButton\nwait 0.5");
    EXPECT_FALSE(EmotionManager::Instance().panel->IsActiveSelf());

    // While a conversation has a head in the panel the views are 695 high; deleting the last one
    // gives them back 816.
    EXPECT_EQ(Widget::Of(*panel->chatWindow->Find("views")).Size().y, 695);
    // Both sides alternate, so 42 texts make 42 rows on top of the first, and a private view keeps
    // the last 20.
    for (int i = 0; i < 21; ++i) {
        Private(ME, std::to_string(i));
        Private("OTHERXXXXXVega", "x");
    }
    EXPECT_EQ(std::ranges::count(Run("chat rows OTHERXXXXX"), '\n') + 1, 20);

    Run("tap deleteButton\nwait 0.2");
    EXPECT_FALSE(Window().Conversation("OTHERXXXXX"));
    EXPECT_EQ(Widget::Of(*panel->chatWindow->Find("views")).Size().y, 816);
    Private("OTHERXXXXXVega", "again");
    EXPECT_EQ(Run("chat rows OTHERXXXXX"), "Vega: again");
}

TEST_F(ChatPanelTest, TheOpponentOfAMatchIsWaitingInItsConversation) {
    // Must be stored before Open. Opening the panel turns it into a conversation and empties the
    // key, so it is used once.
    PvPKeys::OPPONENT_CHAT_ID.Set("RIVALXXXXXKai");
    Open();
    ASSERT_TRUE(Window().Conversation("RIVALXXXXX"));
    EXPECT_EQ(PvPKeys::OPPONENT_CHAT_ID.Get(), "");
}

TEST_F(ChatPanelTest, OnlyTheChallengerCallsAChallengeOff) {
    Open();
    const PWMData challenge(1000, BetType::Gold, 12, 45678);
    // Both messages carry the room code drawn for this one challenge, so only the sender tells the
    // two cancels below apart.
    const std::string raise = MessageData(MessageCmd::RaisePWM, challenge.ToJson()).ToMessage();
    const std::string cancel = MessageData(MessageCmd::CancelPWM, challenge.ToJson()).ToMessage();
    chat.OnPublicMessages(WORLD, {"OTHERXXXXXVega", "OTHERXXXXXVega"},
                          {raise, MessageData(MessageCmd::RaisePWM, "{}").ToMessage()});
    Run("wait 0.1\n" + Shot("challenge.png"));
    Run("wait 0.3");
    EXPECT_EQ(Run("layout"), "");
    // Same name and room code as the challenger but another id, so the card stays open.
    chat.OnPublicMessages(WORLD, {"FORGERXXXXVega"}, {cancel});
    EXPECT_EQ(Run("chat rows world"),
              fmt::format("Vega: challenge 1000 gold {} open", challenge.roomCode));
    chat.OnPublicMessages(WORLD, {"OTHERXXXXXVega"}, {cancel});
    EXPECT_EQ(Run("chat rows world"),
              fmt::format("Vega: challenge 1000 gold {} closed", challenge.roomCode));
}

TEST_F(ChatPanelTest, TheChallengersOwnCardSaysItIsOverOnceTaken) {
    Open();
    const PWMData challenge(3000, BetType::Gold, 12, 45678);
    chat.OnPublicMessages(WORLD, {ME},
                          {MessageData(MessageCmd::RaisePWM, challenge.ToJson()).ToMessage()});
    Run("wait 0.3\nexpect text \"Waiting for an opponent\"");
    // The join repeats the challenge's record, room code included, under another sender, and
    // closes the player's own card.
    chat.OnPublicMessages(WORLD, {"OTHERXXXXXVega"},
                          {MessageData(MessageCmd::JointPWM, challenge.ToJson()).ToMessage()});
    Run("wait 0.1\nexpect text \"Your challenge is over.\"\nwait 0.1\n" + Shot("own_over.png"));
    EXPECT_EQ(Run("chat rows world"),
              fmt::format("Nova: challenge 3000 gold {} closed", challenge.roomCode));
}

TEST_F(ChatPanelTest, WithoutAClanTheClanViewTakesNoWords) {
    Open();
    // Index 0 is the world view and index 1 the clan view. No clan id has been stored, so the
    // notice shows and the field takes no input.
    UIChatChannel& clan = *Window().publicChannels[1];
    EXPECT_TRUE(clan.clanMsg->IsActiveSelf());
    EXPECT_FALSE(clan.InputFieldChat->interactable);
    // Its way to the clans shows, before a tap, the level that opens them.
    const SceneObject* tag = clan.goClanButton->Object().Find("opens");
    ASSERT_TRUE(tag);
    EXPECT_TRUE(tag->IsActiveSelf());
}

TEST_F(ChatPanelTest, OnlyALossThatNobodyAskedForOffersToReconnect) {
    Open();
    // The mark covers a single loss: the first OnDisconnected uses it up in silence, and the
    // second one brings the dialog.
    chat.Disconnected();
    chat.OnDisconnected();
    Run("wait 0.5");
    EXPECT_EQ(Run("popups"), "");
    chat.OnDisconnected();
    Run("wait 0.5");
    EXPECT_EQ(Run("popups"), "DialogConfirm");
    Run("tap NoButton\nwait 0.5");
    EXPECT_FALSE(panel->isShowed);
}

TEST_F(ChatPanelTest, ANamelessPlayerIsAskedForANameFirst) {
    Run("set firstTutorialPass 1\nstart\nwait 0.5\ntap showButton\nwait 0.5");
    EXPECT_EQ(Run("popups"), "UIInputName");
}

TEST_F(ChatPanelTest, OfflineTheChatSaysSoAndStaysShut) {
    // A name is stored this time, so the tap gets past the name question and meets the missing
    // connection.
    Run("set firstTutorialPass 1\nset NameUser \"Nova\"\nstart\nwait 0.5\ntap showButton\nwait "
        "0.5");
    EXPECT_EQ(Run("popups"), "DialogConfirm");
    Run("expect text \"internet\"");
    EXPECT_FALSE(ChatPanelManager::Instance()->isShowed);
    EXPECT_TRUE(ChatPanelManager::Instance()->isFirstRequest);
}

TEST_F(ChatPanelTest, TheBackKeyClosesThePanelBeforeAskingToQuit) {
    Open();
    EXPECT_TRUE(panel->isShowed);
    Run("back\nwait 0.5");
    EXPECT_FALSE(panel->isShowed);
    EXPECT_EQ(Run("popups"), "");
    Run("tap showButton\nwait 0.5");
    EXPECT_TRUE(panel->isShowed);
    // The first press closes the reopened panel, and only the second, with the panel shut, asks.
    Run("back\nwait 0.5\nback\nwait 0.5");
    EXPECT_EQ(Run("popups"), "DialogConfirm");
}

// The parameters are the screen height at a width of 1080, the height of the views with no
// conversation, and their height once one has a head.
class ChatPanelSizeTest : public ChatPanelTest,
                          public testing::WithParamInterface<std::tuple<int, float, float>> {};

TEST_P(ChatPanelSizeTest, TallScreensGiveTheViewsMoreRoom) {
    const auto [height, alone, withHead] = GetParam();
    Open({1080, height});
    Run("wait 0.3");
    EXPECT_EQ(Widget::Of(*panel->chatWindow->Find("views")).Size().y, alone);
    Private("OTHERXXXXXVega", "hi");
    Run("wait 0.1");
    EXPECT_EQ(Widget::Of(*panel->chatWindow->Find("views")).Size().y, withHead);
    Run("wait 0.5\n" + Shot(fmt::format("size{}.png", height)));
}

// The two heights sit on either side of the step: 2160 is exactly twice the width, and one pixel
// less still gets the smaller layout.
INSTANTIATE_TEST_SUITE_P(Screens, ChatPanelSizeTest,
                         testing::Values(std::tuple(2159, 816.0f, 695.0f),
                                         std::tuple(2160, 970.0f, 861.0f)));

TEST_F(ChatPanelTest, AddingSomeoneWhoAskedAcceptsWithoutAskingBack) {
    Open();
    const std::string request = MessageData(MessageCmd::FriendRequest, "Hi").ToMessage();
    chat.OnPrivateMessage("OTHERXXXXXVega", request, std::string(ME) + ":OTHERXXXXXVega");
    Run("wait 0.3\ntap btnFriendTab\nwait 0.5");
    EXPECT_EQ(panel->FriendManager->friendRequestCount, 1);
    Run("expect text \"wants to be your friend\"\nexpect text 1");
    EXPECT_EQ(Run("layout"), "");
    // A plain text is needed as well, since the add button used next belongs to a conversation's
    // head.
    Private("OTHERXXXXXVega", "add me");
    Run("wait 0.3\ntap btnChatTab\nwait 0.3\ntap tab\nwait 0.3\ntap addFriendButton\nwait 0.5");
    EXPECT_TRUE(chat.IsFriend({"OTHERXXXXX", "Vega", "", 0}));
    EXPECT_FALSE(chat.IsWaitingRequestAccept({"OTHERXXXXX", "Vega", "", 0}));
    EXPECT_EQ(panel->FriendManager->friendRequestCount, 0);
    EXPECT_FALSE(Window()
                     .Conversations()
                     .at("OTHERXXXXX")
                     .chatHead->addFriendButton->Object()
                     .IsActiveSelf());

    Run("tap btnFriendTab\nwait 0.3\ntap unfriendButton\nwait 0.5");
    EXPECT_FALSE(chat.IsFriend({"OTHERXXXXX", "Vega", "", 0}));
    EXPECT_TRUE(Window()
                    .Conversations()
                    .at("OTHERXXXXX")
                    .chatHead->addFriendButton->Object()
                    .IsActiveSelf());
    EXPECT_TRUE(panel->FriendManager->friendText->IsActiveSelf());
}

}  // namespace

TEST_F(ChatPanelTest, TheWindowsDirectEntriesReachOnlyTheViewsItHas) {
    Open();
    const ChatUserData vega{"OTHERXXXXX", "Vega", "", 0};
    Window().UpdateWorldChannel({vega}, {MessageData(MessageCmd::Chat, "straight in")});
    EXPECT_EQ(Run("chat rows world"), "Vega: straight in");
    // There is no third public view to take it.
    Window().UpdatePrivateChannel(vega, MessageData(MessageCmd::Chat, "lost"));
    EXPECT_EQ(Run("chat rows"), "world Vega: straight in");

    Window().ShowCountryChannel();
    EXPECT_EQ(Window().FrontView(), Window().publicChannels[1].Get());
    Window().ShowWorldChannel();
    EXPECT_EQ(Window().FrontView(), Window().publicChannels[0].Get());
}

TEST_F(ChatPanelTest, TheNameScreenKeepsOnlyATypedName) {
    Identity::NAME.Set("Nova");
    SceneObject& screen = SceneObject::Create("ChatHome");
    auto& field = screen.AddChild("inputFieldUsername").Add<TextInput>();
    // Kept inactive until the field is assigned, because activation is what copies the stored name
    // into it.
    screen.SetActive(false);
    auto& home = screen.Add<ChatHomeManager>();
    home.inputFieldUsername = field;
    screen.SetActive(true);
    EXPECT_EQ(field.GetText(), "Nova");
    field.SetText("");
    home.OnConnectClick();
    EXPECT_EQ(ChatKeys::CHAT_USERNAME.Get(), "");
    field.SetText("Nova Prime");
    home.OnConnectClick();
    EXPECT_EQ(ChatKeys::CHAT_USERNAME.Get(), "Nova Prime");
}

TEST_F(ChatPanelTest, ThePanelStartsOutOfSightOnEveryEntryOfItsScreen) {
    const auto staysHidden = [this](const char* when) {
        // Thirty steps of 0.02 seconds look for even a single frame in which the panel flashes up.
        // The instance is fetched anew each time, so no step relies on a panel from an earlier
        // one.
        for (int frame = 0; frame < 30; ++frame) {
            const Ref<ChatPanelManager> shown = ChatPanelManager::Instance();
            ASSERT_TRUE(shown) << when;
            EXPECT_FALSE(shown->isShowed) << when;
            EXPECT_EQ(shown->sheet->color.a, 0) << when << " frame " << frame;
            EXPECT_FALSE(shown->animator->IsIn(ChatPanelManager::SHOW_ANIMATION)) << when;
            Run("wait 0.02");
        }
    };
    Boot();
    staysHidden("at start-up");
    Connect();
    // The panel is hidden and given a second to finish before Home is entered anew, so the second
    // round watches a fresh entry rather than the end of the hiding.
    Run("tap hideButton\nwait 1\nopen Home\nwait 0");
    staysHidden("back on Home");
}
