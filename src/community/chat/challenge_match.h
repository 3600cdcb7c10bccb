// How a chat challenge hands its match to the match flow.
#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "pvp/protocol/pvp_game_config.h"

namespace ChallengeMatch {

/// Calls back once the match service has had its chance to connect; the answer says nothing.
void Connect(const Referable& owner, std::function<void(bool)> callback);
void CreateRoom(const PvPGameConfig& config);
void JoinRoom(const PvPGameConfig& config);

}  // namespace ChallengeMatch
