// One player's live record in a match, and the codes of the events that carry it to the others.
#pragma once

#include <string>

enum class PvPSyncDataCode {
    None,
    UnpublishRoomKey,
    LevelData,
    RoomDataChange,
    GameDataChange,
    LoadGamePlayCompleted,
    LoadRoomCompleted,
    ResetState,
    WinOnCountDownTimeOut,
    WinOnReachTargetFirst,
    Death,
    StartCountDown,
    StopCountDown,
    RequestReplay,
    DumpGameDataChange,
};

// TODO(pvp): the win reason, the chat and arena fields, and the form in which the record is sent.
struct PvPPlayerData {
    bool isLocalPlayer = false;
    std::string userId;
    bool isDefeat = false;
    float matchTime = 0;
    std::string name;
    int pvpPoint = 0;
    int cp = 0;
    int winPercent = 0;
    /// The ship's number, from 1.
    int ownedShip = 0;
    /// That ship's skin.
    int shipSkill = 0;
    std::string countryCode;
    std::string id;
    /// From 1; 0 before the first wave.
    int wave = 0;
    int life = 0;
    /// Whole seconds spent in the current wave.
    int waveTime = 0;
    int vip = 0;
};
