/*
 * Runs the short chat of a match and the players' wishes for a replay or a talk afterwards. A
 * click sends a code through the GameManager, and OnFrame reads the players' records from the
 * PvPGameFlowHandler and passes new codes to the bubbles. The player's own bubble therefore also
 * follows the record, not the click. Each wish has one flag for either player, and the pair
 * decides the status text, the notice dots and whether the button can be pressed. Named timers
 * clear a message, end the cooldown and close the panel.
 */
#include "community/chat/match/in_game_chat_manager.h"

#include "battle/flow/game_manager.h"
#include "community/chat/chat_keys.h"
#include "community/chat/match/chat_mood.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "shop/wallet/gold_inapp.h"

namespace {

// Mood codes follow directly after the emotion codes, the numbering that ChatMood decodes.
constexpr int MOOD_BASE_CODE = InGameChatManager::EMOTION_BUTTONS + 1;

void Send(int chatCode) {
    // Without a running battle the code is dropped silently.
    if (const Ref<GameManager> battle = GameManager::Instance()) {
        battle->SendShortChat(chatCode);
    }
}

}  // namespace

void InGameChatManager::OnCreate() {
    instance = *this;
}

void InGameChatManager::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
    }
}

bool InGameChatManager::IsArena() {
    return ItemManager::pvpMode == PvPMode::PVPArena;
}

void InGameChatManager::OnFirstFrame() {
    // Set silently, so that loading the stored choice does not count as a change by the player.
    chatSetting->SetOnSilently(ChatKeys::SHOW_IN_MATCH.Get());
    chatSetting->onValueChanged.Add(*this, &InGameChatManager::OnChatSettingChange);
    controlButton->onClick.Add(*this, &InGameChatManager::OnClickControl);
    replayAfterMatchButton->onClick.Add(*this, &InGameChatManager::OnClickReplayAfterMatch);
    goChatAfterMatchButton->onClick.Add(*this, &InGameChatManager::OnClickGoChatAfterMatch);
    for (int i = 0; i < EMOTION_BUTTONS; ++i) {
        emotionButtons[i]->onClick.Add(*this, [this, i] { OnEmotionClick(i); });
    }
    for (int i = 0; i < MOOD_BUTTONS; ++i) {
        moodMsgButtons[i]->onClick.Add(*this, [this, i] { OnMoodMsgClick(i); });
    }
    // Neither wish is offered in the arena, and the OpponentRegister methods ignore the other
    // player's wishes there as well.
    if (IsArena()) {
        replayAfterMatchButton->interactable = false;
        goChatAfterMatchButton->interactable = false;
    }
}

void InGameChatManager::OnFrame() {
    const PvPGameFlowHandler* flow = PvPGameFlowHandler::Existing();
    if (!flow) {
        return;
    }
    // Each record is re-sent whole on every change; the bubbles show only what changed.
    for (const std::optional<PvPPlayerData>& record : flow->CachedPlayerDatas()) {
        if (!record) {
            continue;
        }
        if (record->isLocalPlayer) {
            // A code of 0 means that the record carries no message.
            if (record->chatCode != 0) {
                ShowMyShortChat(record->chatCode);
            }
            continue;
        }
        if (record->chatCode != 0) {
            ShowOptShortChat(record->chatCode);
        }
        // The flag stays set in the record and is seen again every frame; the method called acts
        // on the first sight only.
        if (record->replayAfterMath) {
            OpponentRegisterReplay();
        }
        if (record->chatAfterMacth) {
            OpponentRegisterGoChat(record->chatSenderID);
        }
    }
    // The flow still says that the last match ended until this one starts, as after a replay.
    sawMatchRunning = sawMatchRunning || (flow->isGameStarted && !flow->isMatchEnded);
    // An end counts only after this match was seen running. The check of the button makes the
    // hiding happen once instead of every frame.
    if (sawMatchRunning && flow->isMatchEnded && controlButton->Object().IsActiveSelf()) {
        HideControlButton();
    }
}

void InGameChatManager::OnChatSettingChange(bool value) {
    ChatKeys::SHOW_IN_MATCH.Set(value);
}

