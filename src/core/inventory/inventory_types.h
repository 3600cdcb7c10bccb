// The codes that the inventory shares with the menus, the battle and the online modes. Their
// numbers are stored and sent, so they never change.
#pragma once

/// A league, by combat power. The sixth is the super league, where every ship is at full strength.
enum class CPRange { Range_1 = 1, Range_2, Range_3, Range_4, Range_5, Range_6 };

enum class PvPMode { None = 0, PVP2, PVP4, PVPTeam, PVPArena, PVPSuper };

/// Where a chest came from.
enum class CollectChest {
    Tournament = 0,
    Endless,
    Boss,
    Buy,
    InviteFB,
    DailyQuest,
    IAP,
    DailyVipReward,
    DailyGift,
    SpecialMode,
    ClanReward,
};
