/*
 * Answers the clan protocol from memory over loopback HTTP. The loopback server's thread hands
 * each raw request to Serve, which checks the path and picks the reply by the current shape.
 * Unless that shape is a fixed failure, the body is decoded first for its type alone and then in
 * Dispatch as the record of that type. Dispatch reads and changes the maps and returns an encoded
 * reply, which Shaped may rewrite item by item. One mutex guards the maps and the shape; Serve and
 * the public methods that touch them take it, and the private helpers take no lock of their own.
 */
#include "support/clan_stand_in.h"

#include <fmt/format.h>

#include <algorithm>

#include "community/clans/clan_codec.h"
#include "community/clans/clan_messages.h"

using namespace Clan;

namespace {

constexpr std::string_view PATH = "/api1/dravok/pack";
constexpr int START_SIZE = 20;
constexpr int EXPAND_COST = 100;
// Points a member needs for each reward in turn; the number already claimed is the index of the
// next one. With 1,500 points the first claim passes against 1,000 and the second is refused
// against 2,000.
constexpr int TIERS[] = {1000, 2000, 5000, 10000, 20000, 30000, 40000, 50000, 70000, 90000};
constexpr int DONATION_POINTS = 100;
// A donation is divided by this in whole numbers: 25,000 gold adds 2 clan gold and 9,999 adds
// none.
constexpr int GOLD_PER_CLAN_GOLD = 10000;
constexpr std::int64_t A_DAY_MS = 86'400'000;
// The month of the driver's own date, 15 January 2030.
constexpr std::int64_t LAST_PRIZE_MS = 1'894'665'600'000;

struct Typed {
    int type = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("type", type);
    }
};

// The error text is dropped: a body that does not decode goes on as whatever Decode left in the
// record, and the caller is not told.
template <class Request>
Request Read(const std::string& body) {
    Request request;
    std::string error;
    Decode(body, request, error);
    return request;
}

template <class Response>
std::string Send(Response response) {
    return Encode(std::move(response));
}

std::string Status(ClanStt status) {
    ClanBaseResponse response;
    response.status = static_cast<int>(status);
    return Send(response);
}

std::string Ok() {
    return Status(ClanStt::OK);
}

void PutBigEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

void WriteUnsigned(MsgpackWriter& out, std::uint64_t value) {
    std::string bytes;
    if (value <= 0xff) {
        out.Byte(static_cast<std::uint8_t>(value));
        return;
    }
    // Picks the narrowest of the 16, 32 and 64-bit unsigned forms and its MessagePack marker. 300
    // becomes 0xcd 0x01 0x2c, while 70,000 no longer fits 2 bytes and takes 0xce with four.
    const int size = value <= 0xffff ? 2 : value <= 0xffffffff ? 4 : 8;
    bytes.push_back(static_cast<char>(size == 2 ? 0xcd : size == 4 ? 0xce : 0xcf));
    PutBigEndian(bytes, value, size);
    out.Raw(bytes);
}

// Copies one item, changing integer and float forms as asked.
void Copy(MsgpackReader& in, MsgpackWriter& out, ClanStandIn::Shape shape) {
    MsgpackItem item;
    in.Read(item);
    switch (item.kind) {
        case MsgpackKind::Nil:
            return out.Nil();
        case MsgpackKind::Bool:
            return out.Bool(item.boolean);
        case MsgpackKind::Int:
            if (shape == ClanStandIn::Shape::UnsignedForms && item.integer >= 0) {
                return WriteUnsigned(out, static_cast<std::uint64_t>(item.integer));
            }
            return out.Int(item.integer);
        case MsgpackKind::Float:
            if (shape == ClanStandIn::Shape::Float64) {
                return out.Float64(item.real);
            }
            return out.Float32(static_cast<float>(item.real));
        case MsgpackKind::String:
            return out.String(item.bytes);
        case MsgpackKind::Array:
            out.Array(item.count);
            for (std::uint32_t i = 0; i < item.count; ++i) {
                Copy(in, out, shape);
            }
            return;
        case MsgpackKind::Map:
            out.Map(item.count);
            for (std::uint32_t i = 0; i < item.count * 2; ++i) {
                Copy(in, out, shape);
            }
            return;
        default:
            return out.Binary(item.bytes);
    }
}

}  // namespace