void InGameChatManager::OnEmotionClick(int index) {
    PlayClick();
    SendMessageWithCode(index + 1);
    StartCoolDown();
}

void InGameChatManager::OnMoodMsgClick(int index) {
    PlayClick();
    SendMessageWithCode(index + MOOD_BASE_CODE);
}

void InGameChatManager::SendMessageWithCode(int chatCode) {
    // The timer of an earlier message would otherwise clear this one too soon.
    CancelScheduled("reset");
    Send(chatCode);
    Schedule("reset", RESET_SECONDS, [this] { ResetState(); });
    HideControlPanel();
}

void InGameChatManager::ResetState() {
    // Besides hiding the bubble, this changes the code in the record, so that the same message
    // sent again differs from the last one shown and appears once more.
    Send(ChatMood::RESET);
}

void InGameChatManager::StartCoolDown() {
    // The panel is already closed by the send, so blocking its button holds back further messages
    // until the timer ends.
    controlButton->interactable = false;
    CancelScheduled("coolDown");
    Schedule("coolDown", COOLDOWN_SECONDS, [this] { OnCoolDownFinish(); });
}

void InGameChatManager::OnCoolDownFinish() {
    controlButton->interactable = true;
}

void InGameChatManager::HideControlPanel() {
    controlPanel->SetActive(false);
    // Must change together with the panel, because OnClickControl flips this flag to decide
    // whether to open or close.
    isHiding = true;
}

void InGameChatManager::OnClickControl() {
    PlayClick();
    // A timer left from an earlier opening must not close the panel that this click opens.
    CancelScheduled("autoHide");
    if (IsReplayAfterMatch()) {
        replayNoti->SetActive(false);
    }
    if (IsGoChatAfterMatch()) {
        goChatNoti->SetActive(false);
    }
    isHiding = !isHiding;
    controlPanel->SetActive(!isHiding);
    Schedule("autoHide", AUTO_HIDE_SECONDS, [this] { HideControlPanel(); });
}

void InGameChatManager::HideControlButton() {
    controlButton->Object().SetActive(false);
    HideControlPanel();
}

void InGameChatManager::ShowMyShortChat(int chatCode) {
    // Records are read every frame, so without this check the bubble would be set again each time.
    if (chatCode == myCurrentChatCode) {
        return;
    }
    myCurrentChatCode = chatCode;
    myChatMood->ShowMessage(chatCode);
}

void InGameChatManager::ShowOptShortChat(int chatCode) {
    if (chatCode == optCurrentChatCode) {
        return;
    }
    optCurrentChatCode = chatCode;
    optChatMood->ShowMessage(chatCode);
}

RegisterStatus InGameChatManager::GetRegisterStatus(bool isMyRegisterStatus,
                                                    bool isOptRegisterStatus) {
    // Only the own wish gives Registed, only the other's gives Waiting, both give OK.
    if (isMyRegisterStatus && isOptRegisterStatus) {
        return RegisterStatus::OK;
    }
    if (isMyRegisterStatus) {
        return RegisterStatus::Registed;
    }
    return isOptRegisterStatus ? RegisterStatus::Waiting : RegisterStatus::None;
}

void InGameChatManager::UpgradeButtonStatus(Button& button, RegisterStatus status) {
    // The button works as long as the player's own wish is missing: to make the first wish or to
    // accept the other's.
    button.interactable = status == RegisterStatus::None || status == RegisterStatus::Waiting;
}

// Tells the callback, before returning, whether the wallet covers the bet in the currency of this
// match. On a shortage the dialog is shown first. Nothing is deducted here.
void InGameChatManager::CheckGoldOrCrystal(const std::function<void(bool)>& resultCallback) {
    const PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
    const GoldInapp& wallet = GoldInapp::Instance();
    const bool gold = config.betType == BetType::Gold;
    if (gold ? wallet.CheckGold(config.bet) : wallet.CheckCrystal(config.bet)) {
        resultCallback(true);
        return;
    }
    DialogConfirm::Instance().Show(Tr(gold ? "msg_not_enough_gold_1" : "msg_not_enough_crystal_1"));
    resultCallback(false);
}

