// A peer's updates fed, mangled, into a running match: player tables as the client decodes them
// from the wire (every code, with its records), and room properties. Nothing may escape a step, a
// record is read only as it was sent, and the wallet moves at most once a match.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/net/net_value.h"
#include "engine/platform/log.h"
#include "fuzz/mangler.h"
#include "pvp/match_fixture.h"
#include "pvp/protocol/room_client_service.h"

namespace {

using namespace MatchFixture;
using K = PvPConst;

constexpr int INPUTS = 100'000;
constexpr int MATCHES = 50;
constexpr int RIVAL = 2;

/// The records under "g", "h", "i" and "n" as the rival's game writes them.
NetTable Record(int wave, WinReason reason) {
    PvPPlayerData data;
    data.userId = "rival";
    data.name = "Rival";
    data.countryCode = "VN";
    data.id = "r-1";
    data.wave = wave;
    data.waveTime = 12;
    data.life = 2;
    data.matchTime = 95.5f;
    data.winReason = reason;
    data.ownedShip = 3;
    data.chatCode = 4;
    return ToNet(PvPPlayerData::CreateData(data));
}

/// The rival's whole table after an update with each code, as it goes on the wire.
std::vector<std::string> RealUpdates() {
    std::vector<std::string> updates;
    for (int code = 0; code <= static_cast<int>(Code::DumpGameDataChange); ++code) {
        NetTable table;
        table.Set(K::KEY_EVENT_CODE, NetValue(static_cast<std::uint8_t>(code)));
        for (std::string_view flag :
             {K::KEY_LOAD_COMPLETED, K::KEY_PLAYER_DEATH, K::KEY_REPLAY_REQUEST,
              K::KEY_START_COUNTDOWN, K::KEY_STOP_COUNTDOWN}) {
            table.Set(flag, NetValue(std::int32_t{code % 2}));
        }
        table.Set(K::KEY_PLAYER_DATA, Record(code, WinReason::None));
        table.Set(K::KEY_DEATH_PLAYER_DATA, Record(code + 1, WinReason::None));
        table.Set(K::KEY_HIGHEST_DEATH_PLAYER_DATA, Record(code + 2, WinReason::None));
        table.Set(K::KEY_WIN_PLAYER_DATA, Record(48, WinReason::WinOnReachTarget));
        updates.push_back(Encode(NetValue(table)));
    }
    return updates;
}

/// What a forged table might carry in place of any value.
NetValue Forged(Mangler& mangler) {
    constexpr float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();
    constexpr float HUGE_VALUE = std::numeric_limits<float>::infinity();
    constexpr std::int32_t LEAST = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
    switch (mangler.Below(12)) {
        case 0:
            return {};
        case 1:
            return NetValue(static_cast<std::uint8_t>(mangler.Below(256)));
        case 2:
            return NetValue(mangler.OneIn(2));
        case 3:
            return NetValue(mangler.OneIn(2) ? LEAST : MOST);
        case 4:
            return NetValue(std::int32_t{mangler.Below(100) - 50});
        case 5:
            return NetValue(static_cast<std::int32_t>(mangler.Source()()));
        case 6:
            return NetValue(mangler.OneIn(2) ? NAN_VALUE
                                             : (mangler.OneIn(2) ? 1 : -1) * HUGE_VALUE);
        case 7:
            return NetValue(mangler.OneIn(2) ? 3.0e38f : -3.0e38f);
        case 8:
            return NetValue(std::string("<color=red><size=200>Boss</size></color>"));
        case 9:
            return NetValue(std::string(static_cast<std::size_t>(mangler.Below(5000)), 'W'));
        case 10:
            return NetValue(std::string("\xc3\x28\xff\xfe", 4));
        default:
            return NetValue(mangler.OneIn(2) ? NetTable{} : Record(mangler.Below(60), {}));
    }
}

/// A table with one value replaced or dropped, at the top or inside one of its records.
std::string ForgedUpdate(Mangler& mangler, const std::string& seed) {
    NetTable table = Decode(seed)->AsTable();
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
    }
    std::string key = keys[static_cast<std::size_t>(mangler.Below(static_cast<int>(keys.size())))];
    NetTable inner;
    const NetValue* found = table.Find(key);
    const bool intoRecord = found && found->Kind() == NetKind::Table && !mangler.OneIn(4);
    if (intoRecord) {
        inner = found->AsTable();
        std::vector<std::string> fields;
        for (const auto& [field, value] : inner) {
            fields.push_back(field);
        }
        const std::string outer = key;
        key = fields[static_cast<std::size_t>(mangler.Below(static_cast<int>(fields.size())))];
        if (mangler.OneIn(6)) {
            inner.Erase(key);
        } else {
            inner.Set(key, Forged(mangler));
        }
        table.Set(outer, NetValue(inner));
        return Encode(NetValue(table));
    }
    if (mangler.OneIn(6)) {
        table.Erase(key);
    } else {
        table.Set(key, Forged(mangler));
    }
    return Encode(NetValue(table));
}

