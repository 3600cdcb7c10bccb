/*
 * Turns a numeric clan status into readable text by searching one constant table that pairs each
 * enumerator with its own spelling. A number that matches no row is not an error: it comes back as
 * its decimal digits.
 */
#include "community/clans/clan_protocol.h"

#include <array>
#include <utility>

namespace {

// The row count is part of the type, so adding a row means raising it too; surplus rows do not
// compile.
constexpr std::array<std::pair<ClanStt, const char*>, 21> STATUS_NAMES{{
    {ClanStt::OK, "OK"},
    {ClanStt::ERROR, "ERROR"},
    {ClanStt::NOK, "NOK"},
    {ClanStt::INVALID_PARAM, "INVALID_PARAM"},
    {ClanStt::USER_NOT_JOIN_CLAN, "USER_NOT_JOIN_CLAN"},
    {ClanStt::FORBIDDEN_ACCESS, "FORBIDDEN_ACCESS"},
    {ClanStt::LEADER_SHALL_NOT_LEAVE, "LEADER_SHALL_NOT_LEAVE"},
    {ClanStt::DIFFERENT_CLAN, "DIFFERENT_CLAN"},
    {ClanStt::REACHED_LIMIT, "REACHED_LIMIT"},
    {ClanStt::NOT_IN_FIRST_27_DAYS_OF_MONTH, "NOT_IN_FIRST_27_DAYS_OF_MONTH"},
    {ClanStt::NOT_TIME_TO_KICK, "NOT_TIME_TO_KICK"},
    {ClanStt::REQUEST_HAD_SENT_RECENTLY, "REQUEST_HAD_SENT_RECENTLY"},
    {ClanStt::USER_HAD_JOINED_CLAN, "USER_HAD_JOINED_CLAN"},
    {ClanStt::CLAN_EXISTED, "CLAN_EXISTED"},
    {ClanStt::USER_NOT_FOUND, "USER_NOT_FOUND"},
    {ClanStt::NOT_ENOUGH_GOLD, "NOT_ENOUGH_GOLD"},
    {ClanStt::CLAN_NOT_EXIST, "CLAN_NOT_EXIST"},
    {ClanStt::CLAN_NOT_EMPTY, "CLAN_NOT_EMPTY"},
    {ClanStt::CLAN_IS_FULL, "CLAN_IS_FULL"},
    {ClanStt::USER_HAD_LEFT_RECENTLY, "USER_HAD_LEFT_RECENTLY"},
    {ClanStt::USER_EXISTED, "USER_EXISTED"},
}};

}  // namespace

std::string StatusName(int status) {
    for (const auto& [code, name] : STATUS_NAMES) {
        // The comparison is made on plain integers, so a caller can pass whatever number a reply
        // carried.
        if (static_cast<int>(code) == status) {
            return name;
        }
    }
    return std::to_string(status);
}
