// How scenes hear from the match flow. While a component of either base is switched on it is the
// flow's one callback of its kind: a room callback for menus and waiting rooms, a game callback for
// the battle.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "pvp/protocol/pvp_game_config.h"
#include "pvp/protocol/pvp_game_flow_event.h"
#include "pvp/protocol/pvp_player_data.h"

/// The records of the room, one slot a seat, the local player first; empty seats are empty.
using PvPPlayerSlots = std::span<const std::optional<PvPPlayerData>>;

class IRoomCallback {
public:
    virtual ~IRoomCallback() = default;
    /// Nothing when this scene does not make the local record.
    virtual std::optional<PvPPlayerData> InitLocalPlayerData() { return std::nullopt; }
    /// The level as JSON, on the master when the room is complete.
    virtual std::string CreateLevelData() { return {}; }
    virtual void OnGameFlowEvent(PvPGameFlowEvent /*eventType*/) {}
    virtual void OnReceivedSyncLevelDataEvent(const std::string& /*jsonLevelData*/) {}
    /// Negative to take the stake, positive to return it.
    virtual void OnSubOrAddBetEvent(int /*betAmount*/, BetType /*betType*/) {}
    virtual void OnSomePlayerDataChangeEvent(PvPPlayerSlots /*listPlayerDatas*/,
                                             DataIn /*dataPlace*/) {}
    /// Whether `OnSubOrAddBetEvent` books the stake in the wallet, so that nobody else does.
    virtual bool BooksStakes() const { return false; }
};

class IGameCallback {
public:
    virtual ~IGameCallback() = default;
    /// The default ranks every record above every other.
    virtual bool IsFirstHigherSecondResult(const PvPPlayerData& /*first*/,
                                           const PvPPlayerData& /*second*/) {
        return true;
    }
    virtual void OnCountDownTickEvent(const std::string& /*remainTimeInSeconds*/) {}
    virtual void OnCountDownEndMatchTickEvent(const std::string& /*remainTimeInSeconds*/) {}
    virtual void OnCountDownEndingMatchTickEvent(const std::string& /*remainTimeInSeconds*/) {}
    virtual void OnGameFlowEvent(PvPGameFlowEvent /*eventType*/) {}
    virtual void OnSomePlayerDataChangeEvent(PvPPlayerSlots /*listPlayerDatas*/,
                                             DataIn /*dataPlace*/) {}
    virtual void OnSubOrAddBetEvent(int /*betAmount*/, BetType /*betType*/) {}
    virtual void OnChangeLeaderEvent(int /*positionIndex*/) {}
    /// The lag rule: true when the player has fallen too far behind and is out.
    virtual bool IsLoseSoFarCompareWithLeader(const PvPPlayerData& /*localPlayer*/,
                                              const PvPPlayerData& /*leader*/) {
        return false;
    }
    virtual bool BooksStakes() const { return false; }
};

class PvPRoomMonoBehaviour : public Component, public IRoomCallback {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class PvPGameMonoBehaviour : public Component, public IGameCallback {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Adds a signed stake to the wallet: a zero or negative amount is spending, a positive one income.
void BookPvPStake(int betAmount, BetType betType);
