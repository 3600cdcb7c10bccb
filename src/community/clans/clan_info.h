// A clan and a membership, as the clan server describes them. A `clanId` of 0 means no clan.
#pragma once

#include <cstdint>
#include <string>

namespace Clan {

enum class MemberType { LEADER, MEMBER, NOT_JOIN };

struct ClanInfo {
    int clanId = 0;
    std::string name;
    std::int64_t createdTime = 0;
    int avatar = 0;
    std::string description;
    int reqLevel = 0;
    int joinFee = 0;
    int clanPoint = 0;
    int clanGold = 0;
    int memberCount = 0;
    int maxSize = 0;
    int flag = 0;
    /// 1 when `avatar` indexes the VIP pictures.
    int avatarVip = 0;
    int avatarBorder = 0;
};

struct MemberInfo {
    int memberId = 0;
    std::string userId;
    std::string name;
    int clanId = 0;
    MemberType memberType = MemberType::LEADER;
    std::int64_t joinTime = 0;
    std::int64_t leftTime = 0;
    int point = 0;
    int gold = 0;
};

}  // namespace Clan
