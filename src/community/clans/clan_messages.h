// The request and reply of every clan operation, with their members in the order of the wire:
// after `type` in a request, after `status` in a reply. A record or a list that is absent travels
// as nil.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "community/clans/clan_info.h"
#include "community/clans/clan_protocol.h"

namespace Clan {

// The type number is fixed at compile time, so every operation is a C++ type of its own. `Fields`
// is not virtual and a derived one hides its base's, so a visitor must be given the concrete
// request: through a `ClanBaseRequest` reference it would see the base's members only.
template <ClanRequestType TYPE>
struct ClanRequest : ClanBaseRequest {
    ClanRequest() : ClanBaseRequest(TYPE) {}
};

/// A request that names only the player.
template <ClanRequestType TYPE>
struct UserRequest : ClanRequest<TYPE> {
    std::string userId;

    template <class Visitor>
    void Fields(Visitor& field) {
        // The base goes first, which puts `type` ahead of `userId`. These calls set the order on
        // the wire, so moving one changes the message even when the keys stay the same.
        ClanBaseRequest::Fields(field);
        field("userId", userId);
    }
};

/// A request that names the player and a moment, which no one sets.
template <ClanRequestType TYPE>
struct StampedRequest : UserRequest<TYPE> {
    // Travels as 0, but stays listed because the server expects a member in this place.
    std::int64_t timestamp = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        // The base needs its `<TYPE>` here, since a base that depends on a template parameter is
        // not searched for plain names. Structs that are not templates, such as
        // `CreateClanRequest`, can leave it out.
        UserRequest<TYPE>::Fields(field);
        field("timestamp", timestamp);
    }
};

/// Create and edit send the same members.
template <ClanRequestType TYPE>
struct ClanRecordRequest : UserRequest<TYPE> {
    // Separate from the name inside `clan`: setting one does not set the other.
    std::string name;
    std::optional<ClanInfo> clan;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest<TYPE>::Fields(field);
        field("name", name);
        field("clan", clan);
    }
};

// On the wire this is the edit request's list with `initFee` at the end: type, userId, name, clan,
// initFee. A member added to the shared base would come before the fee and change the edit request
// too.
struct CreateClanRequest : ClanRecordRequest<ClanRequestType::CREATE_CLAN> {
    int initFee = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanRecordRequest::Fields(field);
        field("initFee", initFee);
    }
};

using EditClanRequest = ClanRecordRequest<ClanRequestType::EDIT_CLAN>;

struct AskJoinClanRequest : UserRequest<ClanRequestType::ASK_JOIN_CLAN> {
    std::string name;
    int cp = 0;
    // Must be set before sending, since the default 0 means no clan.
    int clanId = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("name", name);
        field("cp", cp);
        field("clanId", clanId);
    }
};

/// A page of a list that belongs to the player.
template <ClanRequestType TYPE>
struct PageRequest : UserRequest<TYPE> {
    // The page is given as a start and a length, not as a page number: with a `limit` of 20, the
    // third page starts at a `skip` of 40.
    int skip = 0;
    int limit = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest<TYPE>::Fields(field);
        field("skip", skip);
        field("limit", limit);
    }
};

using FetchJoinClanRequest = PageRequest<ClanRequestType::FETCH_JOIN_CLAN>;
using FetchSentJoinClanRequest = PageRequest<ClanRequestType::FETCH_SENT_JOIN_CLAN>;

/// A request about one join request.
template <ClanRequestType TYPE>
struct JoinRequestRequest : UserRequest<TYPE> {
    // Taken from the `JoinClanReq` that a row keeps; answering a request and cancelling one both
    // find it by this id.
    std::string reqId;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest<TYPE>::Fields(field);
        field("reqId", reqId);
    }
};

// Serves for a rejection as well: `accept` false turns the request down, and that is the default,
// so an approval must set it.
struct ApproveJoinClanRequest : JoinRequestRequest<ClanRequestType::APPROVE_JOIN_CLAN> {
    bool accept = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        JoinRequestRequest::Fields(field);
        field("accept", accept);
    }
};

