// What the waiting room does with the match flow's calls: the local record, the level, the
// cards and the point preview, the stake and the way out.
#include <fmt/format.h>
#include "engine/platform/log.h"

#include <algorithm>
#include <cctype>

#include "battle/flow/game_manager.h"
#include "community/chat/chat_user_data.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/purchases.h"
#include "core/profile/standing.h"
#include "core/profile/stored.h"
#include "core/scenes/wait_scene.h"
#include "core/time/count_down.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/hangar/upgrade_wp.h"
#include "pvp/arena/pvp_arena_controler.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/pvp_keys.h"
#include "pvp/ranking/vyn_pvp_leader_board.h"
#include "pvp/ranks/pvp_player_profile.h"
#include "pvp/room/room_manager.h"
#include "social/flags/flag_manager.h"
#include "social/share/share.h"

namespace {

using Event = PvPGameFlowEvent;

constexpr int HOME_SHIP = 3;
constexpr int FIRST_RANKED_SHIP = 4;
constexpr int LAST_SHIP = 10;
constexpr int TWO_PLAYER_LIVES = 3;
constexpr int FOUR_PLAYER_LIVES = 1;

void Load(std::string_view scene) {
    WaitScene::Instance().LoadScene(scene);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// Tries ships from 10 down to 4 and stops at the first whose stored value is 1. With ships 5 and 8
// owned it gives 8; with none of them it gives ship 3.
int RoomManager::BestOwnedShip() {
    for (int ship = LAST_SHIP; ship >= FIRST_RANKED_SHIP; --ship) {
        if (StoredInt(UpgradeWP::GetSpaceShipPrefs(ship)).Get() == 1) {
            return ship;
        }
    }
    return HOME_SHIP;
}

// The scene's cards set the size of the room, which later picks the lives, the point rules and the
// battle scene. It is at least 1, even without cards.
void RoomManager::OnCreate() {
    maxPlayer = std::max(1, static_cast<int>(playerProfiles.size()));
}

// The shared flag and both buttons change together, so that what is on screen agrees with what
// other code reads from isCanLeaveRoom.
void RoomManager::AllowLeaving(bool allowed) {
    isCanLeaveRoom = allowed;
    Show(leaveButton, allowed);
    Show(leaveButton2, allowed);
}

void RoomManager::OnFirstFrame() {
    AllowLeaving(true);
    PvPGameFlowHandler& flow = PvPGameFlowHandler::Instance();
    flow.FireGameEvent(PvPSyncDataCode::LoadRoomCompleted);
    if (roomCodeUIGroup && noRoomCodeUIGroup) {
        // A password means that the room was opened or joined by code. It decides between the code
        // group with its clock and the plain search.
        const std::string& code = flow.Config().password;
        Show(noRoomCodeUIGroup, code.empty());
        Show(roomCodeUIGroup, !code.empty());
        if (!code.empty()) {
            if (roomCode) {
                roomCode->SetText(code);
            }
            if (Invite) {
                Invite->onClick.Add(*this, &RoomManager::InviteFr);
            }
            joinClock = CountDownClock::CreateClockInstance(false);
            // The clock holds on to these callbacks, so each one checks that the room still exists
            // before it calls into it.
            Ref<RoomManager> self = this;
            joinClock->StartCountdown(
                0, WAIT_JOIN_WITH_CODE_MINUTES, 0,
                [self](const std::string& left) {
                    if (self) {
                        self->OnCountdownTick(left);
                    }
                },
                [self] {
                    if (self) {
                        self->OnCountDownTimeOut();
                    }
                });
        }
    }
    const CPRange range = CalcCPRange();
    if (champions) {
        champions->SetText(std::string(LeagueName(range)));
    }
    // Leagues count from 1 and the pictures from 0. If the index falls outside the list, the icon
    // keeps the picture it was built with.
    const int league = static_cast<int>(range) - 1;
    for (const Ref<Image>& icon : {imgLeagueIcon1, imgLeagueIcon2}) {
        if (icon && league >= 0 && league < std::ssize(sprLeague)) {
            icon->sprite = sprLeague[league];
        }
    }
}

void RoomManager::OnCountdownTick(const std::string& time) {
    if (countDownText) {
        countDownText->SetText(Tr("pvp_time_wait", time));
    }
}

// No friend came in time. The menu is loaded from LeaveRoom's callback, not straight after the
// call, and no dialog is shown.
void RoomManager::OnCountDownTimeOut() {
    LeaveSuperLeague();
    PvPGameFlowHandler::Instance().LeaveRoom([] { Load("EndLessChose"); });
}

// Gathers what the others see of this player from the stored profile, the inventory and the arena.
// It relies on maxPlayer, so OnCreate must have run: a two-player match gives three lives, a
// four-player one gives a single life.
std::optional<PvPPlayerData> RoomManager::InitLocalPlayerData() {
    PvPPlayerData data;
    VynPvPLeaderBoard::GetOrRandomUserId(data.id);
    data.isDefeat = false;
    data.name = Identity::NAME.Get();
    data.pvpPoint = PvPStanding::RANK_POINTS.Get();
    data.cp = ItemManager::combatPower;
    data.winPercent = ItemManager::GetWLPercent(maxPlayer);
    data.countryCode = FlagManager::Instance().GetMyContryCode();
    data.wave = 0;
    data.waveTime = 0;
    data.vip = VipStatus::LEVEL.Get();
    data.life = maxPlayer == 2 ? TWO_PLAYER_LIVES : FOUR_PLAYER_LIVES;
    data.ownedShip = BestOwnedShip();
    // GetSkillSpaceShip counts from 0, hence the minus one: ship 4 goes in as 3. Ships 9 and 10
    // become 8 and 9, which are out of its range, and get skin 0.
    data.shipSkill = GetSkillSpaceShip(data.ownedShip - 1);
    data.chatSenderID = ChatUserData::Create(data.name).SenderID();
    // Both arena figures stay at -1 outside the arena mode, which keeps them apart from a real
    // count of 0.
    data.arenaWin = -1;
    data.arenaRemainHeart = -1;
    if (ItemManager::pvpMode == PvPMode::PVPArena) {
        PVPArenaControler arena;
        data.arenaWin = std::min(arena.GetTotalWin(), PVPArenaControler::MAX_TOTAL_WIN);
        data.arenaRemainHeart = arena.GetRemainHeart();
    }
    // This copy is the record that StartLoadingBattle changes and sends out again.
    PvPGameManager::playerData = data;
    return data;
}

// The level is made for the league of the player who creates it. The JSON text returned here is
// the form that OnReceivedSyncLevelDataEvent parses.
std::string RoomManager::CreateLevelData() {
    PvPLevelGenerator& generator = PvPLevelGenerator::Instance();
    generator.CreateLevelData(CalcCPRange());
    return generator.ToJsonString();
}

void RoomManager::OnReceivedSyncLevelDataEvent(const std::string& jsonLevelData) {
    PvPLevelGenerator::Instance().ParseLevelData(jsonLevelData);
}

// Redraws every card on each change, then decides whether the room is full. A full room gets its
// point preview; any empty seat wipes the preview and opens the way out again.
void RoomManager::OnSomePlayerDataChangeEvent(PvPPlayerSlots listPlayerDatas, DataIn) {
    bool full = true;
    for (int card = 0; card < std::ssize(playerProfiles); ++card) {
        PvPPlayerProfile* profile = playerProfiles[card].Get();
        // A list shorter than the cards counts as empty seats: with two cards and one record, card
        // 1 is cleared and the room is not full.
        const bool present = card < std::ssize(listPlayerDatas) && listPlayerDatas[card];
        full = full && present;
        if (!profile) {
            continue;
        }
        if (present) {
            profile->SetData(*listPlayerDatas[card]);
        } else {
            profile->ClearData();
        }
    }
    // The size is checked as well, because with no cards at all the loop leaves full at true, and
    // the previews need an opponent to read.
    if (!full || listPlayerDatas.size() < 2) {
        ClearPreview();
        return;
    }
    if (maxPlayer == 2) {
        PreviewTwoPlayerPoints(*listPlayerDatas.back());
        // A rematch waits for the other's answer; until the match starts either may walk away.
        AllowLeaving(PvPGameFlowHandler::Instance().isReplayWaiting);
        Show(betAmoutObj, false);
        return;
    }
    PreviewFourPlayerPoints(listPlayerDatas);
    AllowLeaving(false);
}

// Works out the points for a win and a loss against this opponent and keeps them in the static
// fields, along with the opponent's id, which StartLoadingBattle uses.
void RoomManager::PreviewTwoPlayerPoints(const PvPPlayerData& opponent) {
    opponentId = opponent.id;
    // A rematch counts the same as a room opened by code when the points are worked out.
    const bool isCreateRoom =
        !PvPGameFlowHandler::Instance().Config().password.empty() || PvPKeys::REPLAY.Get();
    const CPRange range = CalcCPRange();
    winPointEnd =
        mPVPPointCalculator.GetPVP2WinPoint(isCreateRoom, range, opponentId, opponent.pvpPoint);
    losePointEnd =
        mPVPPointCalculator.GetPVP2LosePoint(isCreateRoom, range, opponentId, opponent.pvpPoint);
    if (winPoint) {
        winPoint->SetText(Tr("title_win", SignedPoints(winPointEnd, '+')));
    }
    if (losePoint) {
        losePoint->SetText(Tr("title_lose", SignedPoints(losePointEnd, '-')));
    }
    Show(waitingOptText, false);
    Show(waitingFriendText, false);
}

// Reads the records without checking them, so it may only be called for a full room.
void RoomManager::PreviewFourPlayerPoints(PvPPlayerSlots records) {
    std::array<int, 3> points{};
    // Slot 0 is passed over and the other three fill the array: slots 1 to 3 go to places 0 to 2.
    for (std::size_t slot = 1; slot < records.size() && slot <= points.size(); ++slot) {
        points[slot - 1] = records[slot]->pvpPoint;
    }
    const CPRange range = CalcCPRange();
    winPointEnd = PVPPointCalculator::GetPVP4WinPoint(range, points);
    losePointEnd = PVPPointCalculator::GetPVP4LosePoint(range, points);
    if (winPoint) {
        winPoint->SetText(Tr("title_win", SignedPoints(winPointEnd, '+')));
    }
    if (losePoint) {
        losePoint->SetText(Tr("title_lose", SignedPoints(losePointEnd, '-')));
    }
    Show(waitingOptText, false);
    Show(waitingFriendText, false);
    Show(betAmoutObj, true);
    const PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
    if (betAmount) {
        betAmount->SetText(std::to_string(config.bet));
    }
    if (betIcon) {
        betIcon->ChangeImageUI(config.betType == BetType::Gold ? 1 : 0);
    }
}

// Empties the labels when a seat is free, and gives back the leave buttons that a full room may
// have taken away.
void RoomManager::ClearPreview() {
    for (const Ref<Text>& text : {winPoint, losePoint, betAmount}) {
        if (text) {
            text->SetText("");
        }
    }
    AllowLeaving(true);
}

// The room is left at once, but the menu loads only when the player confirms the message, so there
// is time to read it.
void RoomManager::LeaveWithDialog(std::string_view key) {
    LeaveSuperLeague();
    PvPGameFlowHandler::Instance().LeaveRoom();
    // One OK, which runs the no action.
    DialogConfirm::Instance().Show(
        Tr(key), {}, [] { Load("EndLessChose"); }, Tr("btn_multiplayer"));
}

// The failures all take the same way out and differ only in the message. Events not named here are
// ignored.
void RoomManager::OnGameFlowEvent(PvPGameFlowEvent eventType) {
    switch (eventType) {
        case Event::Disconnected:
            LeaveWithDialog("popup_disconnected");
            return;
        case Event::StartLoadingGameScene:
            StartLoadingBattle();
            return;
        case Event::WaitOptReplayTimeOut:
            LeaveWithDialog("msg_wait_one_player_timeout");
            return;
        case Event::AllPlayerJoinedRoomDone:
            Show(waitingOptText, false);
            Show(waitingFriendText, false);
            return;
        case Event::ReplayFailedSomePlayerLeavedRoom:
            LeaveWithDialog("pvp_one_player_left_room");
            return;
        case Event::JoinRoomFailed:
            LeaveWithDialog("msg_join_room_failed");
            return;
        case Event::ServiceUnreachable:
            LeaveWithDialog("msg_match_unreachable");
            return;
        default:
            return;
    }
}

void RoomManager::StartLoadingBattle() {
    // Past this point the stake is taken, and no key leads out of the loading scene.
    AllowLeaving(false);
    // Otherwise the wait could run out during loading and OnCountDownTimeOut would leave the room.
    if (joinClock) {
        joinClock->StopCount();
    }
    const bool coded = !PvPGameFlowHandler::Instance().Config().password.empty();
    // Only random one-against-one matches are noted with the point calculator. This is the
    // opposite of the isCreateRoom test in PreviewTwoPlayerPoints, so the two should change
    // together.
    if (maxPlayer == 2 && !coded && !PvPKeys::REPLAY.Get()) {
        mPVPPointCalculator.AddOpponents(opponentId);
    }
    Load(maxPlayer == 2 ? "LoadingEndLessMulti" : "Loading4PlayerGame");
    // A reference, not a copy: the shared record itself now carries ship 1 and skin 0, and the
    // same record is sent to the others in place of the ship shown on the card.
    PvPPlayerData& record = PvPGameManager::playerData;
    record.ownedShip = 1;
    record.shipSkill = 0;
    PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::GameDataChange, record);
}

// The parameter hides the label of the same name, so betAmount here is the number.
void RoomManager::OnSubOrAddBetEvent(int betAmount, BetType type) {
    BookPvPStake(betAmount, type);
}

// Without a code label the screenshot goes out with the fixed text alone.
void RoomManager::InviteFr() {
    Share::Instance().ShareScreenshotWithText(std::string(Share::ROOM_CODE_TEXT) +
                                              (roomCode ? roomCode->GetText() : std::string()));
}

void RoomManager::OnClickInvite() {
    const std::string& code = PvPGameFlowHandler::Instance().Config().password;
    // A code that is not a number is not passed on.
    if (code.empty() || !std::all_of(code.begin(), code.end(), ::isdigit)) {
        return;
    }
}
