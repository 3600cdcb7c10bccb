// The match service over a real server: what one player sets is what the others' copies hold.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/net/net_value.h"
#include "engine/net/server_process.h"
#include "engine/platform/config.h"
#include "pvp/protocol/room_client_service.h"
#include "support/game_test.h"
#include "support/real_time.h"

namespace {

constexpr const char* VERSION = "1.21";

// A player: the service and the tables its listener heard of the others.
struct Player : MatchServiceListener {
    explicit Player(const char* userId) {
        service->SetListener(this);
        service->Connect(VERSION, userId);
    }
    ~Player() override { service->SetListener(nullptr); }

    void OnPlayerPropertiesChanged(const MatchPlayer& player, const PropTable& changed) override {
        if (!player.isLocal) {
            heard.push_back(changed);
        }
    }

    std::unique_ptr<MatchService> service = MakeRoomClientService();
    std::vector<PropTable> heard;
};

class RoomServiceTest : public GameTest {};

PropTable Record(int wave, const char* name) {
    PropTable record;
    record.Set("w", wave);
    record.Set("n", name);
    return record;
}

// The others' tables are read into the match code's as they arrive, away from the step: each
// copy is what a fresh translation of the table gives, and its inner record stays the very table
// it was while it does not change, and is a new one when it does, which is how the match code
// knows a record to read again.
TEST_F(RoomServiceTest, AnotherPlayersCopyIsTheTableItSetAndKeepsARecordThatDidNotChange) {
    if (!ServerProcess::IsAvailable()) {
        GTEST_SKIP() << "The server is not in this source tree";
    }
    const ServerProcess server;
    ASSERT_TRUE(server.IsListening());
    Http::UseNetwork(true);
    Config::Set("services.url", server.Url());
    Player anna("anna");
    Player ben("ben");
    const auto poll = [] { Step(); };
    ASSERT_TRUE(PollInRealTime(poll, [&] {
        return anna.service->IsConnectedAndReady() && ben.service->IsConnectedAndReady();
    }));
    ASSERT_TRUE(anna.service->CreateRoom("duel", {}));
    ASSERT_TRUE(PollInRealTime(poll, [&] { return anna.service->InRoom(); }));
    ASSERT_TRUE(ben.service->JoinRoom("duel"));
    ASSERT_TRUE(PollInRealTime(
        poll, [&] { return ben.service->InRoom() && anna.service->PlayerCount() == 2; }));

    struct Update {
        const char* what;
        int wave;
        const char* name;
        int mark;
        bool recordChanged;
    };
    const std::vector<Update> updates = {
        {"the first", 1, "ben", 0, true},
        {"the record again", 1, "ben", 1, false},
        {"a record's value", 2, "ben", 1, true},
        {"a record's text past a short one", 2, "a name longer than a short text holds", 1, true},
        {"nothing", 2, "a name longer than a short text holds", 1, false},
        {"a kind", 2, "a name longer than a short text holds", -1, false},
    };
    std::shared_ptr<const PropTable> record;
    for (const Update& update : updates) {
        SCOPED_TRACE(update.what);
        PropTable table;
        table.Set("x", update.mark);
        table.Set("c", PropValue::Byte(3));
        table.Set("g", Record(update.wave, update.name));
        if (update.mark < 0) {
            table.Set("x", 0.5f);
        }
        const std::size_t before = anna.heard.size();
        ben.service->SetLocalProperties(table);
        ASSERT_TRUE(PollInRealTime(poll, [&] { return anna.heard.size() == before + 1; }));
        const PropTable fresh = FromNet(ToNet(table));
        EXPECT_EQ(anna.heard.back(), fresh);
        const std::vector<const MatchPlayer*> others = anna.service->Others();
        ASSERT_EQ(others.size(), 1u);
        EXPECT_EQ(others[0]->properties, fresh);
        const std::shared_ptr<const PropTable> now = others[0]->properties.Find("g")->SharedTable();
        EXPECT_EQ(now != record, update.recordChanged);
        record = now;
    }
}

}  // namespace
