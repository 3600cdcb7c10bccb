/*
 * Ties a running battle to the match flow. On the first frame the manager prepares the battle and
 * reports itself loaded; after that, flow events start the waves, refresh the player rows and
 * countdowns, show results or end the match with a dialog. Most ways out leave the room first and
 * load the next scene from the callback. The local player's record is kept in one structure, which
 * the chat and replay requests change and send whole.
 */
#include "pvp/match/pvp_game_manager.h"

#include <charconv>

#include "battle/hud/time_controller.h"
#include "battle/waves/level_manager.h"
#include "community/chat/chat_handler.h"
#include "community/chat/match/in_game_chat_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/scenes/wait_scene.h"
#include "core/state/game_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "player/ship/player.h"
#include "pvp/match/pvp_player_in_game.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/pvp_keys.h"
#include "pvp/room/room_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

using Event = PvPGameFlowEvent;

constexpr int ALL_MINI_SHIPS = 7;
constexpr float LAG_MIN_MATCH_SECONDS = 30;

void Load(std::string_view scene) {
    WaitScene::Instance().LoadScene(scene);
}

// Read when the scene is about to load, so the mode at that moment decides between the arena's
// home and the multiplayer lobby.
std::string_view PvPHome() {
    return ItemManager::pvpMode == PvPMode::PVPArena ? "ArenaHome" : "EndLessChose";
}

}  // namespace

void PvPGameManager::OnFirstFrame() {
    PvPKeys::REPLAY.Set(false);
    InitSpawn();
    checkGameOver = false;
    GAMESTATE::turnDropSpaceShip.fill(0);
    // Stays at least 1 even when the scene has no player rows.
    maxPlayer = std::max(1, static_cast<int>(playerInGames.size()));
    if (const Player* ship = Scenes::FindFirst<Player>()) {
        player = ship->Object();
    }
    PvPGameFlowHandler& flow = PvPGameFlowHandler::Instance();
    // The loaded signal goes out before the first player record, and only then does the state move
    // to the start of the game.
    flow.FireGameEvent(PvPSyncDataCode::LoadGamePlayCompleted);
    playerData.ownedShip = 1;
    playerData.shipSkill = RoomManager::GetSkillSpaceShip(0);
    flow.FireGameEvent(PvPSyncDataCode::GameDataChange, playerData);
    state = State::StartGame;
    CheckAvaiableMiniShips();
}

void PvPGameManager::CheckAvaiableMiniShips() {
    ItemManager::countAvaiableMini =
        ItemManager::isPvpFullSkill ? ALL_MINI_SHIPS : ItemManager::CountOwnedMiniShips();
}

// Ranks by higher wave, then by longer wave time, then by shorter match time. Wave 12 beats wave
// 11 whatever the times are. Two equal records give false in both directions, so neither counts as
// higher.
bool PvPGameManager::IsFirstHigherSecondResult(const PvPPlayerData& first,
                                               const PvPPlayerData& second) {
    if (first.wave != second.wave) {
        return first.wave > second.wave;
    }
    if (first.waveTime != second.waveTime) {
        return first.waveTime > second.waveTime;
    }
    return first.matchTime < second.matchTime;
}

bool PvPGameManager::IsLoseSoFarCompareWithLeader(const PvPPlayerData& player,
                                                  const PvPPlayerData& leader) {
    // For whole waves, a gap above the constant less one means a gap of at least the constant: if
    // it were 3, a lead of 3 would pass and a lead of 2 would not. Both match times must also be
    // over 30 seconds, so an early gap decides nothing.
    return leader.wave - player.wave > PvPConst::ABOVE_WAVE_TO_WIN - 1 &&
           player.matchTime > LAG_MIN_MATCH_SECONDS && leader.matchTime > LAG_MIN_MATCH_SECONDS;
}

