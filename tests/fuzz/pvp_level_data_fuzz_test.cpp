// The level data that a match's master sends, fed to the other player mangled: as the event's
// bytes, as its JSON text and entry by entry. What is taken in must be exactly 48 waves the game
// has, each as the master wrote it; what is refused leaves the level that was there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/net/net_value.h"
#include "engine/platform/log.h"
#include "engine/scene/templates.h"
#include "fuzz/mangler.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/match_fixture.h"
#include "pvp/protocol/room_client_service.h"

namespace {

using namespace MatchFixture;

constexpr int INPUTS = 100'000;
constexpr int MASTER = 2;
constexpr int STRANGER = 3;

/// Values that a forged entry might carry in place of a level, a wave or the boss switch.
nlohmann::json Forged(Mangler& mangler) {
    static const nlohmann::json values[] = {0,
                                            -1,
                                            1,
                                            4,
                                            112,
                                            140,
                                            141,
                                            2147483647,
                                            -2147483648LL,
                                            4294967297LL,
                                            4294967300LL,
                                            18446744073709551615ULL,
                                            -9223372036854775807LL,
                                            2.0,
                                            4.5,
                                            1e300,
                                            "4",
                                            nullptr,
                                            true,
                                            false,
                                            nlohmann::json::array({4}),
                                            nlohmann::json::object({{"L", 4}})};
    return values[mangler.Below(static_cast<int>(std::size(values)))];
}

std::string ForgedEntry(Mangler& mangler, const std::string& good) {
    nlohmann::json level = nlohmann::json::parse(good);
    for (int changes = 1 + mangler.Below(2); changes > 0; --changes) {
        nlohmann::json& entry = level[static_cast<std::size_t>(mangler.Below(48))];
        static const char* const keys[] = {"L", "W", "B"};
        const char* key = keys[mangler.Below(3)];
        if (mangler.OneIn(8)) {
            entry.erase(key);
        } else {
            entry[key] = Forged(mangler);
        }
    }
    return level.dump();
}

/// The taken-in level against the text it came from, entry by entry.
void ExpectTakenAsWritten(const std::string& json) {
    const std::vector<PvPLevelData>& level = PvPLevelGenerator::Instance().Levels();
    const nlohmann::json written = nlohmann::json::parse(json);
    ASSERT_EQ(level.size(), 48U) << json;
    for (std::size_t index = 0; index < level.size(); ++index) {
        const PvPLevelData& wave = level[index];
        EXPECT_EQ(written[index]["L"], wave.L) << index << " in " << json;
        EXPECT_EQ(written[index]["W"], wave.W) << index << " in " << json;
        EXPECT_EQ(written[index]["B"], wave.B) << index << " in " << json;
        EXPECT_TRUE(Templates::Exists(wave.ToLevelNamePath())) << wave.ToLevelNamePath();
        EXPECT_GE(wave.L, 1);
        EXPECT_LE(wave.L, 140);
        EXPECT_GE(wave.W, 1);
        EXPECT_LE(wave.W, wave.B ? 2 : 10);
    }
}

class PvPLevelDataFuzz : public PvPFlowTest {
protected:
    /// A fresh set-up in a room whose master is to send the level.
    void AwaitLevel() {
        if (Service().inRoom) {
            Flow().LeaveRoom();
            Step();
        }
        Service().room = {};
        EnterRoom(false);
        Service().Enter(MASTER, "master", true);
        Service().Enter(STRANGER, "stranger");
    }

    long Taken() const { return std::ranges::count(room->events, Event::AllPlayerJoinedRoomDone); }
};

TEST_F(PvPLevelDataFuzz, HundredThousandForgedLevelsAreRefusedOrTakenExactly) {
    // Every refused level says so; a hundred thousand such lines would only hide a fault's.
    Log::SetLevel(Log::Level::Error);
    PvPLevelGenerator& generator = PvPLevelGenerator::Instance();
    std::vector<std::string> texts;
    for (int range = 1; range <= 5; ++range) {
        generator.CreateLevelData(static_cast<CPRange>(range));
        texts.push_back(generator.ToJsonString());
    }
    std::vector<std::string> events;
    for (const std::string& text : texts) {
        events.push_back(Encode(NetValue(text)));
    }
    AwaitLevel();
    Mangler mangler(24);
    int accepted = 0;
    // The first input that fails is the one to look at; the run stops there.
    for (int round = 0; round < INPUTS && !HasFailure(); ++round) {
        // Most inputs break the text or an entry; some break the event's bytes around it.
        std::string bytes;
        const int way = mangler.Below(10);
        if (way < 4) {
            bytes = Encode(NetValue(mangler.Mutate(texts)));
        } else if (way < 8) {
            bytes = Encode(NetValue(ForgedEntry(mangler, texts[mangler.Below(5)])));
        } else if (way < 9) {
            bytes = mangler.Next(events);
        } else {
            bytes = events[mangler.Below(5)];
        }
        const bool real = way == 9;
        const int sender = mangler.OneIn(10) ? STRANGER : MASTER;
        const std::vector<PvPLevelData> before = generator.Levels();
        Survives(bytes, round, [&] {
            const std::optional<NetValue> received = Decode(bytes);
            const PropValue content = received ? FromNet(*received) : PropValue();
            const std::string* json = content.IfString();
            const long taken = Taken();
            Service().Send(sender, static_cast<std::uint8_t>(Code::LevelData), content);
            if (Taken() == taken) {
                EXPECT_FALSE(real && sender == MASTER) << "the master's own level was refused";
                EXPECT_EQ(generator.Levels(), before) << "a refused level changed the waves";
                return;
            }
            ASSERT_EQ(sender, MASTER) << "a level taken from another player";
            ASSERT_NE(json, nullptr);
            ++accepted;
            ExpectTakenAsWritten(*json);
            AwaitLevel();
        });
    }
    EXPECT_GT(accepted, INPUTS / 20);
    // No set-up got as far as the stake.
    EXPECT_EQ(Gold(), PURSE);
    fmt::print("{} of {} levels taken in\n", accepted, INPUTS);
}

}  // namespace