// The server is the last member declared, so the maps exist before its thread starts, and it is
// destroyed first, which ends the thread while they are still alive. The seeding below takes no
// lock, as no client has been given the port before the constructor returns.
ClanStandIn::ClanStandIn() : server([this](const std::string& raw) { return Serve(raw); }) {
    const struct {
        const char* name;
        const char* leader;
        int avatar;
        int vip;
        int level;
        int fee;
        int points;
    } seeds[] = {
        {"Nebula Wolves", "Kestrel", 3, 0, 0, 0, 18200},
        {"Iron Comets", "Vanta", 5, 1, 10, 10000, 42750},
        {"Star Forge", "Orrin", 11, 0, 0, 20000, 9600},
    };
    for (const auto& seed : seeds) {
        ClanInfo clan;
        clan.clanId = nextClanId++;
        clan.name = seed.name;
        clan.avatar = seed.avatar;
        clan.avatarVip = seed.vip;
        clan.description =
            fmt::format("{} fly together every evening. All pilots welcome.", seed.name);
        clan.reqLevel = seed.level;
        clan.joinFee = seed.fee;
        clan.clanPoint = seed.points;
        clan.clanGold = seed.points / 100;
        clan.maxSize = START_SIZE;
        const std::string leaderId = fmt::format("lead{:06}", clan.clanId);
        leaders[clan.clanId] = {leaderId, seed.leader, true};
        // Stored before Join, which counts the leader in through the map; storing this local copy
        // afterwards would overwrite the count.
        clans[clan.clanId] = clan;
        MemberInfo& leader = MemberOf(leaderId);
        leader.name = seed.leader;
        Join(leader, clan.clanId, seed.points / 3);
        // Comes after Join, which makes everyone a plain member.
        leader.memberType = MemberType::LEADER;
    }
}

void ClanStandIn::Answer(Shape newShape, int status) {
    const std::scoped_lock lock(mutex);
    shape = newShape;
    shapeStatus = status;
}

std::vector<std::string> ClanStandIn::Bodies() const {
    std::vector<std::string> bodies;
    for (const std::string& raw : server.Requests()) {
        const std::size_t end = raw.find("\r\n\r\n");
        bodies.push_back(end == raw.npos ? std::string() : raw.substr(end + 4));
    }
    return bodies;
}

std::vector<std::string> ClanStandIn::Heads() const {
    std::vector<std::string> heads;
    for (const std::string& raw : server.Requests()) {
        heads.push_back(raw.substr(0, raw.find("\r\n\r\n")));
    }
    return heads;
}

void ClanStandIn::Enlist(const std::string& userId, int seededClan) {
    const std::scoped_lock lock(mutex);
    MemberInfo& member = MemberOf(userId);
    member.name = userId;
    // Ids run upwards from the lowest key, so place 1 is 4568 while 4567 is the first. This counts
    // on no clan having been deleted.
    Join(member, clans.begin()->first + seededClan, WELCOME_POINTS);
}

MemberInfo ClanStandIn::Member(const std::string& userId) {
    const std::scoped_lock lock(mutex);
    return MemberOf(userId);
}

ClanInfo ClanStandIn::ClanById(int clanId) {
    const std::scoped_lock lock(mutex);
    return clans[clanId];
}

