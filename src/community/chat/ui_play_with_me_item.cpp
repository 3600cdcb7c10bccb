/*
 * Fills one challenge row of a chat channel and carries the player from its join button to the
 * match. SetAdapter copies the challenge, its sender and the channel into the row, and the later
 * steps read those copies. A click passes the checks of level, combat power and wallet, closes the
 * row, connects, tells the channel and then joins the room by its code. The flag isWaitingForOpt
 * guards this path: once DisablePWM clears it, further clicks do nothing.
 */
#include "community/chat/ui_play_with_me_item.h"

#include "community/chat/chat_handler.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/events/event_manager.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/scenes/wait_scene.h"
#include "core/screens/words.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "pvp/lobby/ui_multiplayer.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr float STAKE_LAYOUT_DELAY_SECONDS = 0.1f;
constexpr int GOLD_ICON = 1;
constexpr int CRYSTAL_ICON = 0;
constexpr int CODE_ROOM_FILTER = 100;

}  // namespace

bool UIPlayWithMeItem::CheckLevel() {
    // A level that is not stored counts as 0 and is refused. The message names the last level to
    // pass, MIN_LEVEL - 1: with a minimum of 5 it gives 4.
    if (Progress::LEVEL.GetOr(0) < MIN_LEVEL) {
        DialogConfirm::Instance().Show(Tr("msg_pass_x_lv_campaign_first", MIN_LEVEL - 1));
        return false;
    }
    return true;
}

bool UIPlayWithMeItem::CheckWallet(int stake, BetType betType) {
    const GoldInapp& wallet = GoldInapp::Instance();
    if (betType == BetType::Gold ? wallet.CheckGold(stake) : wallet.CheckCrystal(stake)) {
        return true;
    }
    if (betType == BetType::Gold) {
        OfferMoreGold();
    } else {
        OfferMoreCrystals();
    }
    return false;
}

void UIPlayWithMeItem::OnCreate() {
    pwmButton->onClick.Add(*this, &UIPlayWithMeItem::OnClickJointPWM);
}

void UIPlayWithMeItem::SetAdapter(const ChatUserData& user, const PWMData& challenge,
                                  const ChannelData& channel, bool isOptMessage, bool isPrivate) {
    data = challenge;
    info = user;
    channelInfo = channel;
    isPrivateChannel = isPrivate;
    FullInfoGroup->SetActive(isOptMessage);
    pwmRaiseEvent->SetActive(!isOptMessage);
    // The name is text from another player, so markup in it has to show as plain characters.
    userName->richText = false;
    userName->SetText(isOptMessage ? user.name : "");
    userName->Object().SetActive(isOptMessage);
    userInfo->SetText(ShownTime());
    if (isOptMessage) {
        level->SetText(std::to_string(challenge.level));
        cp->SetText(Grouped(challenge.combat));
        bet->SetText("PvP " + Grouped(challenge.bet));
        betIcon->ChangeImageUI(challenge.betType == BetType::Gold ? GOLD_ICON : CRYSTAL_ICON);
    }
    betLayoutGroup->SetActive(false);
    Schedule("showStake", STAKE_LAYOUT_DELAY_SECONDS, [this] { betLayoutGroup->SetActive(true); });
}

void UIPlayWithMeItem::OnClickJointPWM() {
    if (!isWaitingForOpt || !CheckLevel()) {
        return;
    }
    const int power = ItemManager::combatPower;
    // Both ends of the range count as inside: a challenge of combat 250000 takes a power from
    // 150000 to 350000.
    if (power < data.combat - CP_RANGE || power > data.combat + CP_RANGE) {
        DialogConfirm::Instance().Show(Tr("cp_condition_from_chat"));
        return;
    }
    // Checked last, so more currency is offered only to a player whose level and power already
    // fit.
    if (!CheckWallet(data.bet, data.betType)) {
        return;
    }
    // Closing the row before connecting keeps a second click from starting another join while the
    // connection is pending.
    DisablePWM();
    WaitScene::Instance().ShowLoading();
    PvPGameFlowHandler::Instance().Connect(*this, [this](bool) {
        SendJointPWM();
        ItemManager::maxPlayer = 2;
        WaitScene::Instance().HideLoading();
        PvPGameFlowHandler::Instance().JoinRoomWithCode(UIQuickPlay1vs1::CreateGameConfig(
            2, data.bet, data.betType, {CODE_ROOM_FILTER}, data.roomCode));
    });
}

void UIPlayWithMeItem::DisablePWM() {
    isWaitingForOpt = false;
    pwmButton->interactable = false;
    if (raiseWords && pwmRaiseEvent->IsActiveSelf()) {
        Words("chat_challenge_over").ApplyTo(*raiseWords);
    }
}

void UIPlayWithMeItem::SendJointPWM() {
    ItemManager::fromChat = true;
    EventManager::TriggerEvent(EventName::JointPWMEvent);
    const MessageData joint(MessageCmd::JointPWM, data.ToJson());
    if (isPrivateChannel) {
        ChatHandler::Instance().SendPrivateMessage(channelInfo, joint);
    } else {
        ChatHandler::Instance().SendPublishMessage(channelInfo, joint);
    }
    // Stores a copy, which outlives the row and does not change when SetAdapter refills it.
    ItemManager::pwmData = std::make_shared<PWMData>(data);
}
