// The match service over the game's own server: the engine's room client, with its values turned
// into the match code's and back.
#pragma once

#include <memory>

#include "pvp/protocol/match_service.h"
#include "pvp/protocol/prop_translation.h"

/// Connects to the setting `services.url`: one address, or those of several processes of one
/// service apart by commas, tried in turn; with none, every connect fails.
std::unique_ptr<MatchService> MakeRoomClientService();