/// Every key that the record reads holds what the record says, of the kind it must be.
void ExpectReadAsSent(const PropTable& sent, const PvPPlayerData& read) {
    const auto text = [&](std::string_view key) {
        const PropValue* value = sent.Find(key);
        const std::string* string = value ? value->IfString() : nullptr;
        return string ? *string : std::string();
    };
    const auto number = [&](std::string_view key, int otherwise) {
        const PropValue* value = sent.Find(key);
        const std::int32_t* integer = value ? value->IfInt() : nullptr;
        return integer ? *integer : otherwise;
    };
    EXPECT_EQ(read.userId, text(K::USER_ID_KEY));
    EXPECT_EQ(read.name, text(K::NAME_KEY));
    EXPECT_EQ(read.countryCode, text(K::COUNTRY_CODE_KEY));
    EXPECT_EQ(read.id, text(K::ID_KEY));
    EXPECT_EQ(read.chatSenderID, text(K::KEY_CHAT_SENDER_ID));
    EXPECT_EQ(read.wave, number(K::WAVE_KEY, -1));
    EXPECT_EQ(read.waveTime, number(K::WAVE_TIME_KEY, -1));
    EXPECT_EQ(read.life, number(K::LIFE_KEY, -1));
    EXPECT_EQ(read.cp, number(K::CP_KEY, -1));
    EXPECT_EQ(read.vip, number(K::VIP_KEY, 0));
    EXPECT_EQ(read.chatCode, number(K::KEY_CHAT_CODE, 0));
    EXPECT_EQ(static_cast<int>(read.winReason), number(K::WIN_REASON_KEY, -1));
    EXPECT_GE(static_cast<int>(read.winReason), 0);
    EXPECT_LE(read.winReason, WinReason::WinOnReachTarget);
    const PropValue* time = sent.Find(K::MATCH_TIME_KEY);
    ASSERT_TRUE(time && time->IfFloat());
    EXPECT_EQ(read.matchTime, *time->IfFloat());
    // Only what a game can have played: up to the last wave, and time that runs forwards.
    EXPECT_GE(read.wave, 0);
    EXPECT_LE(read.wave, PvPLevelGenerator::TARGET_MAX_WAVE);
    EXPECT_GE(read.waveTime, 0);
    EXPECT_TRUE(std::isfinite(read.matchTime) && read.matchTime >= 0) << read.matchTime;
}

class PvPRecordsFuzz : public PvPFlowTest {
protected:
    /// A fresh match against the rival, started and staked.
    void PlayNewMatch() {
        if (game) {
            Flow().LeaveRoom();
            Step();
            game->Object().DestroyNow();
            game = nullptr;
            room->Object().SetActive(true);
            Step();
        }
        // A room that the last match marked as playing would refuse the start.
        Service().room = {};
        EnterRoom(true);
        FillAndLoad();
        Service().Say(RIVAL, Update(Code::LoadGamePlayCompleted, "rival", 0, true));
        ASSERT_EQ(game->events.back(), Event::StartGame);
    }

