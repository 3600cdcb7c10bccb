/*
 * Raises a challenge from a chat view, from the choice of a stake to the room the opponent will
 * join. ClickRaisePWMEvent opens the popup, RaiseWithStake checks the player and connects, and
 * PostChallenge sends the message and creates the room. The view's channelInfo must be set by
 * then, since PostChallenge reads it unchecked.
 */
#include "community/chat/chat_handler.h"
#include "community/chat/pwm_mode_popup.h"
#include "community/chat/ui_chat_channel.h"
#include "community/chat/ui_play_with_me_item.h"
#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "pvp/lobby/ui_multiplayer.h"
#include "pvp/protocol/pvp_game_flow_handler.h"

namespace {

// Used in a challenge when Hangar holds no combat power.
constexpr int DEFAULT_COMBAT_POWER = 30000;

}  // namespace

PvPGameConfig UIChatChannel::CreateGameConfig(int maxPlayer, int bet, BetType betType,
                                              std::vector<int> roomFilters, std::string pasword) {
    return UIQuickPlay1vs1::CreateGameConfig(maxPlayer, bet, betType, std::move(roomFilters),
                                             std::move(pasword));
}

void UIChatChannel::ClickRaisePWMEvent() {
    PlayClick();
    PWMModePopup::Instance().Show(
        BoundTo(*this, [this](int bet, BetType betType) { RaiseWithStake(bet, betType); }));
}

void UIChatChannel::RaiseWithStake(int bet, BetType betType) {
    // Tested before the loading screen and the connection, so that a refused stake leaves neither
    // behind.
    if (!UIPlayWithMeItem::CheckLevel() || !UIPlayWithMeItem::CheckWallet(bet, betType)) {
        return;
    }
    WaitScene::Instance().ShowLoading();
    PvPGameFlowHandler::Instance().Connect(
        *this, [this, bet, betType](bool) { PostChallenge(bet, betType); });
}

void UIChatChannel::PostChallenge(int bet, BetType betType) {
    // This one object feeds the message, the copy kept in ItemManager and the room. They have to
    // share its roomCode, by which DisableChallenges later finds the row to close.
    const PWMData challenge(bet, betType, Progress::LEVEL.GetOr(1),
                            Hangar::COMBAT_POWER.GetOr(DEFAULT_COMBAT_POWER));
    mLastPWMData = challenge;
    const MessageData raise(MessageCmd::RaisePWM, challenge.ToJson());
    const bool isPublic = channelType != ChannelType::Individual;
    if (isPublic) {
        ChatHandler::Instance().SendPublishMessage(*channelInfo, raise);
    } else {
        ChatHandler::Instance().SendPrivateMessage(*channelInfo, raise);
    }
    ItemManager::pwmPublicChannel = isPublic;
    // ItemManager gets copies of its own, so they stay valid if this view is destroyed or assigned
    // another channel.
    ItemManager::pwmChannelInfo = std::make_shared<ChannelData>(*channelInfo);
    ItemManager::pwmData = std::make_shared<PWMData>(challenge);
    ItemManager::maxPlayer = 2;
    WaitScene::Instance().HideLoading();
    // A challenge is one against one: the 2 here matches ItemManager::maxPlayer above, and no room
    // filters are passed.
    PvPGameFlowHandler::Instance().CreateRoomWithCode(
        CreateGameConfig(2, bet, betType, {}, challenge.roomCode));
}
