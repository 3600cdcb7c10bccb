// A challenge row: another player's challenge, with its stake and a join button, or the player's
// own. Joining or calling off the challenge anywhere in the channel closes every row of it.
#pragma once

#include "community/chat/pwm_data.h"
#include "community/chat/ui_chat_rows.h"

class ImageChange;

class UIPlayWithMeItem final : public UIMessageBase {
public:
    static constexpr int CP_RANGE = 100000;
    static constexpr int MIN_LEVEL = 5;

    PWMData data;
    ChannelData channelInfo;
    Ref<SceneObject> FullInfoGroup;
    Ref<SceneObject> pwmRaiseEvent;
    /// The player's own card's words: waiting, then over once taken up or called off.
    Ref<Text> raiseWords;
    Ref<Button> pwmButton;
    Ref<Text> level;
    Ref<Text> cp;
    Ref<Text> bet;
    Ref<ImageChange> betIcon;
    Ref<SceneObject> betLayoutGroup;
    bool isWaitingForOpt = true;

    void SetAdapter(const ChatUserData& user, const PWMData& challenge, const ChannelData& channel,
                    bool isOptMessage, bool isPrivate);
    void OnClickJointPWM();
    void DisablePWM();
    void SendJointPWM();

    /// Whether the player may take up or raise a challenge of this stake; shows why not.
    static bool CheckLevel();
    static bool CheckWallet(int stake, BetType betType);

    void OnCreate() override;
};