// Shares one label with the ending countdown, and the two flags keep them from overwriting each
// other. Empty text ends this countdown and clears the label; that check comes first, so it works
// even while the ending countdown holds the label.
void PvPGameManager::OnCountDownTickEvent(const std::string& remainTimeInSeconds) {
    if (remainTimeInSeconds.empty()) {
        isCountdownTick = false;
        if (countDown) {
            countDown->SetText("");
        }
        return;
    }
    if (isCountdownEndingTick) {
        return;
    }
    isCountdownTick = true;
    if (countDown) {
        countDown->SetText(remainTimeInSeconds);
    }
}

void PvPGameManager::OnCountDownEndMatchTickEvent(const std::string& remainTimeInSeconds) {
    if (timeController) {
        timeController->UpdatePvPRemainTime(remainTimeInSeconds);
    }
}

void PvPGameManager::OnCountDownEndingMatchTickEvent(const std::string& remainTimeInSeconds) {
    // The opening countdown still owns the label; it has to finish with its empty text before the
    // ending one may write.
    if (isCountdownTick) {
        return;
    }
    isCountdownEndingTick = true;
    if (countDown) {
        countDown->SetText(remainTimeInSeconds);
    }
}

// Rows and slots are matched by index. A row past the end of the list, or one whose slot is empty,
// is given null: with four rows and two filled slots, rows 2 and 3 get null.
void PvPGameManager::OnSomePlayerDataChangeEvent(PvPPlayerSlots listPlayerDatas, DataIn) {
    for (int row = 0; row < std::ssize(playerInGames); ++row) {
        PVPPlayerInGame* view = playerInGames[row].Get();
        if (!view) {
            continue;
        }
        // The range test must stay first, as it guards the indexing beside it.
        const bool present = row < std::ssize(listPlayerDatas) && listPlayerDatas[row];
        view->SetData(present ? &*listPlayerDatas[row] : nullptr, isGameStarted);
    }
}

// Moves the marker to the anchor of the leader's row. An index without an anchor leaves it where
// it was: with two anchors, 0 and 1 move it and 2 or -1 do nothing.
void PvPGameManager::OnChangeLeaderEvent(int positionIndex) {
    if (!leaderPlayerLayout || positionIndex < 0 ||
        positionIndex >= std::ssize(leaderPlayerLayoutPositions) ||
        !leaderPlayerLayoutPositions[positionIndex]) {
        return;
    }
    leaderPlayerLayout->SetPosition(leaderPlayerLayoutPositions[positionIndex]->Position());
}

void PvPGameManager::OnSubOrAddBetEvent(int betAmount, BetType type) {
    BookPvPStake(betAmount, type);
}

void PvPGameManager::LeaveRoomAndGoPvPHome() {
    LeaveSuperLeague();
    PvPGameFlowHandler::Instance().LeaveRoom([] { Load(PvPHome()); });
}

void PvPGameManager::ShowDialogThenHome(std::string_view key) {
    // Done as soon as the dialog opens, while leaving the room waits for the player to press OK.
    LeaveSuperLeague();
    // One OK, which runs the no action.
    DialogConfirm::Instance().Show(
        Tr(key), {}, [] { PvPGameFlowHandler::Instance().LeaveRoom([] { Load(PvPHome()); }); },
        Tr("btn_multiplayer"));
}

// Failures end in a dialog that leads home. Results differ by match size: a match of two also goes
// on to the automatic next step, while a four-player result returns straight after its screen.
void PvPGameManager::OnGameFlowEvent(PvPGameFlowEvent eventType) {
    switch (eventType) {
        case Event::Disconnected:
        case Event::MatchEndedWhileInBackground:
            if (player) {
                player->SetActive(false);
            }
            ShowDialogThenHome("popup_disconnected");
            return;
        case Event::LoadGamePlayFaildCauseTimeOut:
            ShowDialogThenHome("msg_load_game_timeout");
            return;
        case Event::StartGame:
            // Passed on to the rows with each later change of player data.
            isGameStarted = true;
            if (LevelManager* waves = Scenes::FindFirst<LevelManager>()) {
                waves->StartEndless();
            }
            return;
        case Event::WaitOptLoadingTimeOut:
            OnOpponentsNeverLoaded();
            return;
        case Event::LoseGame:
            if (fourPvP) {
                ShowLose4Multi();
                return;
            }
            ShowLoseMulti();
            CheckAutoNextAction();
            return;
        case Event::WinGame:
            if (fourPvP) {
                ShowWin4Multi();
                return;
            }
            ShowWinMulti();
            CheckAutoNextAction();
            return;
        case Event::ReplayFailedSomePlayerLeavedRoom:
            ShowDialogThenHome("pvp_one_player_left_room");
            return;
        case Event::StartGameFailed:
            ShowDialogThenHome("msg_start_game_failed");
            return;
        case Event::LoadingWaitingRoom:
            Load(fourPvP ? "RoomPvP" : "FindMatchMulti");
            return;
        default:
            return;
    }
}