using LeaveClanRequest = UserRequest<ClanRequestType::LEAVE_CLAN>;

// Names two players: `userId` is the one who asks and `kickUserId` the one who has to go.
struct KickMemberRequest : UserRequest<ClanRequestType::KICK_MEMBER> {
    std::string kickUserId;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("kickUserId", kickUserId);
    }
};

// Its reply has the same shape as a search's, so one piece of code can show the clans of both.
struct FetchRandomClanRequest : UserRequest<ClanRequestType::FETCH_RANDOM_CLAN> {
    int level = 0;
    int gold = 0;
    int size = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("level", level);
        field("gold", gold);
        field("size", size);
    }
};

// Names no player. `skip` and `limit` are listed again here because `PageRequest` would bring
// `userId` with it.
struct SearchClanRequest : ClanRequest<ClanRequestType::SEARCH_CLAN> {
    std::string clanName;
    int skip = 0;
    int limit = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseRequest::Fields(field);
        field("clanName", clanName);
        field("skip", skip);
        field("limit", limit);
    }
};

/// A request about a clan, which need not be the player's.
template <ClanRequestType TYPE>
struct ClanIdRequest : ClanRequest<TYPE> {
    int clanId = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseRequest::Fields(field);
        field("clanId", clanId);
    }
};

using ReadTopClanRequest = ClanIdRequest<ClanRequestType::READ_TOP_CLAN>;

// Needs the player as well as the clan, so it starts from `UserRequest`; `ClanIdRequest` would
// leave `userId` out.
struct ReadTopMemberRequest : UserRequest<ClanRequestType::READ_TOP_MEMBER> {
    int clanId = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("clanId", clanId);
    }
};

using ReadClanInfoRequest = UserRequest<ClanRequestType::READ_CLAN_INFO>;
using CheckDonateClanRequest = StampedRequest<ClanRequestType::CHECK_DONATE_CLAN>;

// Lists `timestamp` itself and is not built on `StampedRequest`, because that base would put it
// ahead of `gold` and break the order.
struct DonateClanRequest : UserRequest<ClanRequestType::DONATE_CLAN> {
    int gold = 0;
    std::int64_t timestamp = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("gold", gold);
        field("timestamp", timestamp);
    }
};

using CheckContributeClanPointRequest =
    StampedRequest<ClanRequestType::CHECK_CONTRIBUTE_CLAN_POINT>;

// The points and their source go before `timestamp`, so this one cannot start from
// `StampedRequest` either. `supply` is also the index into `remain` in the reply to the check.
struct ContributeClanPointRequest : UserRequest<ClanRequestType::CONTRIBUTE_CLAN_POINT> {
    // The default is a real source, so a sender that forgets to set this reports a daily quest.
    ClanPointSupply supply = ClanPointSupply::DailyQuest;
    int point = 0;
    std::int64_t timestamp = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("supply", supply);
        field("point", point);
        field("timestamp", timestamp);
    }
};

struct ConsumeClanGoldRequest : UserRequest<ClanRequestType::CONSUME_CLAN_GOLD> {
    // Counted in clan gold. The reply is a bare status, so the new balance has to come from
    // elsewhere.
    int price = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("price", price);
    }
};

using DeleteClanRequest = UserRequest<ClanRequestType::DELETE_CLAN>;

// The clan's history is asked for by clan, without naming the player, and `size` follows `clanId`
// on the wire.
struct ReadHistoryTopClanRequest : ClanIdRequest<ClanRequestType::READ_HISTORY_TOP_CLAN> {
    int size = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanIdRequest::Fields(field);
        field("size", size);
    }
};

// The member's history is asked for by player alone; each record in the reply carries its own
// `clanId`.
struct ReadHistoryTopMemberRequest : UserRequest<ClanRequestType::READ_HISTORY_TOP_MEMBER> {
    int size = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("size", size);
    }
};

