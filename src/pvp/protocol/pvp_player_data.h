// One player's live record in a match, the codes of the updates that carry it to the others, and
// the record's form on the wire.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pvp/protocol/match_service.h"

class PropTable;

/// Travels as one byte under "c". Also names the game events that battle and room hand in.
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

enum class WinReason { None, WinOnCountdown, WinOnReachTarget };

/// Which side a change of the records is for.
enum class DataIn { Game, Room };

struct PvPPlayerData {
    /// Only the local player's entry in the flow's cache; never sent.
    bool isLocalPlayer = false;
    /// The match service's id of the player.
    std::string userId;
    bool isDefeat = false;
    /// Seconds since the match started, to two decimals.
    float matchTime = 0;
    WinReason winReason = WinReason::None;
    std::string name;
    int pvpPoint = 0;
    int cp = 0;
    int winPercent = 0;
    /// The ship's type, from 1.
    int ownedShip = 0;
    /// That ship's skin.
    int shipSkill = 0;
    std::string countryCode;
    /// The leaderboard id.
    std::string id;
    /// From 1; 0 before the first wave.
    int wave = 0;
    int life = 0;
    /// Whole seconds spent in the current wave.
    int waveTime = 0;
    int vip = 0;
    /// The last quick-chat code sent in the match.
    int chatCode = 0;
    bool chatAfterMacth = false;
    bool replayAfterMath = false;
    std::string chatSenderID;
    /// The waiting room sends -1 for both outside the arena.
    int arenaWin = 0;
    int arenaRemainHeart = 0;

    /// All 22 keys, in the order of their spelling, which is the order they go out in.
    static PropTable CreateData(const PvPPlayerData& data);
    /// The same, written over a table that CreateData made, so that its entries and texts keep
    /// their room; a table of other keys is made afresh.
    static void WriteData(const PvPPlayerData& data, PropTable& table);
    /// Nothing when a required key is missing or of another kind. Texts that are absent or null
    /// read as empty.
    static std::optional<PvPPlayerData> Parse(const PropTable& table);
    /// The same, read over a record held from before so that its texts keep their room: every
    /// field ends as Parse gives it. False where Parse gives nothing, and then `into` holds no
    /// record worth reading.
    static bool ParseInto(const PropTable& table, PvPPlayerData& into);
    /// What ParseInto gives for the table that CreateData or WriteData makes of `written`, taken
    /// from the record itself: a copy of it but for isLocalPlayer, which is never sent. False,
    /// with `into` holding no record worth reading, where that table does not read.
    static bool ReadWrittenInto(const PvPPlayerData& written, PvPPlayerData& into);
};

/// Another player's record as read from their table when it arrived, away from the step, with
/// the record's table it was read from.
struct PvPRecordReading final : MatchTableReading {
    /// The table under the record's key; null when there is none.
    std::shared_ptr<const PropTable> from;
    /// As PvPPlayerData::Parse reads `from`; nothing when it does not read or is not there.
    std::optional<PvPPlayerData> record;
    /// The update's code, as EventCodeOf reads the table.
    int eventCode = 0;

    /// The service's table reader for the match: reads only the table it is given.
    static std::shared_ptr<const MatchTableReading> Read(const PropTable& table);
    /// The one byte under "c"; 0 when there is none.
    static int EventCodeOf(const PropTable& table);
};
