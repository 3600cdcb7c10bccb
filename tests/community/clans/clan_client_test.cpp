#include <gmock/gmock.h>

#include <thread>

#include "community/clans/clan_keys.h"
#include "community/clans/clan_operations.h"
#include "core/inventory/item_manager.h"
#include "core/profile/purchases.h"
#include "core/state/game_state.h"
#include "engine/platform/config.h"
#include "engine/scene/scene_object.h"
#include "engine/store/store.h"
#include "support/clan_stand_in.h"
#include "support/engine_test.h"
#include "support/real_time.h"

namespace {

using namespace Clan;
using Shape = ClanStandIn::Shape;

constexpr const char* PLAYER = "pilot00001";

/// Posts a request with any time-out, to try the base on its own.
class Prober final : public ClanRequestBehaviour<ReadClanInfoRequest, ReadClanInfoResponse> {
public:
    void OnError(std::string error) override { errors.push_back(std::move(error)); }
    // A null reply is kept as an empty optional, which tells "called without data" apart from "not
    // called".
    void Process(const ReadClanInfoResponse* data) override {
        replies.push_back(data ? std::optional(*data) : std::nullopt);
    }

    std::vector<std::string> errors;
    std::vector<std::optional<ReadClanInfoResponse>> replies;
};

class ClanClientTest : public EngineTest {
protected:
    ClanClientTest() {
        Config::Set("clans.testHost", standIn.Host());
        Config::Set("clans.productionHost", standIn.Host());
        GAMESTATE::user_id = PLAYER;
        GAMESTATE::name = "Ann";
        Balance::GOLD.Set(100'000);
        Balance::CRYSTALS.Set(40);
    }

    template <class Operation>
    Operation& Make() {
        return client.Add<Operation>();
    }

    /// Steps until the operation's exchange has ended, in real time, as the reply does.
    template <class Operation>
    ClanExchange Await(Operation& operation, const std::function<void()>& request) {
        std::optional<ClanExchange> ended;
        // Hooked before the request is made, so that an exchange that ends at once is still
        // noticed.
        operation.onEnded = [&ended](const ClanExchange& exchange) { ended = exchange; };
        request();
        PollInRealTime([] { Step(); }, [&ended] { return ended.has_value(); });
        // Throws if polling stopped without an end, which fails the test instead of returning a
        // made-up exchange.
        return ended.value();
    }

    // Declared first because members are built in this order and the constructor body needs its
    // host.
    ClanStandIn standIn;
    SceneObject& client = SceneObject::Create("client");
    std::vector<std::string> calls;
    BoolResult result = [this](bool value) { calls.push_back(value ? "true" : "false"); };
    TextResult text = [this](std::string error) { calls.push_back("text " + error); };
};

TEST_F(ClanClientTest, TheServerTestKeyChoosesTheHost) {
    // Names under .invalid never resolve, and only the address text is compared here.
    Config::Set("clans.testHost", "http://test.invalid");
    Config::Set("clans.productionHost", "http://live.invalid");
    const auto address = [](std::optional<int> serverTest) {
        if (serverTest) {
            ClanKeys::SERVER_TEST.Set(*serverTest);
        } else {
            ClanKeys::SERVER_TEST.Delete();
        }
        return ClanServerAddress();
    };
    // Only the value 1 selects the test host; a missing key, 0 and 2 all lead to production.
    EXPECT_EQ(address({}), "http://live.invalid/api1/dravok/pack");
    EXPECT_EQ(address(0), "http://live.invalid/api1/dravok/pack");
    EXPECT_EQ(address(2), "http://live.invalid/api1/dravok/pack");
    EXPECT_EQ(address(1), "http://test.invalid/api1/dravok/pack");
    Config::Set("clans.testHost", "");
    // An empty host gives an empty address, not the bare path, which is how a request can tell
    // that no address is set.
    EXPECT_EQ(address(1), "");
}

TEST_F(ClanClientTest, ARequestIsOnePostWithTheOneHeader) {
    auto& read = Make<ReadClanInfor>();
    Await(read, [&] { read.Request(result, text); });
    ASSERT_EQ(standIn.Heads().size(), 1U);
    const std::string head = standIn.Heads()[0];
    EXPECT_THAT(head, testing::StartsWith("POST /api1/dravok/pack HTTP/1.1"));
    EXPECT_THAT(head, testing::HasSubstr("Content-Type: application/json\r\n"));
    // The expected body comes from the encoder itself, so this line checks that the bytes arrive
    // unchanged; the codec tests pin the bytes themselves.
    EXPECT_EQ(standIn.Bodies()[0], Encode([] {
                  ReadClanInfoRequest request;
                  request.userId = PLAYER;
                  return request;
              }()));
    // No clan yet: 101 is a success that stores nothing.
    EXPECT_THAT(calls, testing::ElementsAre("true"));
    EXPECT_FALSE(ClanKeys::CLAN_ID.Exists());
}

TEST_F(ClanClientTest, EveryFailureShapeReachesTheRightCallback) {
    auto& probe = Make<Prober>();
    const auto ask = [&](Shape shape, float timeout = CLAN_TIMEOUT_SECONDS) {
        standIn.Answer(shape, 1);
        // Cleared for each question, so the counts below belong to one exchange.
        probe.errors.clear();
        probe.replies.clear();
        std::optional<ClanExchange> ended;
        probe.onEnded = [&ended](const ClanExchange& exchange) { ended = exchange; };
        probe.PostRequest(ReadClanInfoRequest{}, timeout);
        PollInRealTime([] { Step(); }, [&ended] { return ended.has_value(); });
        return ended.value();
    };
    // An error from the server still carries a readable reply, so it arrives through Process with
    // its status.
    EXPECT_EQ(ask(Shape::ServerError).status, 1);
    ASSERT_EQ(probe.replies.size(), 1U);
    EXPECT_EQ(probe.replies[0]->status, 1);

    // An empty body calls Process with null.
    EXPECT_EQ(ask(Shape::EmptyBody).end, ClanExchange::End::EmptyReply);
    EXPECT_FALSE(probe.replies.at(0).has_value());

    // An unreadable body reaches neither callback, so onEnded is the only sign that the exchange
    // is over.
    EXPECT_EQ(ask(Shape::Garbage).end, ClanExchange::End::Undecodable);
    EXPECT_TRUE(probe.replies.empty());
    EXPECT_TRUE(probe.errors.empty());

    // The short time-out keeps the wait for a server that does not answer to 0.3 s; the failure is
    // reported through OnError, once.
    EXPECT_EQ(ask(Shape::Silence, 0.3f).end, ClanExchange::End::TransportFailed);
    EXPECT_EQ(probe.errors.size(), 1U);

    // Unusual but readable replies each reach Process exactly once.
    for (const Shape shape : {Shape::UnsignedForms, Shape::ExtraKeys, Shape::MissingStatus,
                              Shape::NilMembers, Shape::Float64}) {
        EXPECT_EQ(ask(shape).end, ClanExchange::End::Replied);
        EXPECT_EQ(probe.replies.size(), 1U);
    }
    Config::Set("clans.productionHost", "");
    Config::Set("clans.testHost", "");
    EXPECT_EQ(ask(Shape::Normal).end, ClanExchange::End::TransportFailed);
    EXPECT_THAT(probe.errors, testing::ElementsAre("No address is set"));
}

TEST_F(ClanClientTest, DestroyingTheOperationSilencesItsReply) {
    auto& read = Make<ReadClanInfor>();
    bool ended = false;
    read.onEnded = [&ended](const ClanExchange&) { ended = true; };
    read.Request(result, text);
    // Gone before the next step's network phase, as an object destroyed during a step is: a reply
    // that reaches the socket before then must not be delivered either.
    client.DestroyNow();
    Step();
    // Waits for the request to arrive at the server, since silence would prove nothing if no
    // request had gone out.
    PollInRealTime([] { Step(); }, [this] { return !standIn.Bodies().empty(); });
    // Sixty more steps, at least 1 ms apart, give the reply time to come back before silence is
    // asserted.
    for (int step = 0; step < 60; ++step) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(ended);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
