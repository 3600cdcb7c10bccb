// The fixed vocabulary of a match: the service version, the waits and the property keys.
#pragma once

#include <string_view>

// Room properties are looked up by these letters, so a changed letter no longer finds what was
// stored under the old one.
struct PvPConst {
    static constexpr std::string_view version = "1.21";
    static constexpr int SUPER_LEAGUE_ROOM_CODE = 10000;
    static constexpr int COUNT_DOWN_ON_DEATH = 45;
    static constexpr int OPPONENT_WAIT_LOADING_TIME_OUT = 15;
    static constexpr int OPPONENT_WAIT_REPLAY_TIME_OUT = 30;
    static constexpr int DELAY_BEFORE_START_LOADING_GAME = 3;
    // The whole length of the match clock; seconds played before the network time is known are
    // taken off it when the clock starts.
    static constexpr int TOTAL_MATCH_TIME_IN_MINUTES = 5;
    /// A player more than this minus one waves behind the leader is out.
    static constexpr int ABOVE_WAVE_TO_WIN = 6;

    // No two constants here share their letters. A new key needs letters not yet taken, or setting
    // it in the same table would overwrite the other's value.
    static constexpr std::string_view KEY_ROOM_FILTER = "a";
    static constexpr std::string_view KEY_EVENT_CODE = "c";
    static constexpr std::string_view KEY_LOAD_COMPLETED = "d";
    static constexpr std::string_view KEY_PLAYER_DEATH = "f";
    static constexpr std::string_view KEY_PLAYER_DATA = "g";
    static constexpr std::string_view KEY_DEATH_PLAYER_DATA = "h";
    static constexpr std::string_view KEY_HIGHEST_DEATH_PLAYER_DATA = "i";
    static constexpr std::string_view KEY_REPLAY_REQUEST = "j";
    // Read as a flag from the room's own properties; IsGameStarted answers by it.
    static constexpr std::string_view KEY_ROOM_PLAYING = "k";
    static constexpr std::string_view KEY_START_COUNTDOWN = "l";
    static constexpr std::string_view KEY_STOP_COUNTDOWN = "m";
    static constexpr std::string_view KEY_WIN_PLAYER_DATA = "n";

    // The keys of a player's record. There is no "e" and no "aj".
    static constexpr std::string_view USER_ID_KEY = "o";
    static constexpr std::string_view VIP_KEY = "p";
    static constexpr std::string_view DEFEATED_KEY = "q";
    static constexpr std::string_view MATCH_TIME_KEY = "r";
    static constexpr std::string_view WIN_REASON_KEY = "s";
    static constexpr std::string_view NAME_KEY = "t";
    static constexpr std::string_view PVP_POIN_KEY = "u";
    static constexpr std::string_view CP_KEY = "v";
    static constexpr std::string_view WIN_PERCENTAGE_KEY = "w";
    static constexpr std::string_view OWNER_SHIP_KEY = "x";
    static constexpr std::string_view SHIP_SKILL_KEY = "y";
    static constexpr std::string_view COUNTRY_CODE_KEY = "z";
    // The client orders keys by their bytes, so "aa" to "ak" come before "o" in a table that goes
    // out, although they are declared after it here.
    static constexpr std::string_view WAVE_KEY = "aa";
    static constexpr std::string_view WAVE_TIME_KEY = "ab";
    static constexpr std::string_view LIFE_KEY = "ac";
    static constexpr std::string_view ID_KEY = "ad";
    static constexpr std::string_view KEY_CHAT_CODE = "ae";
    static constexpr std::string_view KEY_CHAT_AFTER_MATCH = "af";
    static constexpr std::string_view KEY_REPLAY_AFTER_MATCH = "ag";
    static constexpr std::string_view KEY_CHAT_SENDER_ID = "ah";
    static constexpr std::string_view KEY_ARENA_WIN = "ai";
    static constexpr std::string_view KEY_ARENA_REMAIN_HEART = "ak";
};