// `userId` is the leader who steps down and `successorUserId` the member who follows. The reply
// does not name the new leader, so the clan must be read again to show the change.
struct RelinquishLeaderRequest : UserRequest<ClanRequestType::RELINQUISH_LEADER> {
    std::string successorUserId;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("successorUserId", successorUserId);
    }
};

using CancelSentJoinClanRequest = JoinRequestRequest<ClanRequestType::CANCEL_SENT_JOIN_CLAN>;

using CheckAttendClanRequest = StampedRequest<ClanRequestType::CHECK_ATTEND_CLAN>;

// `point` goes before `timestamp`, the same order as in a donation, so both are listed here.
struct AttendClanRequest : UserRequest<ClanRequestType::ATTEND_CLAN> {
    int point = 0;
    std::int64_t timestamp = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        UserRequest::Fields(field);
        field("point", point);
        field("timestamp", timestamp);
    }
};

using CheckClaimAccumClanAwardRequest =
    StampedRequest<ClanRequestType::CHECK_CLAIM_ACCUM_CLAN_AWARD>;

// Here the moment comes before the points, so `StampedRequest` fits as the base: type, userId,
// timestamp, userPoint.
struct ClaimAccumClanAwardRequest : StampedRequest<ClanRequestType::CLAIM_ACCUM_CLAN_AWARD> {
    int userPoint = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        StampedRequest::Fields(field);
        field("userPoint", userPoint);
    }
};

// Two account ids stand in place of the usual `userId`, so this starts from `ClanRequest`.
// Swapping `fromId` and `toId` would turn the transfer around.
struct TransferClanAccountRequest : ClanRequest<ClanRequestType::TRANSFER_CLAN_ACCOUNT> {
    std::string fromId;
    std::string toId;
    std::string toName;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseRequest::Fields(field);
        field("fromId", fromId);
        field("toId", toId);
        field("toName", toName);
    }
};

using ExpandClanSizeRequest = UserRequest<ClanRequestType::EXPAND_CLAN_SIZE>;

struct LoadChannelHistoryRequest : ClanRequest<ClanRequestType::LOAD_CHANNEL_HISTORY> {
    // For a clan's channel this is the padded text kept under `ClanKeys::CLAN_ID`, not the plain
    // number.
    std::string channelName;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseRequest::Fields(field);
        field("channelName", channelName);
    }
};

using ReadFullClanInfoRequest = UserRequest<ClanRequestType::READ_FULL_CLAN_INFO>;

// Replies that carry nothing but their status.
using CreateClanResponse = ClanBaseResponse;
using EditClanResponse = ClanBaseResponse;
using AskJoinClanResponse = ClanBaseResponse;
using ApproveJoinClanResponse = ClanBaseResponse;
using LeaveClanResponse = ClanBaseResponse;
using KickMemberResponse = ClanBaseResponse;
using ContributeClanPointResponse = ClanBaseResponse;
using ConsumeClanGoldResponse = ClanBaseResponse;
using DeleteClanResponse = ClanBaseResponse;
using RelinquishLeaderResponse = ClanBaseResponse;
using CancelSentJoinClanResponse = ClanBaseResponse;
using AttendClanResponse = ClanBaseResponse;
using ClaimAccumClanAwardResponse = ClanBaseResponse;
using TransferClanAccountResponse = ClanBaseResponse;
using ExpandClanSizeResponse = ClanBaseResponse;

/// A reply with one list of records under `records`.
template <class Record>
struct RecordsResponse : ClanBaseResponse {
    // A nil list leaves this without a value, which differs from an empty list, so test it or use
    // `value_or` before reading.
    std::optional<std::vector<Record>> records;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseResponse::Fields(field);
        field("records", records);
    }
};

