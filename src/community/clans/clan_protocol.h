// The codes that the clan server speaks: the type that opens every request, the status that opens
// every reply, and the small enumerations that travel inside them.
#pragma once

#include <string>

namespace Clan {

enum class ClanRequestType {
    CREATE_CLAN = 30,
    EDIT_CLAN = 31,
    ASK_JOIN_CLAN = 32,
    FETCH_JOIN_CLAN = 33,
    APPROVE_JOIN_CLAN = 34,
    LEAVE_CLAN = 35,
    KICK_MEMBER = 36,
    FETCH_RANDOM_CLAN = 37,
    SEARCH_CLAN = 38,
    READ_TOP_CLAN = 39,
    READ_TOP_MEMBER = 40,
    READ_CLAN_INFO = 41,
    CHECK_DONATE_CLAN = 42,
    DONATE_CLAN = 43,
    CHECK_CONTRIBUTE_CLAN_POINT = 44,
    CONTRIBUTE_CLAN_POINT = 45,
    CONSUME_CLAN_GOLD = 46,
    DELETE_CLAN = 47,
    READ_HISTORY_TOP_CLAN = 48,
    READ_HISTORY_TOP_MEMBER = 49,
    RELINQUISH_LEADER = 56,
    FETCH_SENT_JOIN_CLAN = 59,
    CANCEL_SENT_JOIN_CLAN = 60,
    CHECK_ATTEND_CLAN = 61,
    ATTEND_CLAN = 62,
    CHECK_CLAIM_ACCUM_CLAN_AWARD = 63,
    CLAIM_ACCUM_CLAN_AWARD = 64,
    TRANSFER_CLAN_ACCOUNT = 1000,
    EXPAND_CLAN_SIZE = 1001,
    LOAD_CHANNEL_HISTORY = 1002,
    READ_FULL_CLAN_INFO = 1003,
};

/// Where contributed clan points come from.
enum class ClanPointSupply { DailyQuest, WeeklyQuest, Tournament, PvP, BossWorld, Event };

inline constexpr int CLAN_POINT_SUPPLY_COUNT = 6;

struct ClanBaseRequest {
    explicit ClanBaseRequest(ClanRequestType type) : type(type) {}

    ClanRequestType type;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("type", type);
    }
};

struct ClanBaseResponse {
    /// A `ClanStt`; a reply that leaves it out counts as a success.
    int status = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("status", status);
    }
};

}  // namespace Clan

enum class ClanStt {
    OK = 0,
    ERROR = 1,
    NOK = 999,
    INVALID_PARAM = 100,
    USER_NOT_JOIN_CLAN = 101,
    FORBIDDEN_ACCESS = 102,
    LEADER_SHALL_NOT_LEAVE = 103,
    DIFFERENT_CLAN = 104,
    REACHED_LIMIT = 105,
    NOT_IN_FIRST_27_DAYS_OF_MONTH = 106,
    NOT_TIME_TO_KICK = 107,
    REQUEST_HAD_SENT_RECENTLY = 108,
    USER_HAD_JOINED_CLAN = 1000,
    CLAN_EXISTED = 1001,
    USER_NOT_FOUND = 1002,
    NOT_ENOUGH_GOLD = 1003,
    CLAN_NOT_EXIST = 1004,
    CLAN_NOT_EMPTY = 1005,
    CLAN_IS_FULL = 1006,
    USER_HAD_LEFT_RECENTLY = 1007,
    USER_EXISTED = 109,
};

/// "CLAN_IS_FULL" for 1006; the digits of a code that has no name.
std::string StatusName(int status);
