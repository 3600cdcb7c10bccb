// The spellings of the stored keys that `GAMESTATE` publishes by name. Code reads and writes them
// through the handles of the neighbouring headers, which are built from these.
#pragma once

struct SharedKeyNames {
    static constexpr const char* PREF_CLAIM_DAILY_QUEST = "ClaimDailyQuest";
    static constexpr const char* PREF_CLAIM_ITEM_QUEST = "ClaimItemQuest";
    static constexpr const char* PREF_ITEM_QUEST_PROGRESS = "ItemQuestProgress";
    static constexpr const char* PREF_ITEM_QUEST_ID = "ItemQuestId";
    static constexpr const char* NORMAL_CHEST = "NormalChest";
    static constexpr const char* EPIC_CHEST = "EpicChest";
    static constexpr const char* PIECE = "Piece";
    static constexpr const char* TICKET = "TicketMiniship";
    static constexpr const char* CLAIM_CHEST_BOSS = "ClaimChestBoss";
    static constexpr const char* STATE_GUN10_ENDLESS = "StateGun10Endless";
    static constexpr const char* FIRST_PLAY_PVP = "FirstPlayPVP";
    static constexpr const char* FIRST_PLAY_BOSSWORLD = "FirstPlayBossWorld";
    static constexpr const char* FIRST_PLAY_EVENT = "FirstPlayEvent";
    static constexpr const char* FIRST_PLAY_TOURNAMENT = "FirstPlayTournament";
    static constexpr const char* FIRST_PLAY_CLAN = "FirstPlayClan";
};
