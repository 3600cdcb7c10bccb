// The quick chat of a match: five emotions and three mood messages to send without typing, and
// the wishes to play again or to go on talking in chat once the match is over. Everything travels
// as a code in the player's match record; a bubble on each side shows the latest code.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/component.h"

class Button;
class ChatMood;
class Text;
class Toggle;

enum class RegisterStatus { None, Registed, Waiting, OK };

class InGameChatManager final : public Component {
public:
    static constexpr int EMOTION_BUTTONS = 5;
    static constexpr int MOOD_BUTTONS = 3;
    static constexpr int REPLAY_REGISTERED = EMOTION_BUTTONS + MOOD_BUTTONS + 1;
    static constexpr int REPLAY_ACCEPTED = REPLAY_REGISTERED + 1;
    static constexpr int CHAT_REGISTERED = REPLAY_REGISTERED + 2;
    static constexpr int CHAT_ACCEPTED = REPLAY_REGISTERED + 3;
    static constexpr float RESET_SECONDS = 2;
    static constexpr float COOLDOWN_SECONDS = 6;
    static constexpr float AUTO_HIDE_SECONDS = 3;

    /// Absent outside a match.
    static Ref<InGameChatManager> Instance() { return instance; }

    Ref<SceneObject> controlPanel;
    Ref<Button> controlButton;
    std::array<Ref<Button>, EMOTION_BUTTONS> emotionButtons;
    std::array<Ref<Button>, MOOD_BUTTONS> moodMsgButtons;
    Ref<Button> replayAfterMatchButton;
    Ref<Button> goChatAfterMatchButton;
    Ref<Text> replayAfterMatchStatus;
    Ref<Text> goChatAfterMatchStatus;
    Ref<SceneObject> panelNoti;
    Ref<SceneObject> replayNoti;
    Ref<SceneObject> goChatNoti;
    Ref<ChatMood> myChatMood;
    Ref<ChatMood> optChatMood;
    Ref<Toggle> chatSetting;

    bool isRegisterReplay = false;
    bool isRegisterGoChat = false;
    bool isOptRegisterReplay = false;
    bool isOptRegisterGoChat = false;
    bool isHiding = true;
    int myCurrentChatCode = -1;
    /// This scene's match has started, so a match that ended is this one.
    bool sawMatchRunning = false;
    int optCurrentChatCode = -1;
    std::string optChatSenderId;

    void ShowMyShortChat(int chatCode);
    void ShowOptShortChat(int chatCode);
    void OpponentRegisterReplay();
    void OpponentRegisterGoChat(const std::string& senderId);
    bool IsReplayAfterMatch() const { return isRegisterReplay && isOptRegisterReplay; }
    bool IsGoChatAfterMatch() const { return isRegisterGoChat && isOptRegisterGoChat; }
    void HideControlButton();
    void OnClickControl();

    static RegisterStatus GetRegisterStatus(bool isMyRegisterStatus, bool isOptRegisterStatus);

    void OnCreate() override;
    void OnFirstFrame() override;
    /// Shows what the match records say, which carry both players' codes and wishes.
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnChatSettingChange(bool value);
    void OnEmotionClick(int index);
    void OnMoodMsgClick(int index);
    void SendMessageWithCode(int chatCode);
    void StartCoolDown();
    void OnCoolDownFinish();
    void ResetState();
    void HideControlPanel();
    void OnClickReplayAfterMatch();
    void CheckGoldOrCrystal(const std::function<void(bool)>& resultCallback);
    void UpdateReplayStatus();
    void OnClickGoChatAfterMatch();
    void UpdateGoChatStatus();
    static void UpgradeButtonStatus(Button& button, RegisterStatus status);
    static bool IsArena();

    static inline Ref<InGameChatManager> instance;
};
