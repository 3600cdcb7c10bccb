#include <gtest/gtest.h>

#include <limits>

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_value.h"
#include "pvp/protocol/prop_table.h"
#include "pvp/protocol/pvp_player_data.h"
#include "pvp/protocol/room_client_service.h"

namespace {

PvPPlayerData Sample() {
    PvPPlayerData data;
    data.userId = "u1";
    data.isDefeat = true;
    data.matchTime = 12.5f;
    data.winReason = WinReason::WinOnCountdown;
    data.name = "<color=red>Ace</color>";
    data.pvpPoint = 450;
    data.wave = 7;
    data.waveTime = 12;
    data.life = 2;
    data.chatSenderID = "abc";
    data.arenaWin = -1;
    data.arenaRemainHeart = -1;
    return data;
}

TEST(PvPRecordTest, WritesTheKeysInThePeersOrderAndReadsThemBack) {
    const PropTable table = PvPPlayerData::CreateData(Sample());
    std::string keys;
    for (const auto& [key, value] : table) {
        keys += key + " ";
    }
    EXPECT_EQ(keys, "o q r s t u v w x y z aa ab ac p ad ae ag af ah ai ak ");
    EXPECT_TRUE(table.Find("s")->IfInt());
    EXPECT_TRUE(table.Find("r")->IfFloat());
    EXPECT_TRUE(table.Find("q")->IfBool());

    const std::optional<PvPPlayerData> back = PvPPlayerData::Parse(table);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "<color=red>Ace</color>");
    EXPECT_EQ(back->winReason, WinReason::WinOnCountdown);
    EXPECT_EQ(back->arenaWin, -1);
    EXPECT_FLOAT_EQ(back->matchTime, 12.5f);
    EXPECT_FALSE(back->isLocalPlayer);
}

// Peers and the server see the same bytes whichever way the table was written out.
TEST(PvPRecordTest, AnUpdateWrittenStraightFromTheTableIsTheClientsOwnEncoding) {
    PropTable update;
    update.Set("l", 1);
    update.Set("c", PropValue::Byte(4));
    update.Set("g", PvPPlayerData::CreateData(Sample()));
    update.Set("d", PropValue());
    update.Set("ab", PropTable{});
    MsgpackWriter writer;
    WriteNet(writer, update);
    EXPECT_EQ(writer.Bytes(), Encode(ToNet(update)));
    EXPECT_EQ(FromNet(Decode(writer.Bytes())->AsTable()).Find("g")->IfTable()->Size(), 22u);
}

TEST(PvPRecordTest, LaterKeysMayBeMissingAndNullTextsReadAsEmpty) {
    PropTable table = PvPPlayerData::CreateData(Sample());
    for (const char* key : {"ad", "p", "ae", "ag", "af", "ah", "ai", "ak"}) {
        table.Erase(key);
    }
    table.Set("t", PropValue());
    table.Set("z", PropValue());
    const std::optional<PvPPlayerData> back = PvPPlayerData::Parse(table);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, "");
    EXPECT_EQ(back->vip, 0);
    EXPECT_EQ(back->chatCode, 0);
    EXPECT_EQ(back->chatSenderID, "");
    EXPECT_EQ(back->arenaWin, 0);
    EXPECT_EQ(back->name, "");
    EXPECT_EQ(back->countryCode, "");
}

TEST(PvPRecordTest, ARequiredKeyOfAnotherKindFailsTheRecord) {
    const std::pair<const char*, PropValue> broken[] = {
        {"aa", PropValue("seven")},        {"q", PropValue(std::int32_t{1})},
        {"r", PropValue(std::int32_t{1})}, {"t", PropValue(std::int32_t{3})},
        {"s", PropValue(std::int32_t{9})},
    };
    for (const auto& [key, value] : broken) {
        PropTable table = PvPPlayerData::CreateData(Sample());
        table.Set(key, value);
        EXPECT_FALSE(PvPPlayerData::Parse(table)) << key;
    }
    PropTable missing = PvPPlayerData::CreateData(Sample());
    missing.Erase("ac");
    EXPECT_FALSE(PvPPlayerData::Parse(missing));
}

// A peer's wave past the last or its time running backwards once decided the lag rule against
// the honest player.
TEST(PvPRecordTest, ARecordNoGameCouldHavePlayedFailsTheRecord) {
    const std::pair<const char*, PropValue> impossible[] = {
        {"aa", PropValue(std::int32_t{49})},
        {"aa", PropValue(std::int32_t{2147483647})},
        {"aa", PropValue(std::int32_t{-1})},
        {"ab", PropValue(std::int32_t{-2147483647 - 1})},
        {"r", PropValue(-1.0f)},
        {"r", PropValue(std::numeric_limits<float>::infinity())},
        {"r", PropValue(std::numeric_limits<float>::quiet_NaN())},
    };
    for (const auto& [key, value] : impossible) {
        PropTable table = PvPPlayerData::CreateData(Sample());
        table.Set(key, value);
        EXPECT_FALSE(PvPPlayerData::Parse(table)) << key;
    }
    for (std::int32_t wave : {0, 48}) {
        PropTable table = PvPPlayerData::CreateData(Sample());
        table.Set("aa", wave);
        EXPECT_TRUE(PvPPlayerData::Parse(table)) << wave;
    }
}

}  // namespace
