// The match code's service on the game's own server: two seats in one room, each with its client.
#include "pvp/protocol/room_client_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/online_test.h"
#include "engine/platform/config.h"
#include "pvp/protocol/match_service.h"

namespace {

constexpr const char* VERSION = "1.21";
constexpr int TABLES = 40;

// The table a seat sets for its `index`th change: the record inside changes but for every fourth
// change, which sets the same record again, and one text is too long to be kept in place. Its keys
// are in the order a copy holds them in, which is the order of their spelling.
PropTable Numbered(int index) {
    const int record = index % 4 == 3 ? index - 1 : index;
    PropTable inner;
    inner.Set("n", record);
    inner.Set("name", record % 2 == 1 ? "a name too long to be kept in place" : "short");
    inner.Set("t", static_cast<float>(record) / 2);
    PropTable table;
    table.Set("ec", PropValue::Byte(static_cast<std::uint8_t>(index % 3)));
    table.Set("flag", index % 5 == 0 ? 1 : 0);
    table.Set("rec", PropValue(std::move(inner)));
    return table;
}

struct Seat : MatchServiceListener {
    explicit Seat(std::string userId) : userId(std::move(userId)) { service->SetListener(this); }
    ~Seat() override { service->SetListener(nullptr); }
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;

    void OnPlayerPropertiesChanged(const MatchPlayer& player, const PropTable& changed) override {
        if (player.isLocal) {
            EXPECT_EQ(changed, player.properties);
            own.push_back(changed);
            return;
        }
        EXPECT_EQ(changed, player.properties);
        // What the match code keeps of a table, as its flow keeps each player's record.
        const PropValue* record = changed.Find("rec");
        ASSERT_NE(record, nullptr);
        held.push_back({record->SharedTable(), *record->IfTable()});
        readings.push_back(player.reading);
    }

    struct Held {
        std::shared_ptr<const PropTable> record;
        PropTable asHeard;
    };
    std::string userId;
    std::unique_ptr<MatchService> service = MakeRoomClientService();
    std::vector<Held> held;
    std::vector<std::shared_ptr<const MatchTableReading>> readings;
    // The own tables as reported, each as it was heard.
    std::vector<PropTable> own;
};

// What a table reader saw, and where.
struct Reading : MatchTableReading {
    PropTable table;
    std::thread::id thread;
};

class RoomServiceTest : public OnlineTest {
protected:
    void Connect(Seat& seat) {
        seat.service->Connect(VERSION, seat.userId);
        ASSERT_TRUE(Await([&] { return seat.service->IsConnectedAndReady(); }));
    }
};

// Another player's copy reads as each table that came, in turn, with what the table reader made of
// it, and a record that the match code still holds from an earlier table never changes, however
// the tables after it were read.
TEST_F(RoomServiceTest, AnotherPlayersCopyReadsAsEachTableAndARecordStillHeldNeverChanges) {
    Config::Set("services.url", server->Url());
    Seat anna("anna"), ben("ben");
    // The table reader runs on each of the others' tables as it arrives, off the step.
    ben.service->SetTableReader([](const PropTable& table) {
        auto reading = std::make_shared<Reading>();
        reading->table = table;
        reading->thread = std::this_thread::get_id();
        return reading;
    });
    Connect(anna);
    Connect(ben);
    ASSERT_TRUE(anna.service->CreateRoom("duel", {}));
    ASSERT_TRUE(Await([&] { return anna.service->InRoom(); }));
    ASSERT_TRUE(ben.service->JoinRoom("duel"));
    ASSERT_TRUE(Await([&] { return ben.service->InRoom() && anna.service->PlayerCount() == 2; }));

    for (int index = 0; index < TABLES; ++index) {
        anna.service->SetLocalProperties(Numbered(index));
        // Some come one a step, some several in one.
        if (index % 3 == 0) {
            Linger(0.02);
        }
    }
    ASSERT_TRUE(Await([&] { return ben.held.size() == TABLES; }));
    // The own side heard each of its tables as it set it, though the tables it sent were
    // written over one another once out.
    ASSERT_EQ(anna.own.size(), static_cast<std::size_t>(TABLES));
    for (int index = 0; index < TABLES; ++index) {
        EXPECT_EQ(anna.own[index], Numbered(index)) << index;
    }
    EXPECT_EQ(anna.service->LocalPlayer()->properties, Numbered(TABLES - 1));
    ASSERT_EQ(ben.service->Others().size(), 1u);
    EXPECT_EQ(ben.service->Others()[0]->properties, Numbered(TABLES - 1));
    for (int index = 0; index < TABLES; ++index) {
        const Seat::Held& held = ben.held[index];
        EXPECT_EQ(held.asHeard, *Numbered(index).Find("rec")->IfTable()) << index;
        EXPECT_EQ(*held.record, held.asHeard) << index;
        const auto* reading = dynamic_cast<const Reading*>(ben.readings[index].get());
        ASSERT_NE(reading, nullptr) << index;
        EXPECT_EQ(reading->table, Numbered(index)) << index;
        EXPECT_NE(reading->thread, std::this_thread::get_id());
    }
    // The own table, set here, comes with no reading.
    ben.service->SetLocalProperties(Numbered(0));
    EXPECT_EQ(ben.service->LocalPlayer()->reading, nullptr);
}

}  // namespace