/// A page of join requests.
struct JoinRequestsResponse : RecordsResponse<JoinClanReq> {
    // Not to be taken for the length of `records`, which holds one page.
    int total = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        RecordsResponse::Fields(field);
        field("total", total);
    }
};

using FetchJoinClanResponse = JoinRequestsResponse;
using FetchSentJoinClanResponse = JoinRequestsResponse;

// The list travels under `clans`, so `RecordsResponse<ClanInfo>` would not do: its key is
// `records`.
struct SearchClanResponse : ClanBaseResponse {
    std::optional<std::vector<ClanInfo>> clans;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseResponse::Fields(field);
        field("clans", clans);
    }
};

using FetchRandomClanResponse = SearchClanResponse;

struct ReadTopClanResponse : SearchClanResponse {
    // A text, not a number, and empty when the server sends nil, so it must be checked before it
    // is parsed.
    std::string rank;

    template <class Visitor>
    void Fields(Visitor& field) {
        SearchClanResponse::Fields(field);
        field("rank", rank);
    }
};

/// A reply that ends with a list of members and a rank.
template <class Reply>
struct WithMembers : Reply {
    // Both members follow everything that `Reply` lists. On `ClanBaseResponse` the wire reads
    // status, members, rank; on `ReadClanInfoResponse` the members come after `expandCost`, so a
    // member added to that reply moves them in the full one.
    std::optional<std::vector<MemberInfo>> members;
    // In the full clan reply this stands beside `clanRank`, which is the one that the clan popup
    // shows.
    std::string rank;

    template <class Visitor>
    void Fields(Visitor& field) {
        Reply::Fields(field);
        field("members", members);
        field("rank", rank);
    }
};

using ReadTopMemberResponse = WithMembers<ClanBaseResponse>;

// `member` and `clan` can each be absent on their own, so a reader tests both. The leader's id and
// name are sent apart from the clan's record, which has no member for them.
struct ReadClanInfoResponse : ClanBaseResponse {
    std::optional<MemberInfo> member;
    std::optional<ClanInfo> clan;
    std::string leaderUserId;
    std::string leaderName;
    std::string clanRank;
    int expandCost = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseResponse::Fields(field);
        field("member", member);
        field("clan", clan);
        field("leaderUserId", leaderUserId);
        field("leaderName", leaderName);
        field("clanRank", clanRank);
        field("expandCost", expandCost);
    }
};

// Serves the attendance check too, so a member added here changes the layout of both replies.
struct CheckDonateClanResponse : ClanBaseResponse {
    int remain = 0;
    std::int64_t tillNext = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseResponse::Fields(field);
        field("remain", remain);
        field("tillNext", tillNext);
    }
};

using CheckAttendClanResponse = CheckDonateClanResponse;

struct DonateClanResponse : ClanBaseResponse {
    // Brings the clan's record back with the reply, so a caller can refresh it without another
    // request, provided that it is there.
    std::optional<ClanInfo> clan;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseResponse::Fields(field);
        field("clan", clan);
    }
};

// Where the donation check has one number, this has a list with an entry for each source. The list
// can be absent or shorter than the enum, so check its size before indexing with a
// `ClanPointSupply`.
struct CheckContributeClanPointResponse : ClanBaseResponse {
    /// By `ClanPointSupply`.
    std::optional<std::vector<int>> remain;
    std::int64_t tillNext = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseResponse::Fields(field);
        field("remain", remain);
        field("tillNext", tillNext);
    }
};

using ReadHistoryTopClanResponse = RecordsResponse<ClanRewardHistory>;
using ReadHistoryTopMemberResponse = RecordsResponse<MemberRewardHistory>;
using LoadChannelHistoryResponse = RecordsResponse<ChannelMsg>;

struct CheckClaimAccumClanAwardResponse : ClanBaseResponse {
    int claimed = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        ClanBaseResponse::Fields(field);
        field("claimed", claimed);
    }
};

using ReadFullClanInfoResponse = WithMembers<ReadClanInfoResponse>;

}  // namespace Clan