// Offers another search only if the wallet still covers the same bet in its own currency;
// otherwise the dialog has home as its one way out.
void PvPGameManager::OnOpponentsNeverLoaded() {
    if (ItemManager::fromChat) {
        ItemManager::pwmChannelInfo.reset();
        ChatHandler::Instance().UnsubscribeDefaultChannels();
    }
    const PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
    const GoldInapp& wallet = GoldInapp::Instance();
    const bool canPay = config.betType == BetType::Gold ? wallet.CheckGold(config.bet)
                                                        : wallet.CheckCrystal(config.bet);
    if (!canPay) {
        ShowDialogThenHome("msg_wait_one_player_timeout");
        return;
    }
    Ref<PvPGameManager> self = this;
    DialogConfirm::Instance().Show(
        Tr("msg_wait_one_player_timeout_find"),
        [] { PvPGameFlowHandler::Instance().QuickPlayOther(); },
        [self] {
            // Tested when the button is pressed, since the dialog is a singleton of its own and
            // the manager may be gone by then.
            if (self) {
                self->LeaveRoomAndGoPvPHome();
            }
        },
        Tr("btn_multiplayer"));
}

// Chooses at most one follow-up, in a fixed order: the arena's return home, then a replay, then
// the chat with the opponent. In the arena the chat's wishes are therefore not looked at, and a
// replay wins over a chat when both are set.
void PvPGameManager::CheckAutoNextAction() {
    const Ref<InGameChatManager> chat = InGameChatManager::Instance();
    if (chat) {
        chat->HideControlButton();
    }
    if (ItemManager::pvpMode == PvPMode::PVPArena) {
        Schedule("ArenaHome", 5,
                 [] { PvPGameFlowHandler::Instance().LeaveRoom([] { Load("ArenaHome"); }); });
        return;
    }
    if (chat && chat->IsReplayAfterMatch()) {
        Schedule("Replay", 5, [] { PvPGameFlowHandler::Instance().Replay(); });
        return;
    }
    if (chat && chat->IsGoChatAfterMatch()) {
        // The opponent's id is copied now, so the delayed step does not depend on the chat manager
        // still being there.
        Schedule("GoChat", 4, [opponent = chat->optChatSenderId] {
            LeaveSuperLeague();
            PvPGameFlowHandler::Instance().LeaveRoom([opponent] {
                // Both values must be set before the scene loads: the lobby reads the flag on its
                // first frame to reopen the chat.
                ItemManager::fromChat = true;
                PvPKeys::OPPONENT_CHAT_ID.Set(opponent);
                Load("EndLessChose");
            });
        });
        return;
    }
    // With no follow-up chosen, the stored opponent is cleared so that an id from an earlier match
    // does not linger.
    PvPKeys::OPPONENT_CHAT_ID.Set("");
}

// Sends the whole record rather than the changed field. After a replay request, a short chat with
// code 3 carries both the code and the replay flag.
void PvPGameManager::SendRecord() {
    PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::GameDataChange, playerData);
}

void PvPGameManager::RegisterGoChat() {
    playerData.chatAfterMacth = true;
    SendRecord();
}

void PvPGameManager::RegisterReplay() {
    playerData.replayAfterMath = true;
    SendRecord();
}

void PvPGameManager::SendShortChat(int chatCode) {
    playerData.chatCode = chatCode;
    SendRecord();
}
