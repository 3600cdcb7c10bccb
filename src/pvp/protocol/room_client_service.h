// The match service over the game's own server: the engine's room client, with its values turned
// into the match code's and back.
#pragma once

#include <memory>

#include "pvp/protocol/match_service.h"

class MsgpackWriter;
class NetTable;
class NetValue;

/// Connects to the address of the setting `services.url`; with none, nothing connects.
std::unique_ptr<MatchService> MakeRoomClientService();

/// The client's values as the match code's, and back; each kind keeps its kind.
PropTable FromNet(const NetTable& table);
PropValue FromNet(const NetValue& value);
NetTable ToNet(const PropTable& table);
NetValue ToNet(const PropValue& value);
/// The table as one MessagePack map, byte for byte what the client writes for ToNet(table).
void WriteNet(MsgpackWriter& writer, const PropTable& table);
