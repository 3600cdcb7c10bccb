// Both ends of the players' property channel: the local player's table, which every change of
// state sends whole with a one-byte code, and the decoding of every player's updates.
#pragma once

#include <optional>

#include "core/singletons/singleton.h"
#include "pvp/protocol/prop_table.h"
#include "pvp/protocol/pvp_player_data.h"

struct MatchPlayer;

/// Receives the decoded updates of every player of the room, the local one's own included.
class IPvPEventInterface {
public:
    virtual ~IPvPEventInterface() = default;
    virtual void OnOpponentLoadGameCompleted() = 0;
    virtual void OnOpponentWin(const MatchPlayer& player, const PvPPlayerData& winPlayerData) = 0;
    virtual void OnOpponentDeath(const PvPPlayerData& deathPlayer) = 0;
    virtual void OnOpponentDataChange(DataIn dataIn) = 0;
    virtual void OnReplayRequestEvent() = 0;
    virtual void OnStartCountDown(const PvPPlayerData& triggerPlayer) = 0;
    virtual void OnStopCountDown() = 0;
};

class PvPPlayerEventHandler final : public TSingleton<PvPPlayerEventHandler> {
public:
    IPvPEventInterface* eventInterface = nullptr;
    /// Kept in the order it goes out in, so that sending it sorts nothing.
    PropTable cachedPlayerProps;

    /// A fresh table with every flag down, at each match set-up.
    void InitData();
    /// The local record that the next update carries under "g".
    void SetData(const PropTable& record);
    /// The record for an update, written over the one that the update before last carried once
    /// nothing else holds it: a busy battle sends one in every step.
    PropValue MakeRecord(const PvPPlayerData& data);
    /// Writes the code and its payload into the table and sends it whole. The local report comes
    /// back before this returns, so the flow has already acted on its own code.
    void SendSyncData(PvPSyncDataCode eventCode, const PropValue& data = {});
    /// Another player's record changes are held until the step's reports have all been heard
    /// (DeliverHeldDataChange), so that several in one step refresh the players once; any other
    /// report, the local player's own included, delivers the held change first.
    void OnReceivedSyncData(const MatchPlayer& player, int pvpEventCode, const PropTable* props);
    void DeliverHeldDataChange();

private:
    std::optional<DataIn> heldDataChange;
    /// The record that the last update replaced, for the next to be written over.
    PropValue spareRecord;
};