// Runs on the server's thread and holds the mutex through the whole request, so a handler sees and
// changes the state as one step. The helpers it calls must not lock again, as std::mutex is not
// recursive.
std::string ClanStandIn::Serve(const std::string& raw) {
    const std::scoped_lock lock(mutex);
    const std::size_t end = raw.find("\r\n\r\n");
    if (end == raw.npos || raw.find(fmt::format("POST {} ", PATH)) != 0) {
        return LoopbackServer::Reply(404, "");
    }
    const std::string body = raw.substr(end + 4);
    // The cases listed here answer without Dispatch, so the request changes no clan or member. The
    // default runs the handler in full, and only the reply differs by shape.
    switch (shape) {
        case Shape::Silence:
            return {};
        case Shape::EmptyBody:
            return LoopbackServer::Reply(200, "");
        case Shape::Garbage:
            return LoopbackServer::Reply(200, "\xc1\x93 not a reply at all");
        case Shape::ServerError:
            return LoopbackServer::Reply(500, Status(ClanStt::ERROR));
        case Shape::Status: {
            ClanBaseResponse response;
            response.status = shapeStatus;
            return LoopbackServer::Reply(200, Send(response));
        }
        default:
            return LoopbackServer::Reply(200, Shaped(Dispatch(Read<Typed>(body).type, body)));
    }
}

// Reads the finished reply back and writes it again with one change. The reply must be a map whose
// first pair is the status, since pair 0 is the one dropped or spared.
std::string ClanStandIn::Shaped(std::string encoded) const {
    if (shape == Shape::Normal) {
        return encoded;
    }
    MsgpackReader in(encoded);
    MsgpackWriter out;
    MsgpackItem top;
    in.Read(top);
    const bool extra = shape == Shape::ExtraKeys;
    const bool dropStatus = shape == Shape::MissingStatus;
    // The header states the number of pairs before they are written, so it must agree with the
    // loop and the block after it. A reply of 3 pairs is announced as 5 with extra keys and as 2
    // without the status.
    out.Map(top.count + (extra ? 2 : 0) - (dropStatus ? 1 : 0));
    for (std::uint32_t pair = 0; pair < top.count; ++pair) {
        MsgpackItem key;
        in.Read(key);
        if (pair == 0 && dropStatus) {
            // The key is already read, so its value must be passed over too, or the next read
            // would take the value for a key.
            in.Skip();
            continue;
        }
        out.String(key.bytes);
        if (pair > 0 && shape == Shape::NilMembers) {
            in.Skip();
            out.Nil();
        } else {
            Copy(in, out, shape);
        }
    }
    // Writes the two pairs counted above. The list has a map inside it, so a client that ignores
    // the unknown key has to skip nested items as well.
    if (extra) {
        out.String("unknownList");
        out.Array(3);
        out.Int(1);
        out.String("x");
        out.Map(1);
        out.String("deep");
        out.Nil();
        out.String("zExtra");
        out.Float64(3.5);
    }
    return out.Take();
}

// Finds a player or makes the record on first use. Ids start at 1, so 0 marks a record that the
// map has just created. References into a std::map survive later insertions, which lets a handler
// hold two of them at once.
MemberInfo& ClanStandIn::MemberOf(const std::string& userId) {
    MemberInfo& member = members[userId];
    if (member.memberId == 0) {
        member.memberId = nextMemberId++;
        member.userId = userId;
        member.memberType = MemberType::NOT_JOIN;
    }
    return member;
}

std::vector<MemberInfo> ClanStandIn::MembersOf(int clanId) {
    std::vector<MemberInfo> list;
    for (const auto& [id, member] : members) {
        // Clan 0 means no clan; without the second test it would list every player who belongs to
        // none.
        if (member.clanId == clanId && clanId != 0) {
            list.push_back(member);
        }
    }
    std::ranges::sort(list, std::ranges::greater{}, &MemberInfo::point);
    return list;
}

// Overwrites points and gold, so nothing carries over from an earlier clan. It adds one to the
// count without looking at the size limit, and the clan must already be in the map.
void ClanStandIn::Join(MemberInfo& member, int clanId, int points) {
    member.clanId = clanId;
    member.memberType = MemberType::MEMBER;
    member.point = points;
    member.gold = 0;
    clans[clanId].memberCount += 1;
}

