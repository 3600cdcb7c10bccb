// The records that the clan server and the game exchange: a clan, a member, a request to join, the
// reward histories and a stored channel message. Each lists its members for the wire in `Fields`,
// in the order the server expects them; the keys are the members' names. An empty text travels as
// nil. A `clanId` of 0 means no clan.
#pragma once

#include <cstdint>
#include <string>

namespace Clan {

enum class MemberType { LEADER, MEMBER, NOT_JOIN };

enum class JoinClanReqStatus { PENDING, REJECTED };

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

    template <class Visitor>
    void Fields(Visitor& field) {
        field("clanId", clanId);
        field("name", name);
        field("createdTime", createdTime);
        field("avatar", avatar);
        field("description", description);
        field("reqLevel", reqLevel);
        field("joinFee", joinFee);
        field("clanPoint", clanPoint);
        field("clanGold", clanGold);
        field("memberCount", memberCount);
        field("maxSize", maxSize);
        field("flag", flag);
        field("avatarVip", avatarVip);
        field("avatarBorder", avatarBorder);
    }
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
    /// Clan gold, which the clan shop takes.
    int gold = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("memberId", memberId);
        field("userId", userId);
        field("name", name);
        field("clanId", clanId);
        field("memberType", memberType);
        field("joinTime", joinTime);
        field("leftTime", leftTime);
        field("point", point);
        field("gold", gold);
    }
};

struct JoinClanReq {
    std::string reqId;
    std::string userId;
    std::string name;
    int cp = 0;
    int clanId = 0;
    std::string clanName;
    int clanAvatar = 0;
    int clanFlag = 0;
    int clanAvatarVip = 0;
    int clanAvatarBorder = 0;
    std::int64_t time = 0;
    int fee = 0;
    JoinClanReqStatus status = JoinClanReqStatus::PENDING;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("reqId", reqId);
        field("userId", userId);
        field("name", name);
        field("cp", cp);
        field("clanId", clanId);
        field("clanName", clanName);
        field("clanAvatar", clanAvatar);
        field("clanFlag", clanFlag);
        field("clanAvatarVip", clanAvatarVip);
        field("clanAvatarBorder", clanAvatarBorder);
        field("time", time);
        field("fee", fee);
        field("status", status);
    }
};

struct ClanRewardHistory {
    int clanId = 0;
    std::string name;
    int point = 0;
    int rank = 0;
    int gold = 0;
    int prize = 0;
    int totalGold = 0;
    std::int64_t time = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("clanId", clanId);
        field("name", name);
        field("point", point);
        field("rank", rank);
        field("gold", gold);
        field("prize", prize);
        field("totalGold", totalGold);
        field("time", time);
    }
};

struct MemberRewardHistory {
    int memberId = 0;
    std::string userId;
    std::string name;
    int clanId = 0;
    std::string clanName;
    int point = 0;
    int rank = 0;
    /// The member's share of the clan's reward gold, as a fraction.
    float rate = 0;
    int prize = 0;
    /// Milliseconds since 1970 began, in UTC.
    std::int64_t time = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("memberId", memberId);
        field("userId", userId);
        field("name", name);
        field("clanId", clanId);
        field("clanName", clanName);
        field("point", point);
        field("rank", rank);
        field("rate", rate);
        field("prize", prize);
        field("time", time);
    }
};

// The capitals are the keys on the wire.
struct ChannelMsg {
    std::string Sender;
    std::string Message;
    int MsgId = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("Sender", Sender);
        field("Message", Message);
        field("MsgId", MsgId);
    }
};

}  // namespace Clan
