// A clan server for tests: a real HTTP server on a free loopback port that speaks the clan
// protocol. It keeps clans, members and join requests in memory and answers every request type
// with its reply record. Three clans are there from the start, led by players who accept every
// join request at once, and a player who joins one of them brings 1,500 points along, enough for
// the first reward tier. Every member won a share of last month's prize, on 15 January 2030,
// the month of the driver's date. `Answer` switches it to one of the ways a reply can go wrong.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "community/clans/clan_info.h"
#include "support/loopback_server.h"

class ClanStandIn {
public:
    enum class Shape {
        Normal,
        /// Every reply carries `status` and nothing else.
        Status,
        EmptyBody,
        /// A 500 whose body is a reply with status 1.
        ServerError,
        Garbage,
        /// Every integer that is not negative in an unsigned form.
        UnsignedForms,
        /// Every float as a float64.
        Float64,
        /// The reply's members after `status` as nil.
        NilMembers,
        ExtraKeys,
        MissingStatus,
        /// No answer at all; the client's time-out ends it.
        Silence,
    };

    static constexpr int WELCOME_POINTS = 1500;

    ClanStandIn();

    /// The host part of the address, as the settings take it.
    std::string Host() const { return server.Url(""); }
    void Answer(Shape shape, int status = 1);

    /// The bodies of the requests so far.
    std::vector<std::string> Bodies() const;
    /// The request lines and headers so far.
    std::vector<std::string> Heads() const;

    /// Puts a player in a clan by its place: 0 to 2 for those there from the start, then the
    /// clans made since.
    void Enlist(const std::string& userId, int seededClan);

    /// A copy of the server's record of a player, or of a clan.
    Clan::MemberInfo Member(const std::string& userId);
    Clan::ClanInfo ClanById(int clanId);

private:
    struct Leader {
        std::string userId;
        std::string name;
        bool acceptsAll = false;
    };

    std::string Serve(const std::string& raw);
    std::string Reply(const std::string& body);
    std::string Dispatch(int type, const std::string& body);
    std::string Shaped(std::string encoded) const;

    Clan::MemberInfo& MemberOf(const std::string& userId);
    std::vector<Clan::MemberInfo> MembersOf(int clanId);
    void Join(Clan::MemberInfo& member, int clanId, int points);

    mutable std::mutex mutex;
    Shape shape = Shape::Normal;
    int shapeStatus = 1;
    std::map<int, Clan::ClanInfo> clans;
    std::map<int, Leader> leaders;
    std::map<std::string, Clan::MemberInfo> members;
    std::vector<Clan::JoinClanReq> requests;
    std::map<std::string, int> claimed;
    std::map<std::string, bool> donatedToday;
    int nextClanId = 4567;
    int nextMemberId = 1;
    int nextRequestId = 1;
    LoopbackServer server;
};
