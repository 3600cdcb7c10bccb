/*
 * Passes each call on to the single PvPGameFlowHandler, so that chat code can connect, create or
 * join a room by code without including the match flow's header.
 */
#include "community/chat/challenge_match.h"

#include "pvp/protocol/pvp_game_flow_handler.h"

void ChallengeMatch::Connect(const Referable& owner, std::function<void(bool)> callback) {
    PvPGameFlowHandler::Instance().Connect(owner, std::move(callback));
}

void ChallengeMatch::CreateRoom(const PvPGameConfig& config) {
    PvPGameFlowHandler::Instance().CreateRoomWithCode(config);
}

void ChallengeMatch::JoinRoom(const PvPGameConfig& config) {
    PvPGameFlowHandler::Instance().JoinRoomWithCode(config);
}
