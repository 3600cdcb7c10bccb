// The battle of one side of a match. It plays the shared waves, keeps the local record that the
// battle code writes, shows a row for each player, the leader, the countdowns and the clock,
// ranks the players for the match flow and turns the flow's outcome into the battle's result.
#pragma once

#include <vector>

#include "battle/flow/game_manager.h"
#include "pvp/protocol/pvp_player_data.h"

class PVPPlayerInGame;
class Text;

class PvPGameManager : public GameManager {
public:
    /// The local player's record, which the battle keeps current.
    static inline PvPPlayerData playerData;

    std::vector<Ref<PVPPlayerInGame>> playerInGames;
    bool isGameStarted = false;
    int maxPlayer = 2;
    Ref<Text> countDown;
    Ref<SceneObject> leaderPlayerLayout;
    std::vector<Ref<SceneObject>> leaderPlayerLayoutPositions;
    bool isCountdownTick = false;
    bool isCountdownEndingTick = false;

    void OnFirstFrame() override;

    bool IsFirstHigherSecondResult(const PvPPlayerData& first,
                                   const PvPPlayerData& second) override;
    void OnCountDownTickEvent(const std::string& remainTimeInSeconds) override;
    void OnCountDownEndMatchTickEvent(const std::string& remainTimeInSeconds) override;
    void OnCountDownEndingMatchTickEvent(const std::string& remainTimeInSeconds) override;
    void OnGameFlowEvent(PvPGameFlowEvent eventType) override;
    void OnSomePlayerDataChangeEvent(PvPPlayerSlots listPlayerDatas, DataIn dataPlace) override;
    void OnSubOrAddBetEvent(int betAmount, BetType type) override;
    bool BooksStakes() const override { return true; }
    void OnChangeLeaderEvent(int positionIndex) override;
    bool IsLoseSoFarCompareWithLeader(const PvPPlayerData& player,
                                      const PvPPlayerData& leader) override;

    void RegisterGoChat() override;
    void RegisterReplay() override;
    void SendShortChat(int chatCode) override;

private:
    void CheckAvaiableMiniShips();
    void CheckAutoNextAction();
    void LeaveRoomAndGoPvPHome();
    void ShowDialogThenHome(std::string_view key);
    void OnOpponentsNeverLoaded();
    void SendRecord();
};
