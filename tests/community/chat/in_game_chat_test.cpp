/*
 * Drives the quick chat of a match and checks what it sends, shows and locks. The fixture starts
 * the game, puts a recording battle in the scene and then adds the chat under the chat panel's
 * canvas, so each test reads sent codes and wishes from the recorder and visible state from the
 * chat. The player's side mostly goes through scripted taps, while the rival's side is played by
 * direct calls on the chat. Game time advances only as the scripts wait, so the waits are part of
 * what the tests assert.
 */
#include <sstream>

#include "battle/flow/game_manager.h"
#include "community/chat/chat_keys.h"
#include "community/chat/chat_panel_manager.h"
#include "community/chat/match/chat_mood.h"
#include "community/chat/match/in_game_chat_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "support/game_test.h"

namespace {

/// Stands in for the match's battle, keeping what the quick chat hands it.
class RecordingBattle final : public GameManager {
public:
    void OnFirstFrame() override {}
    void SendShortChat(int chatCode) override { codes.push_back(chatCode); }
    void RegisterReplay() override { replay = true; }
    void RegisterGoChat() override { goChat = true; }

    // Codes in the order they were sent, with the -1 resets among them, so a test can check order
    // as well as content.
    std::vector<int> codes;
    bool replay = false;
    bool goChat = false;
};

class InGameChatTest : public GameTest {
protected:
    void SetUp() override {
        // The 5000 gold decides the stake tests: a bet of 1000 is covered, one of 20000 is not.
        Run("set firstTutorialPass 1\nset Gold 5000\nstart\nwait 0.2");
        battle = &Scenes::Top().AddChild("battle").Add<RecordingBattle>();
        SceneObject* canvas = ChatPanelManager::Instance()->Object().Parent();
        chat = &Templates::Instantiate("InGameChat", canvas)->Require<InGameChatManager>();
        Run("wait 0.1");
    }

    // The 0.1 s after each tap counts towards the cooldown and reset times that the tests measure.
    void Tap(const std::string& name) { Run("tap " + name + "\nwait 0.1"); }
    static bool Shown(const ChatMood& mood) { return mood.Object().IsActiveSelf(); }

    RecordingBattle* battle = nullptr;
    InGameChatManager* chat = nullptr;
};

TEST_F(InGameChatTest, EmotionsCoolDownMoodsDoNotAndEachSendResetsTwoSecondsLater) {
    Tap("controlButton");
    Tap("emotion0");
    EXPECT_FALSE(chat->controlButton->interactable);
    EXPECT_FALSE(chat->controlPanel->IsActiveSelf());
    Run("wait 1");
    // The button is still cooling down and not interactable, so its handler is called directly to
    // open the panel.
    chat->OnClickControl();
    Tap("mood1");
    Run("wait 1.5");
    // About 2.7 s have passed since the emotion and 1.6 s since the mood. The emotion's reset
    // would have been due at 2 s, so its absence shows that the second send put it off.
    EXPECT_EQ(battle->codes, (std::vector<int>{1, 7}));
    Run("wait 0.6");
    // Now about 2.2 s after the mood, and a single -1 has been sent for both.
    EXPECT_EQ(battle->codes, (std::vector<int>{1, 7, -1}));
    Run("wait 3");
    EXPECT_TRUE(chat->controlButton->interactable);
}

TEST_F(InGameChatTest, BubblesShowChangesAndHonourTheSetting) {
    chat->ShowOptShortChat(2);
    EXPECT_TRUE(Shown(*chat->optChatMood));
    chat->ShowOptShortChat(-1);
    EXPECT_FALSE(Shown(*chat->optChatMood));
    chat->ShowOptShortChat(-1);
    // A repeated -1 must not keep the next code from showing.
    chat->ShowOptShortChat(6);
    EXPECT_EQ(chat->optChatMood->message->GetText(), "Good luck");
    chat->ShowMyShortChat(5);
    Tap("controlButton");
    // Home stands behind the chat here only as a backdrop, so what its open panel covers of Home
    // is no fault, nor is the rival's bubble under the panel the player chose to open; what the
    // chat lays out of its own must be clean.
    std::istringstream faults(Run("layout"));
    for (std::string fault; std::getline(faults, fault);) {
        // A hidden text is excused when it lies outside the chat or in the rival's bubble. Any
        // other fault that names InGameChat fails the test.
        const bool underOpenPanel =
            fault.starts_with("hidden text:") &&
            (fault.find("(Canvas/InGameChat") == std::string::npos ||
             fault.find("(Canvas/InGameChat/optChatMood/") != std::string::npos);
        EXPECT_TRUE(underOpenPanel || fault.find("InGameChat") == std::string::npos) << fault;
    }
    if (const char* folder = std::getenv("VEXMOOR_SHOTS")) {
        Run(fmt::format("shot {}/in_match.png", folder));
    }
    Tap("controlButton");

    Tap("controlButton");
    Tap("chatSetting");
    EXPECT_FALSE(ChatKeys::SHOW_IN_MATCH.Get());
    // With the setting off, 3 and 8 leave the bubble hidden, but 9 still shows because it tells of
    // a replay wish.
    chat->ShowOptShortChat(3);
    EXPECT_FALSE(Shown(*chat->optChatMood));
    chat->ShowOptShortChat(8);
    EXPECT_FALSE(Shown(*chat->optChatMood));
    chat->ShowOptShortChat(9);
    EXPECT_TRUE(Shown(*chat->optChatMood));
    EXPECT_EQ(chat->optChatMood->message->GetText(), "Replay registed");
}

TEST_F(InGameChatTest, BothWishesMustMeetAndOneClosesTheOther) {
    PvPGameFlowHandler::Instance().Config().bet = 1000;
    // The rival asks first, so the player's later tap is an acceptance: the first code sent is
    // REPLAY_ACCEPTED and both wishes have met.
    chat->OpponentRegisterReplay();
    EXPECT_FALSE(chat->goChatAfterMatchButton->interactable);
    EXPECT_EQ(chat->replayAfterMatchStatus->GetText(), "Accept");
    Tap("controlButton");
    Tap("replayAfterMatchButton");
    EXPECT_TRUE(battle->replay);
    EXPECT_TRUE(chat->IsReplayAfterMatch());
    EXPECT_EQ(battle->codes.front(), InGameChatManager::REPLAY_ACCEPTED);
    EXPECT_EQ(chat->replayAfterMatchStatus->GetText(), "Accepted");
}

TEST_F(InGameChatTest, AReplayNeedsTheStakeAgain) {
    // The bet exceeds the 5000 gold from SetUp, so a dialog opens and no wish reaches the battle.
    PvPGameFlowHandler::Instance().Config().bet = 20000;
    Tap("controlButton");
    Tap("replayAfterMatchButton");
    EXPECT_FALSE(battle->replay);
    EXPECT_EQ(Run("popups"), "DialogConfirm");
}

TEST_F(InGameChatTest, GoingOnInChatFirstWaitsForTheOpponent) {
    Tap("controlButton");
    Tap("goChatAfterMatchButton");
    EXPECT_TRUE(battle->goChat);
    EXPECT_EQ(chat->goChatAfterMatchStatus->GetText(), "Waiting");
    EXPECT_FALSE(chat->replayAfterMatchButton->interactable);
    EXPECT_EQ(battle->codes.front(), InGameChatManager::CHAT_REGISTERED);
    chat->OpponentRegisterGoChat("RIVALXXXXXKai");
    EXPECT_TRUE(chat->IsGoChatAfterMatch());
    EXPECT_EQ(chat->optChatSenderId, "RIVALXXXXXKai");
}

}  // namespace