void InGameChatManager::OnClickReplayAfterMatch() {
    PlayClick();
    CheckGoldOrCrystal([this](bool enough) {
        if (!enough) {
            return;
        }
        isRegisterReplay = true;
        // Asking for a replay takes away the choice of a talk; OnClickGoChatAfterMatch does the
        // reverse.
        goChatAfterMatchButton->interactable = false;
        if (const Ref<GameManager> battle = GameManager::Instance()) {
            battle->RegisterReplay();
        }
        UpdateReplayStatus();
        if (isOptRegisterReplay) {
            replayNoti->SetActive(false);
        } else {
            // UpdateReplayStatus sets no text when only the own wish exists, so that case is
            // covered here.
            replayAfterMatchStatus->SetText("Waiting");
        }
        // If the opponent asked first, this click is the answer and goes out as accepted;
        // otherwise it is a new request.
        SendMessageWithCode(isOptRegisterReplay ? REPLAY_ACCEPTED : REPLAY_REGISTERED);
        StartCoolDown();
    });
}

void InGameChatManager::OnClickGoChatAfterMatch() {
    PlayClick();
    isRegisterGoChat = true;
    replayAfterMatchButton->interactable = false;
    UpdateGoChatStatus();
    if (!isOptRegisterGoChat) {
        goChatAfterMatchStatus->SetText("Waiting");
    }
    // Has to follow UpdateGoChatStatus, which lights this dot when both agree; a player who has
    // just clicked needs no notice.
    goChatNoti->SetActive(false);
    if (const Ref<GameManager> battle = GameManager::Instance()) {
        battle->RegisterGoChat();
    }
    SendMessageWithCode(isOptRegisterGoChat ? CHAT_ACCEPTED : CHAT_REGISTERED);
    StartCoolDown();
}

void InGameChatManager::OpponentRegisterReplay() {
    // Later reports of the same wish end here, so the dot and the texts are not set again each
    // frame.
    if (isOptRegisterReplay || IsArena()) {
        return;
    }
    panelNoti->SetActive(true);
    isOptRegisterReplay = true;
    goChatAfterMatchButton->interactable = false;
    UpdateReplayStatus();
    // Lifts a running cooldown, so that the player can answer the wish at once.
    controlButton->interactable = true;
}

void InGameChatManager::OpponentRegisterGoChat(const std::string& senderId) {
    if (isOptRegisterGoChat || IsArena()) {
        return;
    }
    // Taken from the first report; the check above keeps later ones from replacing it.
    optChatSenderId = senderId;
    isOptRegisterGoChat = true;
    panelNoti->SetActive(true);
    replayAfterMatchButton->interactable = false;
    UpdateGoChatStatus();
    controlButton->interactable = true;
}

void InGameChatManager::UpdateReplayStatus() {
    const RegisterStatus status = GetRegisterStatus(isRegisterReplay, isOptRegisterReplay);
    // With only the own wish, or none, neither branch applies and the text stays as it is.
    if (status == RegisterStatus::Waiting) {
        replayNoti->SetActive(true);
        replayAfterMatchStatus->SetText("Accept");
    } else if (status == RegisterStatus::OK) {
        replayAfterMatchStatus->SetText("Accepted");
        replayNoti->SetActive(false);
        panelNoti->SetActive(false);
    }
    UpgradeButtonStatus(*replayAfterMatchButton, status);
}

void InGameChatManager::UpdateGoChatStatus() {
    const RegisterStatus status = GetRegisterStatus(isRegisterGoChat, isOptRegisterGoChat);
    if (status == RegisterStatus::Waiting) {
        goChatNoti->SetActive(true);
        goChatAfterMatchStatus->SetText("Accept");
    } else if (status == RegisterStatus::OK) {
        goChatAfterMatchStatus->SetText("Accepted");
        replayNoti->SetActive(false);
        panelNoti->SetActive(false);
        // Unlike an agreed replay, an agreed talk lights its dot, which tells a player who asked
        // first that the other has accepted.
        goChatNoti->SetActive(true);
    }
    UpgradeButtonStatus(*goChatAfterMatchButton, status);
}
