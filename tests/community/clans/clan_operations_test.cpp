#include <gmock/gmock.h>

#include "community/clans/clan_keys.h"
#include "community/clans/clan_operations.h"
#include "community/clans/clan_popups.h"
#include "core/profile/purchases.h"
#include "core/state/game_state.h"
#include "engine/platform/config.h"
#include "engine/scene/scene_object.h"
#include "support/clan_stand_in.h"
#include "support/engine_test.h"
#include "support/real_time.h"

namespace {

using namespace Clan;
using Shape = ClanStandIn::Shape;
using testing::ElementsAre;

constexpr const char* PLAYER = "pilot00001";
// The first clan that a test creates gets FIRST_CLAN + 3, which is 4570.
constexpr int FIRST_CLAN = 4567;

class ClanOperationsTest : public EngineTest {
protected:
    ClanOperationsTest() {
        Config::Set("clans.productionHost", standIn.Host());
        // With 0 the production host is used, so it is the only one that needs setting.
        ClanKeys::SERVER_TEST.Set(0);
        GAMESTATE::user_id = PLAYER;
        GAMESTATE::name = "Ann";
        Balance::GOLD.Set(100'000);
        Balance::CRYSTALS.Set(40);
    }

    // Returns the callbacks of one operation, in order. An empty list means that the exchange
    // ended without calling any of them, which is how many refusals show up below.
    template <class Operation, class Request>
    std::vector<std::string> Ask(const Request& request) {
        Operation& operation = client.Add<Operation>();
        bool ended = false;
        // Set before the request, so an exchange that fails at once, for example for want of an
        // address, does not leave the loop waiting.
        operation.onEnded = [&ended](const ClanExchange&) { ended = true; };
        calls.clear();
        request(operation);
        PollInRealTime([] { Step(); }, [&ended] { return ended; });
        // The operation is removed after use, so each question starts with a new one. The step
        // runs before the calls are returned, so a callback made during it is still counted.
        operation.DestroyComponent();
        Step();
        return calls;
    }

    BoolResult Result() {
        return [this](bool value) { calls.push_back(value ? "true" : "false"); };
    }
    // The prefix keeps an error text from being mistaken for a result or a number.
    TextResult Text() {
        return [this](std::string error) { calls.push_back("text " + error); };
    }
    IntResult Number() {
        return [this](int value) { calls.push_back(std::to_string(value)); };
    }
    // Only the size of the list is recorded; tests that need the records pass a callback of their
    // own.
    template <class Record>
    std::function<void(std::vector<Record>)> List() {
        return [this](std::vector<Record> list) {
            calls.push_back(fmt::format("{} records", list.size()));
        };
    }

    ClanStandIn standIn;
    SceneObject& client = SceneObject::Create("client");
    std::vector<std::string> calls;
};

TEST_F(ClanOperationsTest, AClanIsCreatedReadEditedDonatedToAndDeleted) {
    ClanInfo clan;
    clan.name = "Comet Riders";
    clan.avatar = 2;
    clan.avatarVip = 1;
    EXPECT_THAT(Ask<CreatClan>([&](CreatClan& op) { op.Request(clan, Result(), Text()); }),
                ElementsAre("true"));
    // Founding this clan took 50,000 gold, from 100,000 down to 50,000, and 15 crystals, from 40
    // down to 25.
    EXPECT_EQ(Balance::GOLD.Get(), 50'000);
    EXPECT_EQ(Balance::CRYSTALS.Get(), 25);

    // Reading the clan is what the checks below rest on: it fills the game state and the saved
    // keys from the server's reply.
    EXPECT_THAT(Ask<ReadClanInfor>([&](ReadClanInfor& op) { op.Request(Result(), Text()); }),
                ElementsAre("true"));
    const int clanId = FIRST_CLAN + 3;
    EXPECT_EQ(GAMESTATE::clanInfo.name, "Comet Riders");
    EXPECT_EQ(GAMESTATE::memberInfo.clanId, clanId);
    EXPECT_EQ(GAMESTATE::idLeader, PLAYER);
    EXPECT_EQ(GAMESTATE::expandCost, 100);
    // The saved id is the number 4570 filled up with X to ten characters.
    EXPECT_EQ(ClanKeys::CLAN_ID.Get(), "4570XXXXXX");
    EXPECT_EQ(ClanKeys::CLAN_NAME.Get(), "Comet Riders");
    EXPECT_EQ(ClanKeys::CLAN_AVATAR_VIP.Get(), 1);

    clan.description = "We fly at dawn";
    clan.joinFee = 20'000;
    EXPECT_THAT(Ask<EditClan>([&](EditClan& op) { op.Request(clan, Result(), Text()); }),
                ElementsAre("true"));
    EXPECT_EQ(GAMESTATE::clanInfo.description, "We fly at dawn");
    // Looks at the server's own record, so the edit is known to have arrived and not only to have
    // changed the local copy.
    EXPECT_EQ(standIn.ClanById(clanId).joinFee, 20'000);

    EXPECT_THAT(Ask<CheckDonateClan>([&](CheckDonateClan& op) { op.Request(Result(), Text()); }),
                ElementsAre("true"));
    EXPECT_THAT(Ask<DonateClan>([&](DonateClan& op) { op.Request(30'000, Result(), Text()); }),
                ElementsAre("true"));
    // 30,000 of the player's gold counts as 3 clan gold and brings 100 clan points.
    EXPECT_EQ(GAMESTATE::clanInfo.clanGold, 3);
    EXPECT_EQ(GAMESTATE::clanInfo.clanPoint, 100);
    // Once a day: the server refuses the second, and the common shape says nothing of it.
    EXPECT_THAT(Ask<DonateClan>([&](DonateClan& op) { op.Request(10'000, Result(), Text()); }),
                ElementsAre());
    EXPECT_THAT(Ask<CheckDonateClan>([&](CheckDonateClan& op) { op.Request(Result(), Text()); }),
                ElementsAre("false"));
    // Expanding costs 100 and the clan holds 3 gold; the refusal calls neither callback.
    EXPECT_THAT(Ask<ExpandClan>([&](ExpandClan& op) { op.Request(Result(), Text()); }),
                ElementsAre());

    EXPECT_THAT(
        Ask<ReadFullClanInfor>([&](ReadFullClanInfor& op) {
            op.Request(PLAYER, [this](const ReadFullClanInfoResponse& data) {
                calls.push_back(fmt::format("{} {}", data.clan->name, data.members->size()));
            });
        }),
        ElementsAre("Comet Riders 1"));
    // Here the list comes before the result. SearchClan reports the two the other way round, so
    // the order is checked for each operation.
    EXPECT_THAT(Ask<ReadTopMember>([&](ReadTopMember& op) {
                    op.Request(Result(), Text(), List<MemberInfo>(), clanId);
                }),
                ElementsAre("1 records", "true"));

    // The player leads this clan, and a leader's request to leave is refused without a callback;
    // the clan is deleted instead.
    EXPECT_THAT(Ask<LeaveClan>([&](LeaveClan& op) { op.Request(Result(), Text()); }),
                ElementsAre());
    EXPECT_THAT(Ask<DeleteClan>([&](DeleteClan& op) { op.Request(Result(), Text()); }),
                ElementsAre("true"));
    EXPECT_EQ(GAMESTATE::clanInfo.clanId, 0);
    EXPECT_EQ(GAMESTATE::memberInfo.clanId, 0);
    // Deleting must clear the saved keys as well as the game state, or the old clan would still
    // appear to be the player's.
    EXPECT_FALSE(ClanKeys::CLAN_ID.Exists());
    EXPECT_FALSE(ClanKeys::CLAN_NAME.Exists());
}

TEST_F(ClanOperationsTest, APlayerFindsJoinsClaimsShopsAndLeaves) {
    EXPECT_THAT(Ask<FetchRandomClan>([&](FetchRandomClan& op) {
                    op.Request(100'000, 30, Result(), Text(), List<ClanInfo>());
                }),
                ElementsAre("3 records", "true"));
    EXPECT_THAT(Ask<SearchClan>([&](SearchClan& op) {
                    op.Request("Comets", Result(), Text(), List<ClanInfo>());
                }),
                ElementsAre("true", "1 records"));
    // Must match the logged text letter for letter, including its spelling.
    EXPECT_TRUE(WasLogged("Conut list Req1"));
    // Finding nothing is still a success, with an empty list.
    EXPECT_THAT(Ask<SearchClan>([&](SearchClan& op) {
                    op.Request("nobody", Result(), Text(), List<ClanInfo>());
                }),
                ElementsAre("true", "0 records"));
    EXPECT_THAT(
        Ask<ReadTopClan>([&](ReadTopClan& op) { op.Request(Result(), Text(), List<ClanInfo>()); }),
        ElementsAre("3 records", "true"));

    EXPECT_THAT(Ask<AskJoinClan>(
                    [&](AskJoinClan& op) { op.Request(10'000, FIRST_CLAN + 1, Result(), Text()); }),
                ElementsAre("true"));
    // The joining fee of 10,000 comes off the 100,000 at once.
    EXPECT_EQ(Balance::GOLD.Get(), 90'000);
    EXPECT_THAT(Ask<ReadClanInfor>([&](ReadClanInfor& op) { op.Request(Result(), Text()); }),
                ElementsAre("true"));
    // The player is a member straight after asking, with no approval step, and the points come
    // from the server's record.
    EXPECT_EQ(GAMESTATE::memberInfo.point, ClanStandIn::WELCOME_POINTS);
    EXPECT_NE(GAMESTATE::idLeader, PLAYER);

    // The check gives 0 before the first claim and 1 after it.
    EXPECT_THAT(
        Ask<CheckClaimAccumClanAward>([&](CheckClaimAccumClanAward& op) { op.Request(Number()); }),
        ElementsAre("0"));
    EXPECT_THAT(
        Ask<ClaimAccumClanAward>([&](ClaimAccumClanAward& op) { op.Request(Result(), Text()); }),
        ElementsAre("true"));
    EXPECT_THAT(
        Ask<CheckClaimAccumClanAward>([&](CheckClaimAccumClanAward& op) { op.Request(Number()); }),
        ElementsAre("1"));
    // 1,500 points do not reach the second tier.
    EXPECT_THAT(
        Ask<ClaimAccumClanAward>([&](ClaimAccumClanAward& op) { op.Request(Result(), Text()); }),
        ElementsAre());

    // A refused purchase from the clan's gold calls neither callback.
    EXPECT_THAT(
        Ask<ConsumeClanGold>([&](ConsumeClanGold& op) { op.Request(300, Result(), Text()); }),
        ElementsAre());
    EXPECT_THAT(Ask<ReadHistoryTopMember>([&](ReadHistoryTopMember& op) {
                    op.Request(Result(), Text(), List<MemberRewardHistory>());
                }),
                ElementsAre("1 records", "true"));
    EXPECT_THAT(Ask<ReadHistoryTopClan>(
                    [&](ReadHistoryTopClan& op) { op.Request(FIRST_CLAN, Result(), Text()); }),
                ElementsAre("true"));
    EXPECT_THAT(Ask<CheckContributeClanPoint>([&](CheckContributeClanPoint& op) {
                    op.Request(Result(), [this](std::vector<int> remain) {
                        calls.push_back(fmt::format("{} sources", remain.size()));
                    });
                }),
                ElementsAre("true", "6 sources"));
    EXPECT_THAT(Ask<ContributeClanPoint>([&](ContributeClanPoint& op) {
                    op.Request(ClanPointSupply::PvP, 40, Result(), Text());
                }),
                ElementsAre("true"));
    // The 40 points are checked on the server's member record, on top of those given on joining.
    EXPECT_EQ(standIn.Member(PLAYER).point, ClanStandIn::WELCOME_POINTS + 40);
    // 1 is the answer before the player has attended; the failure table below shows 0 and 2 for
    // other replies.
    EXPECT_THAT(Ask<CheckAttendClan>([&](CheckAttendClan& op) { op.Request(Number()); }),
                ElementsAre("1"));
    EXPECT_THAT(Ask<AttendClan>([&](AttendClan& op) { op.Request(Result()); }),
                ElementsAre("true"));
    // An ordinary member may leave, unlike the leader in the test above.
    EXPECT_THAT(Ask<LeaveClan>([&](LeaveClan& op) { op.Request(Result(), Text()); }),
                ElementsAre("true"));
    EXPECT_EQ(standIn.Member(PLAYER).clanId, 0);
}

TEST_F(ClanOperationsTest, JoinRequestsAreListedApprovedAndCancelled) {
    ClanInfo mine;
    mine.name = "Lone Star";
    Ask<CreatClan>([&](CreatClan& op) { op.Request(mine, Result(), Text()); });
    // Two players ask to join the player's clan, and the player asks to join another.
    GAMESTATE::user_id = "asker1";
    Ask<AskJoinClan>([&](AskJoinClan& op) { op.Request(0, FIRST_CLAN + 3, Result(), Text()); });
    GAMESTATE::user_id = "asker2";
    Ask<AskJoinClan>([&](AskJoinClan& op) { op.Request(0, FIRST_CLAN + 3, Result(), Text()); });
    GAMESTATE::user_id = PLAYER;
    std::vector<JoinClanReq> received;
    // The list goes to a callback of its own because the request ids are needed below, so only the
    // result appears among the calls.
    EXPECT_THAT(Ask<FetchJoinClan>([&](FetchJoinClan& op) {
                    op.Request(Result(), Text(),
                               [&](std::vector<JoinClanReq> list) { received = std::move(list); });
                }),
                ElementsAre("true"));
    // Stops the test here if the count is wrong, since the next lines index into the list.
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].userId, "asker1");
    // The first request is accepted and the second rejected. Removing asker1 below depends on that
    // acceptance, and the REJECTED status seen by asker2 on this rejection.
    EXPECT_THAT(Ask<ApproveJoinClan>([&](ApproveJoinClan& op) {
                    op.Request(received[0].reqId, true, Result(), Text());
                }),
                ElementsAre("true"));
    EXPECT_THAT(Ask<ApproveJoinClan>([&](ApproveJoinClan& op) {
                    op.Request(received[1].reqId, false, Result(), Text());
                }),
                ElementsAre("true"));
    EXPECT_THAT(Ask<KichMember>([&](KichMember& op) { op.Request("asker1", Result(), Text()); }),
                ElementsAre("true"));
    GAMESTATE::user_id = "asker2";
    std::vector<JoinClanReq> sent;
    Ask<FethSentJoinClan>([&](FethSentJoinClan& op) {
        op.Request(Result(), Text(),
                   [&](std::vector<JoinClanReq> list) { sent = std::move(list); });
    });
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].status, JoinClanReqStatus::REJECTED);
    // A rejected request can still be cancelled, but only once: the second try with the same id
    // gives false.
    EXPECT_THAT(Ask<CancelSentJoinClan>(
                    [&](CancelSentJoinClan& op) { op.Request(sent[0].reqId, Result()); }),
                ElementsAre("true"));
    EXPECT_THAT(Ask<CancelSentJoinClan>(
                    [&](CancelSentJoinClan& op) { op.Request(sent[0].reqId, Result()); }),
                ElementsAre("false"));
    GAMESTATE::user_id = PLAYER;
    // asker2 was turned down and is not in the clan, so leadership cannot pass to them, and no
    // callback is made.
    EXPECT_THAT(Ask<RelinquishLeader>(
                    [&](RelinquishLeader& op) { op.Request("asker2", Result(), Text()); }),
                ElementsAre());
    // This operation takes no callbacks, so its log line is the only sign of success.
    Ask<TranferAcount>([&](TranferAcount& op) { op.Request(PLAYER, "fb1", "Ann"); });
    EXPECT_TRUE(WasLogged("transfer Account OK"));
}

// One way for the server to fail, with the callbacks expected from each of five operations; an
// empty list means none is called.
struct Failure {
    Shape shape;
    // The status to answer with, which matters to the Status rows; the others pass 0.
    int status;
    std::vector<std::string> attend;
    std::vector<std::string> claim;
    std::vector<std::string> cancel;
    std::vector<std::string> read;
    std::vector<std::string> create;
};

TEST_F(ClanOperationsTest, EachFailureReportsAsItsOperationSaysAndCostsNothing) {
    // The same reply means different things to different operations. 106 makes the attendance
    // check give 2, where the other failures give 0. 101, no clan yet, is a success only for
    // reading the clan. An empty body adds "text Error" after false for reading and creating,
    // while an unreadable one calls nothing at all.
    const std::vector<Failure> failures = {
        {Shape::Status, 106, {"2"}, {"-1"}, {"false"}, {"false"}, {}},
        {Shape::Status, 101, {"0"}, {"-1"}, {"false"}, {"true"}, {}},
        {Shape::Status, 1, {"0"}, {"-1"}, {"false"}, {"false"}, {}},
        {Shape::EmptyBody,
         0,
         {"0"},
         {"-1"},
         {"false"},
         {"false", "text Error"},
         {"false", "text Error"}},
        {Shape::ServerError, 0, {"0"}, {"-1"}, {"false"}, {"false"}, {}},
        {Shape::Garbage, 0, {}, {}, {}, {}, {}},
    };
    ClanInfo clan;
    clan.name = "Never";
    for (const Failure& failure : failures) {
        // Set once per row; the five requests that follow all get this answer.
        standIn.Answer(failure.shape, failure.status);
        EXPECT_EQ(Ask<CheckAttendClan>([&](CheckAttendClan& op) { op.Request(Number()); }),
                  failure.attend);
        EXPECT_EQ(Ask<CheckClaimAccumClanAward>(
                      [&](CheckClaimAccumClanAward& op) { op.Request(Number()); }),
                  failure.claim);
        EXPECT_EQ(
            Ask<CancelSentJoinClan>([&](CancelSentJoinClan& op) { op.Request("req1", Result()); }),
            failure.cancel);
        EXPECT_EQ(Ask<ReadClanInfor>([&](ReadClanInfor& op) { op.Request(Result(), Text()); }),
                  failure.read);
        EXPECT_EQ(Ask<CreatClan>([&](CreatClan& op) { op.Request(clan, Result(), Text()); }),
                  failure.create);
    }
    // Nothing reached: a cancel that never arrived cancelled nothing.
    Config::Set("clans.productionHost", "");
    EXPECT_THAT(
        Ask<CancelSentJoinClan>([&](CancelSentJoinClan& op) { op.Request("req1", Result()); }),
        ElementsAre("false"));
    EXPECT_THAT(Ask<CheckAttendClan>([&](CheckAttendClan& op) { op.Request(Number()); }),
                ElementsAre("0"));
    // With no address the text comes first and then false, the reverse of the order for an empty
    // body.
    EXPECT_THAT(Ask<AskJoinClan>([&](AskJoinClan& op) { op.Request(10'000, 1, Result(), Text()); }),
                ElementsAre("text No address is set", "false"));
    // Six attempts to create a clan and one to join for 10,000 have failed by now, so an unchanged
    // balance shows that payment waits for success.
    EXPECT_EQ(Balance::GOLD.Get(), 100'000);
    EXPECT_EQ(Balance::CRYSTALS.Get(), 40);
    // Five operations received 106 above and none of them set this flag; CheckDonateClan does, as
    // the next test shows.
    EXPECT_EQ(GAMESTATE::inFirst27Day, false);
}

TEST_F(ClanOperationsTest, ChecksReadTheirNumbersAsTheirOwnRulesSay) {
    standIn.Answer(Shape::Status, 106);
    EXPECT_THAT(Ask<CheckDonateClan>([&](CheckDonateClan& op) { op.Request(Result(), Text()); }),
                ElementsAre("false"));
    EXPECT_TRUE(GAMESTATE::inFirst27Day);
    // Filled up with X on the right to ten characters: 4567 gets six, 0 gets nine, and a ten-digit
    // id stays as it is.
    EXPECT_EQ(ReadClanInfor::ConvertClanId(4567), "4567XXXXXX");
    EXPECT_EQ(ReadClanInfor::ConvertClanId(0), "0XXXXXXXXX");
    EXPECT_EQ(ReadClanInfor::ConvertClanId(1234567890), "1234567890");
    EXPECT_EQ(StatusName(1006), "CLAN_IS_FULL");
    // A status without a name is given as its number.
    EXPECT_EQ(StatusName(77), "77");
}

}  // namespace

namespace {

// The monthly reward shows the clan's whole prize from the member's share, whatever share the
// server sends.
TEST(ClanPrizeTotal, AnyShareGivesAWholeNumberThatAnIntHolds) {
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    // The total is the prize divided by the share, so 500 at 0.25 gives 2000. 0.1f is slightly
    // more than 0.1, so 1000 / 0.1f worked out in double falls just under 10000, and cutting off
    // the fraction would give 9999. A share that is zero, negative, infinite or not a number gives
    // 0. Two billion at 1e-9 is far beyond an int, so the total stops at the int's limits in both
    // directions.
    const struct {
        int prize;
        float rate;
        int total;
    } cases[] = {
        {500, 0.25f, 2000},
        {1000, 0.1f, 10000},
        {999, 0.5f, 1998},
        {700, 0.0f, 0},
        {700, -0.5f, 0},
        {700, std::numeric_limits<float>::quiet_NaN(), 0},
        {700, INFINITE, 0},
        {2000000000, 1e-9f, std::numeric_limits<int>::max()},
        {-2000000000, 1e-9f, std::numeric_limits<int>::min()},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ClanPrizeTotal(each.prize, each.rate), each.total)
            << each.prize << " at " << each.rate;
    }
}

}  // namespace