    /// One input: the rival's table or the room's properties, from the bytes on the wire.
    void Deliver(const std::string& bytes, bool toRoom) {
        const std::optional<NetValue> received = Decode(bytes);
        if (!received || received->Kind() != NetKind::Table) {
            return;
        }
        const PropTable table = FromNet(received->AsTable());
        if (toRoom) {
            Service().room = table;
            Service().listener->OnRoomPropertiesChanged(table);
            return;
        }
        for (std::string_view key : {K::KEY_PLAYER_DATA, K::KEY_DEATH_PLAYER_DATA,
                                     K::KEY_HIGHEST_DEATH_PLAYER_DATA, K::KEY_WIN_PLAYER_DATA}) {
            const PropValue* value = table.Find(key);
            const PropTable* record = value ? value->IfTable() : nullptr;
            if (const auto read = record ? PvPPlayerData::Parse(*record) : std::nullopt) {
                ExpectReadAsSent(*record, *read);
                ++recordsRead;
            }
        }
        if (!Service().inRoom || Service().others.empty()) {
            return;
        }
        Service().Say(RIVAL, table);
    }

    int recordsRead = 0;
};

TEST_F(PvPRecordsFuzz, HundredThousandForgedUpdatesNeitherBreakTheMatchNorMoveTheWalletTwice) {
    // Every refused record says so; a hundred thousand such lines would only hide a fault's.
    Log::SetLevel(Log::Level::Error);
    Mangler mangler(24);
    const std::vector<std::string> updates = RealUpdates();
    // Every other match hears no claim of a win, so that it runs on through all its updates.
    std::vector<std::string> noClaims = updates;
    noClaims.erase(noClaims.begin() + static_cast<int>(Code::WinOnCountDownTimeOut),
                   noClaims.begin() + static_cast<int>(Code::WinOnReachTargetFirst) + 1);
    const std::vector<std::string> rooms = {
        Encode(NetValue(NetTable{{"a2", NetValue(std::int32_t{5})}})),
        Encode(NetValue(NetTable{{"a2", NetValue(std::int32_t{5})},
                                 {std::string(K::KEY_ROOM_PLAYING), NetValue(std::int32_t{1})}}))};
    int paid = 0;
    for (int match = 0; match < MATCHES && !HasFailure(); ++match) {
        PlayNewMatch();
        const int staked = Gold();
        int changes = 0;
        for (int input = 0; input < INPUTS / MATCHES && !HasFailure(); ++input) {
            const bool toRoom = mangler.OneIn(20);
            const std::vector<std::string>& seeds =
                toRoom ? rooms : (match % 2 == 0 ? updates : noClaims);
            const std::string bytes =
                mangler.OneIn(3)
                    ? mangler.Next(seeds)
                    : ForgedUpdate(mangler, seeds[mangler.Below(static_cast<int>(seeds.size()))]);
            const int before = Gold();
            Survives(bytes, match * (INPUTS / MATCHES) + input, [&] {
                Deliver(bytes, toRoom);
                if (input % 8 == 0) {
                    Step();
                }
            });
            EXPECT_TRUE(TakeFaults().empty()) << "a fault on " << Hex(bytes);
            EXPECT_GE(Gold(), staked) << "the stake was charged again on " << Hex(bytes);
            changes += Gold() != before ? 1 : 0;
            EXPECT_LE(changes, 1) << "the wallet moved twice, the last on " << Hex(bytes);
        }
        // The clocks of a match that is still on decide it; that too moves the wallet once.
        const int beforeClocks = Gold();
        Wait(PvPConst::COUNT_DOWN_ON_DEATH + 2);
        changes += Gold() != beforeClocks ? 1 : 0;
        EXPECT_LE(changes, 1) << "the wallet moved again when the clocks ran out";
        paid += Gold() > staked ? 1 : 0;
    }
    EXPECT_GT(recordsRead, INPUTS / 10);
    fmt::print("{} records read from {} updates; {} of {} matches paid out\n", recordsRead, INPUTS,
               paid, MATCHES);
}

}  // namespace