// A case that needs more than the type decodes the body once more as its own record. A refusal is
// a normal reply with another status, not an HTTP error. Throughout, a member's clanId of 0 stands
// for a player without a clan.
std::string ClanStandIn::Dispatch(int type, const std::string& body) {
    switch (static_cast<ClanRequestType>(type)) {
        case ClanRequestType::CREATE_CLAN: {
            auto request = Read<CreateClanRequest>(body);
            MemberInfo& member = MemberOf(request.userId);
            if (member.clanId != 0) {
                return Status(ClanStt::USER_HAD_JOINED_CLAN);
            }
            ClanInfo clan = request.clan.value_or(ClanInfo{});
            for (const auto& [id, other] : clans) {
                if (other.name == clan.name) {
                    return Status(ClanStt::CLAN_EXISTED);
                }
            }
            // The record comes from the client, so id, count, size, points and gold are replaced
            // by the server's own values. The count starts at 0 because Join below adds the
            // founder.
            clan.clanId = nextClanId++;
            clan.memberCount = 0;
            clan.maxSize = START_SIZE;
            clan.clanPoint = 0;
            clan.clanGold = 0;
            clans[clan.clanId] = clan;
            // False means that join requests to this clan wait for its leader, unlike those to the
            // clans seeded at the start.
            leaders[clan.clanId] = {request.userId, request.name, false};
            member.name = request.name;
            Join(member, clan.clanId, 0);
            member.memberType = MemberType::LEADER;
            return Ok();
        }
        case ClanRequestType::EDIT_CLAN: {
            auto request = Read<EditClanRequest>(body);
            const MemberInfo& member = MemberOf(request.userId);
            if (member.clanId == 0 || leaders[member.clanId].userId != request.userId) {
                return Status(ClanStt::FORBIDDEN_ACCESS);
            }
            const ClanInfo edited = request.clan.value_or(ClanInfo{});
            ClanInfo& clan = clans[member.clanId];
            // Only these five fields are taken over; a name, size, points or gold sent along are
            // ignored.
            clan.description = edited.description;
            clan.reqLevel = edited.reqLevel;
            clan.joinFee = edited.joinFee;
            clan.avatar = edited.avatar;
            clan.avatarVip = edited.avatarVip;
            return Ok();
        }
        case ClanRequestType::ASK_JOIN_CLAN: {
            auto request = Read<AskJoinClanRequest>(body);
            MemberInfo& member = MemberOf(request.userId);
            if (member.clanId != 0) {
                return Status(ClanStt::USER_HAD_JOINED_CLAN);
            }
            if (!clans.contains(request.clanId)) {
                return Status(ClanStt::CLAN_NOT_EXIST);
            }
            const ClanInfo& clan = clans[request.clanId];
            if (clan.memberCount >= clan.maxSize) {
                return Status(ClanStt::CLAN_IS_FULL);
            }
            member.name = request.name;
            if (leaders[request.clanId].acceptsAll) {
                Join(member, request.clanId, WELCOME_POINTS);
                return Ok();
            }
            JoinClanReq join;
            join.reqId = fmt::format("req{}", nextRequestId++);
            join.userId = request.userId;
            join.name = request.name;
            join.cp = request.cp;
            join.clanId = clan.clanId;
            join.clanName = clan.name;
            join.clanAvatar = clan.avatar;
            join.clanAvatarVip = clan.avatarVip;
            join.fee = clan.joinFee;
            requests.push_back(join);
            return Ok();
        }
        case ClanRequestType::FETCH_JOIN_CLAN:
        case ClanRequestType::FETCH_SENT_JOIN_CLAN: {
            auto request = Read<FetchJoinClanRequest>(body);
            const bool sent = type == static_cast<int>(ClanRequestType::FETCH_SENT_JOIN_CLAN);
            const int clanId = MemberOf(request.userId).clanId;
            JoinRequestsResponse response;
            response.records.emplace();
            for (const JoinClanReq& each : requests) {
                // A player sees all of their own requests, rejected ones too; a clan sees just
                // those still pending. The && binds tighter than ?:, so the status test belongs to
                // the clan branch alone.
                if (sent ? each.userId == request.userId
                         : each.clanId == clanId && each.status == JoinClanReqStatus::PENDING) {
                    response.records->push_back(each);
                }
            }
            response.total = static_cast<int>(response.records->size());
            return Send(response);
        }
        case ClanRequestType::APPROVE_JOIN_CLAN: {
            auto request = Read<ApproveJoinClanRequest>(body);
            const int clanId = MemberOf(request.userId).clanId;
            const auto found = std::ranges::find(requests, request.reqId, &JoinClanReq::reqId);
            // The end test must come first, as the next one reads through the iterator. An unknown
            // id, another clan's request and a player who is not the leader all get the same
            // answer.
            if (found == requests.end() || found->clanId != clanId ||
                leaders[clanId].userId != request.userId) {
                return Status(ClanStt::FORBIDDEN_ACCESS);
            }
            if (!request.accept) {
                // The rejected request stays in the list so that its sender can still fetch it,
                // while an accepted one is removed.
                found->status = JoinClanReqStatus::REJECTED;
                return Ok();
            }
            // Must come before erase, which makes the iterator invalid. The player starts with 0
            // points, not the welcome points of a clan that accepts at once.
            Join(MemberOf(found->userId), clanId, 0);
            requests.erase(found);
            return Ok();
        }
        case ClanRequestType::LEAVE_CLAN: {
            MemberInfo& member = MemberOf(Read<LeaveClanRequest>(body).userId);
            if (member.clanId == 0) {
                return Status(ClanStt::USER_NOT_JOIN_CLAN);
            }
            if (leaders[member.clanId].userId == member.userId) {
                return Status(ClanStt::LEADER_SHALL_NOT_LEAVE);
            }
            clans[member.clanId].memberCount -= 1;
            member.clanId = 0;
            member.memberType = MemberType::NOT_JOIN;
            return Ok();
        }
        case ClanRequestType::KICK_MEMBER: {
            auto request = Read<KickMemberRequest>(body);
            const int clanId = MemberOf(request.userId).clanId;
            MemberInfo& kicked = MemberOf(request.kickUserId);
            if (leaders[clanId].userId != request.userId || kicked.clanId != clanId) {
                return Status(ClanStt::FORBIDDEN_ACCESS);
            }
            clans[clanId].memberCount -= 1;
            kicked.clanId = 0;
            return Ok();
        }
        // Both types return every clan by falling points, so the suggestion is not random: at
        // first it is Iron Comets, Nebula Wolves and Star Forge.
        case ClanRequestType::FETCH_RANDOM_CLAN:
        case ClanRequestType::READ_TOP_CLAN: {
            ReadTopClanResponse response;
            response.clans.emplace();
            for (const auto& [id, clan] : clans) {
                response.clans->push_back(clan);
            }
            std::ranges::sort(*response.clans, std::ranges::greater{}, &ClanInfo::clanPoint);
            response.rank = "1";
            if (type == static_cast<int>(ClanRequestType::FETCH_RANDOM_CLAN)) {
                SearchClanResponse suggested;
                suggested.clans = response.clans;
                return Send(suggested);
            }
            return Send(response);
        }
        case ClanRequestType::SEARCH_CLAN: {
            auto request = Read<SearchClanRequest>(body);
            SearchClanResponse response;
            response.clans.emplace();
            for (const auto& [id, clan] : clans) {
                // A search for an empty text succeeds at position 0, so without the first test it
                // would list every clan. The match may lie anywhere in the name and is
                // case-sensitive.
                if (!request.clanName.empty() &&
                    clan.name.find(request.clanName) != clan.name.npos) {
                    response.clans->push_back(clan);
                }
            }
            return Send(response);
        }
        case ClanRequestType::READ_TOP_MEMBER: {
            auto request = Read<ReadTopMemberRequest>(body);
            ReadTopMemberResponse response;
            // Clan 0 asks for the player's own clan; if there is none, the id stays 0 and
            // MembersOf gives an empty list.
            const int clanId =
                request.clanId != 0 ? request.clanId : MemberOf(request.userId).clanId;
            response.members = MembersOf(clanId);
            response.rank = "1";
            return Send(response);
        }
        case ClanRequestType::READ_CLAN_INFO:
        case ClanRequestType::READ_FULL_CLAN_INFO: {
            const MemberInfo& member = MemberOf(Read<ReadClanInfoRequest>(body).userId);
            if (member.clanId == 0) {
                return Status(ClanStt::USER_NOT_JOIN_CLAN);
            }
            ReadFullClanInfoResponse response;
            response.member = member;
            response.clan = clans[member.clanId];
            response.leaderUserId = leaders[member.clanId].userId;
            response.leaderName = leaders[member.clanId].name;
            response.clanRank = "2";
            response.expandCost = EXPAND_COST;
            if (type == static_cast<int>(ClanRequestType::READ_CLAN_INFO)) {
                // The cast makes Send deduce the base type and copy just that part of the record;
                // the member list is filled in for the full form alone.
                return Send(static_cast<ReadClanInfoResponse&>(response));
            }
            response.members = MembersOf(member.clanId);
            response.rank = "2";
            return Send(response);
        }
        case ClanRequestType::CHECK_DONATE_CLAN:
        case ClanRequestType::CHECK_ATTEND_CLAN: {
            const std::string userId = Read<CheckDonateClanRequest>(body).userId;
            CheckDonateClanResponse response;
            response.remain = donatedToday[userId] ? 0 : 1;
            response.tillNext = A_DAY_MS;
            return Send(response);
        }
        case ClanRequestType::DONATE_CLAN: {
            auto request = Read<DonateClanRequest>(body);
            MemberInfo& member = MemberOf(request.userId);
            if (member.clanId == 0) {
                return Status(ClanStt::USER_NOT_JOIN_CLAN);
            }
            if (donatedToday[request.userId]) {
                return Status(ClanStt::REACHED_LIMIT);
            }
            // Set after the checks, so a refused donation does not use up the turn. Nothing clears
            // it again, whatever time CHECK_DONATE_CLAN reports.
            donatedToday[request.userId] = true;
            ClanInfo& clan = clans[member.clanId];
            clan.clanGold += request.gold / GOLD_PER_CLAN_GOLD;
            clan.clanPoint += DONATION_POINTS;
            member.point += DONATION_POINTS;
            DonateClanResponse response;
            response.clan = clan;
            return Send(response);
        }
        case ClanRequestType::CHECK_CONTRIBUTE_CLAN_POINT: {
            CheckContributeClanPointResponse response;
            // The parentheses matter: braces would make a list of two numbers, the count and 0,
            // instead of that many zeros.
            response.remain = std::vector<int>(CLAN_POINT_SUPPLY_COUNT, 0);
            return Send(response);
        }
        case ClanRequestType::CONTRIBUTE_CLAN_POINT: {
            auto request = Read<ContributeClanPointRequest>(body);
            MemberOf(request.userId).point += request.point;
            return Ok();
        }
        case ClanRequestType::CONSUME_CLAN_GOLD: {
            auto request = Read<ConsumeClanGoldRequest>(body);
            MemberInfo& member = MemberOf(request.userId);
            // A negative price would pass the balance test and add gold when subtracted.
            if (request.price < 0 || member.gold < request.price) {
                return Status(ClanStt::NOT_ENOUGH_GOLD);
            }
            member.gold -= request.price;
            return Ok();
        }
        case ClanRequestType::DELETE_CLAN: {
            MemberInfo& member = MemberOf(Read<DeleteClanRequest>(body).userId);
            const int clanId = member.clanId;
            if (clanId == 0 || leaders[clanId].userId != member.userId) {
                return Status(ClanStt::FORBIDDEN_ACCESS);
            }
            if (clans[clanId].memberCount > 1) {
                return Status(ClanStt::CLAN_NOT_EMPTY);
            }
            clans.erase(clanId);
            leaders.erase(clanId);
            member.clanId = 0;
            member.memberType = MemberType::NOT_JOIN;
            return Ok();
        }
        case ClanRequestType::READ_HISTORY_TOP_CLAN: {
            ReadHistoryTopClanResponse response;
            response.records.emplace();
            for (const auto& [id, clan] : clans) {
                // Filled by position, so the values must keep the order of the record's fields.
                // They come from the clan as it is now: 182 gold gives 182, 18 and 182.
                response.records->push_back({clan.clanId, clan.name, clan.clanPoint, 1,
                                             clan.clanGold, clan.clanGold / 10, clan.clanGold, 0});
            }
            return Send(response);
        }
        case ClanRequestType::READ_HISTORY_TOP_MEMBER: {
            const MemberInfo& member = MemberOf(Read<ReadHistoryTopMemberRequest>(body).userId);
            ReadHistoryTopMemberResponse response;
            response.records.emplace();
            if (member.clanId != 0) {
                MemberRewardHistory entry;
                entry.memberId = member.memberId;
                entry.userId = member.userId;
                entry.name = member.name;
                entry.clanId = member.clanId;
                entry.clanName = clans[member.clanId].name;
                entry.point = member.point;
                entry.rank = 1;
                entry.rate = 0.25f;
                entry.prize = 2500;
                entry.time = LAST_PRIZE_MS;
                response.records->push_back(entry);
            }
            return Send(response);
        }
        case ClanRequestType::RELINQUISH_LEADER: {
            auto request = Read<RelinquishLeaderRequest>(body);
            const int clanId = MemberOf(request.userId).clanId;
            MemberInfo& successor = MemberOf(request.successorUserId);
            if (leaders[clanId].userId != request.userId || successor.clanId != clanId) {
                return Status(ClanStt::FORBIDDEN_ACCESS);
            }
            // The new leader approves requests by hand, so a clan from the start stops accepting
            // everyone once it is handed over.
            leaders[clanId] = {successor.userId, successor.name, false};
            successor.memberType = MemberType::LEADER;
            MemberOf(request.userId).memberType = MemberType::MEMBER;
            return Ok();
        }
        case ClanRequestType::CANCEL_SENT_JOIN_CLAN: {
            auto request = Read<CancelSentJoinClanRequest>(body);
            const auto found = std::ranges::find(requests, request.reqId, &JoinClanReq::reqId);
            if (found == requests.end() || found->userId != request.userId) {
                return Status(ClanStt::INVALID_PARAM);
            }
            requests.erase(found);
            return Ok();
        }
        case ClanRequestType::ATTEND_CLAN:
        case ClanRequestType::TRANSFER_CLAN_ACCOUNT:
            return Ok();
        case ClanRequestType::CHECK_CLAIM_ACCUM_CLAN_AWARD: {
            CheckClaimAccumClanAwardResponse response;
            response.claimed = claimed[Read<CheckClaimAccumClanAwardRequest>(body).userId];
            return Send(response);
        }
        case ClanRequestType::CLAIM_ACCUM_CLAN_AWARD: {
            auto request = Read<ClaimAccumClanAwardRequest>(body);
            int& count = claimed[request.userId];
            const MemberInfo& member = MemberOf(request.userId);
            // The bound is tested first, so the index never goes past the last tier once all are
            // claimed. Claiming takes no points away.
            if (count >= static_cast<int>(std::size(TIERS)) || member.point < TIERS[count]) {
                return Status(ClanStt::REACHED_LIMIT);
            }
            count += 1;
            return Ok();
        }
        case ClanRequestType::EXPAND_CLAN_SIZE: {
            const MemberInfo& member = MemberOf(Read<ExpandClanSizeRequest>(body).userId);
            ClanInfo& clan = clans[member.clanId];
            // One status covers both a caller who is not the leader and a clan short of gold. A
            // clan with 182 gold is left with 82, and its next try is refused.
            if (leaders[member.clanId].userId != member.userId || clan.clanGold < EXPAND_COST) {
                return Status(ClanStt::NOT_ENOUGH_GOLD);
            }
            clan.clanGold -= EXPAND_COST;
            clan.maxSize += 1;
            return Ok();
        }
        case ClanRequestType::LOAD_CHANNEL_HISTORY: {
            LoadChannelHistoryResponse response;
            response.records = std::vector<ChannelMsg>{{"Kestrel", "Welcome aboard", 1}};
            return Send(response);
        }
    }
    return Status(ClanStt::INVALID_PARAM);
}
