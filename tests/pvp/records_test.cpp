#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_value.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/protocol/prop_table.h"
#include "pvp/protocol/prop_translation.h"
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

TEST(PvPRecordTest, WritesTheKeysInTheOrderTheyGoOutAndReadsThemBack) {
    const PropTable table = PvPPlayerData::CreateData(Sample());
    std::string keys;
    for (const auto& [key, value] : table) {
        keys += key + " ";
    }
    EXPECT_EQ(keys, "aa ab ac ad ae af ag ah ai ak o p q r s t u v w x y z ");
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

// What the match reads of a player's table as it arrives: the record under its key, as Parse reads
// it, with the very table it came from; a table without one, or with one that does not read,
// reads as no record.
TEST(PvPRecordTest, ATableReadAsItArrivesHoldsItsRecordAndTheTableItCameFrom) {
    PropTable table;
    table.Set("g", PvPPlayerData::CreateData(Sample()));
    const auto reading =
        std::dynamic_pointer_cast<const PvPRecordReading>(PvPRecordReading::Read(table));
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->from, table.Find("g")->SharedTable());
    ASSERT_TRUE(reading->record);
    EXPECT_EQ(reading->record->name, Sample().name);
    EXPECT_EQ(reading->record->wave, 7);

    PropTable broken;
    broken.Set("g", PropTable());
    const auto none =
        std::dynamic_pointer_cast<const PvPRecordReading>(PvPRecordReading::Read(broken));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->from);
    EXPECT_FALSE(none->record);
    const auto absent =
        std::dynamic_pointer_cast<const PvPRecordReading>(PvPRecordReading::Read(PropTable()));
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->from);
    EXPECT_FALSE(absent->record);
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

    // More keys than a record has, out of order, some past the letters.
    PropTable wide;
    for (int key = 60; key > 0; --key) {
        wide.Set(std::string(1 + key % 3, static_cast<char>(key * 4)), key);
    }
    writer.Clear();
    WriteNet(writer, wide);
    EXPECT_EQ(writer.Bytes(), Encode(ToNet(wide)));
}

// Every kind a record carries, keys out of order at each depth, and a table in order that holds
// one that is not.
PropTable EveryKind() {
    PropTable nested;
    nested.Set("z", -0.0f);
    nested.Set("b", "text");
    PropTable inOrder;
    inOrder.Set("a", 1);
    inOrder.Set("b", nested);
    PropTable table;
    table.Set("m", PropValue::Byte(200));
    table.Set("g", PvPPlayerData::CreateData(Sample()));
    table.Set("c", true);
    table.Set("d", PropValue());
    table.Set("aa", std::numeric_limits<float>::infinity());
    table.Set("k", inOrder);
    table.Set("e", PropTable{});
    table.Set("b", "");
    table.Set("ab", -7);
    return table;
}

bool SignOf(const PropTable& table, std::string_view inner, std::string_view key) {
    return std::signbit(*table.Find(inner)->IfTable()->Find("b")->IfTable()->Find(key)->IfFloat());
}

// The own record skips the round trip through the client, so it must come out as that would.
TEST(PvPRecordTest, TheOwnRecordTakenDirectlyIsWhatTheRoundTripGives) {
    const PropTable table = EveryKind();
    const std::optional<PropTable> direct = InNetOrder(table);
    ASSERT_TRUE(direct);
    EXPECT_EQ(*direct, FromNet(ToNet(table)));
    EXPECT_NE(*direct, table);  // Only the order differs.
    EXPECT_TRUE(SignOf(*direct, "k", "z"));
    MsgpackWriter writer;
    WriteNet(writer, *direct);
    EXPECT_EQ(writer.Bytes(), Encode(ToNet(table)));

    // Tables within tables as deep as the client reads, and one deeper: what is not ordered is
    // what the client would not read.
    const auto nested = [](int depth) {
        PropTable table;
        for (int level = 1; level < depth; ++level) {
            PropTable outer;
            outer.Set("z", 1);
            outer.Set("a", std::move(table));
            table = std::move(outer);
        }
        return table;
    };
    for (const int depth : {NetTable::MOST_DEPTH, NetTable::MOST_DEPTH + 1}) {
        const bool fits = depth <= NetTable::MOST_DEPTH;
        NetTable read;
        EXPECT_EQ(InNetOrder(nested(depth)).has_value(), fits) << depth;
        EXPECT_EQ(DecodeInto(Encode(ToNet(nested(depth))), read), fits) << depth;
    }
}

// The own table goes out ordered over the one that went out before it: whatever changed, it must
// come out as a fresh ordering does, byte for byte, and a table refused leaves nothing to send.
TEST(PvPRecordTest, ATableOrderedOverTheLastWritesWhatAFreshOrderingWrites) {
    // Set in the order it goes out in, as the own table is kept, so that most of these are
    // ordered over the last in place.
    const PropTable first = *InNetOrder(EveryKind());
    const auto with = [&](std::function<void(PropTable&)> change) {
        PropTable table = first;
        change(table);
        return table;
    };
    PropTable tooDeep;
    for (int level = 0; level < NetTable::MOST_DEPTH; ++level) {
        PropTable outer;
        outer.Set("a", std::move(tooDeep));
        tooDeep = std::move(outer);
    }
    PvPPlayerData later = Sample();
    later.wave = 8;
    const struct Case {
        const char* what;
        PropTable table;
        bool sent;
    } cases[] = {
        {"the first", first, true},
        {"unchanged", first, true},
        {"a scalar changed", with([](PropTable& t) { t.Set("ab", 8); }), true},
        {"a float's sign", with([](PropTable& t) { t.Set("aa", -0.0f); }), true},
        {"and back", with([](PropTable& t) { t.Set("aa", 0.0f); }), true},
        {"a kind changed", with([](PropTable& t) { t.Set("m", 200); }), true},
        {"a text changed", with([](PropTable& t) { t.Set("b", "now a text too long to hold"); }),
         true},
        {"the same record made again",
         with([](PropTable& t) { t.Set("g", PvPPlayerData::CreateData(Sample())); }), true},
        {"the record changed",
         with([&](PropTable& t) { t.Set("g", PvPPlayerData::CreateData(later)); }), true},
        {"an inner table out of order", with([](PropTable& t) {
             PropTable inner;
             inner.Set("y", 2);
             inner.Set("x", -0.0f);
             t.Set("e", std::move(inner));
         }),
         true},
        {"the same out of order", EveryKind(), true},
        {"in order again", first, true},
        {"a key more", with([](PropTable& t) { t.Set("a", 1); }), true},
        {"a key less", with([](PropTable& t) { t.Erase("d"); }), true},
        {"another key in a key's place", *InNetOrder(with([](PropTable& t) {
             t.Erase("d");
             t.Set("dd", PropValue());
         })),
         true},
        {"too deep", with([&](PropTable& t) { t.Set("k", tooDeep); }), false},
        {"after a refusal", first, true},
        {"empty", PropTable(), true},
        {"again after empty", first, true},
    };
    PropTable into;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const bool sent = InNetOrderInto(each.table, into);
        ASSERT_EQ(sent, each.sent);
        if (!sent) {
            EXPECT_TRUE(into.Empty());
            continue;
        }
        EXPECT_EQ(into, *InNetOrder(each.table));
        MsgpackWriter writer;
        WriteNet(writer, into);
        EXPECT_EQ(writer.Bytes(), Encode(ToNet(each.table)));
        // A record in order is shared, not copied.
        if (const PropValue* record = each.table.Find("g")) {
            EXPECT_EQ(into.Find("g")->IfTable(), record->IfTable());
        }
    }
}

// The own table is kept in the order it goes out in: keys set in any order stand in that order,
// and a key set again keeps its place whatever it holds.
TEST(PvPRecordTest, ATableSetInNetOrderStandsAsItGoesOut) {
    PropTable plain;
    PropTable kept;
    const auto set = [&](std::string_view key, PropValue value) {
        plain.Set(key, value);
        SetInNetOrder(kept, key, std::move(value));
    };
    for (const char* key : {"j", "d", "f", "l", "m", "i", "h", "n"}) {
        set(key, 0);
    }
    set("c", PropValue::Byte(4));
    set("g", PvPPlayerData::CreateData(Sample()));
    set("c", PropValue::Byte(4));
    set("f", 1);
    set("d", -0.0f);
    set("d", 0.0f);
    set("aa", "text");
    set("g", PvPPlayerData::CreateData(Sample()));
    EXPECT_EQ(kept, *InNetOrder(plain));
    EXPECT_FALSE(std::signbit(*kept.Find("d")->IfFloat()));
    EXPECT_EQ(kept.Find("g")->IfTable(), plain.Find("g")->IfTable());
    MsgpackWriter writer;
    WriteNet(writer, kept);
    EXPECT_EQ(writer.Bytes(), Encode(ToNet(plain)));
}

// A record read into the table held from the last one comes out as a fresh translation would,
// whatever changed; an inner table that did not change stays the one held.
TEST(PvPRecordTest, ARecordReadInPlaceIsWhatAFreshTranslationGives) {
    const NetTable first = ToNet(EveryKind());
    struct Case {
        const char* what;
        bool sameKeys;
        std::function<void(PropTable&)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", true, [](PropTable&) {}},
        {"an int", true, [](PropTable& t) { t.Set("ab", 8); }},
        {"a kind", true, [](PropTable& t) { t.Set("ab", 8.0f); }},
        {"null to a value", true, [](PropTable& t) { t.Set("d", PropValue::Byte(0)); }},
        {"a text to a table", true, [](PropTable& t) { t.Set("b", PropTable{}); }},
        {"a key more", false, [](PropTable& t) { t.Set("zz", 1); }},
        {"a key less", false, [](PropTable& t) { t.Erase("m"); }},
        // As many keys, one of them other, found only after the record was read in.
        {"the record and a later key", false,
         [](PropTable& t) {
             PvPPlayerData later = Sample();
             later.waveTime = 9;
             t.Set("g", PvPPlayerData::CreateData(later));
             t.Erase("m");
             t.Set("zz", 1);
         }},
        {"the sign of a nought", true,
         [](PropTable& t) {
             PropTable nested;
             nested.Set("z", 0.0f);
             nested.Set("b", "text");
             PropTable inOrder;
             inOrder.Set("a", 1);
             inOrder.Set("b", nested);
             t.Set("k", inOrder);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        PropTable held = FromNet(first);
        const std::shared_ptr<const PropTable> record = held.Find("g")->SharedTable();
        PropTable changed = EveryKind();
        each.change(changed);
        const NetTable second = ToNet(changed);
        FromNetInto(held, second);
        EXPECT_EQ(held, FromNet(second));
        EXPECT_EQ(held.Find("g")->SharedTable() == record, each.sameKeys);
        if (held.Find("k")) {
            EXPECT_EQ(SignOf(held, "k", "z"), SignOf(FromNet(second), "k", "z"));
        }
    }
    PropTable held = FromNet(first);
    PropTable changed = EveryKind();
    PvPPlayerData later = Sample();
    later.waveTime = 13;
    changed.Set("g", PvPPlayerData::CreateData(later));
    FromNetInto(held, ToNet(changed));
    EXPECT_EQ(PvPPlayerData::Parse(*held.Find("g")->IfTable())->waveTime, 13);
}

// With spares, a changed record is read into the one that the change before replaced, once no
// other value holds it. It still comes out as a fresh translation, a record that a reader holds
// never changes under it, and a changed record is never the one the reader holds, so that a reader
// that knows a new record by its identity sees every change.
TEST(PvPRecordTest, ARecordReadIntoASpareIsWhatAFreshTranslationGives) {
    PropTable held = FromNet(ToNet(EveryKind()));
    std::vector<PropValue> spares;
    std::shared_ptr<const PropTable> reader = held.Find("g")->SharedTable();
    PropTable readerSaw = *reader;
    std::shared_ptr<const PropTable> keeper;
    PropTable keeperSaw;
    std::vector<std::weak_ptr<const PropTable>> earlier;
    int reused = 0;
    constexpr int UPDATES = 8;
    for (int update = 1; update <= UPDATES; ++update) {
        SCOPED_TRACE(update);
        PvPPlayerData later = Sample();
        later.waveTime = update;
        later.name = update % 2 ? "a name longer than a short text holds" : "short";
        PropTable changed = EveryKind();
        changed.Set("g", PvPPlayerData::CreateData(later));
        if (update == 5) {
            changed.Set("g", PropTable{});  // Other keys: the spare no longer fits.
        }
        const NetTable second = ToNet(changed);
        FromNetInto(held, second, &spares);
        EXPECT_EQ(held, FromNet(second));
        EXPECT_EQ(*reader, readerSaw);
        const std::shared_ptr<const PropTable> now = held.Find("g")->SharedTable();
        EXPECT_NE(now, reader);
        reader = now;
        readerSaw = *now;
        reused +=
            std::ranges::count_if(earlier, [&](const auto& was) { return was.lock() == now; });
        earlier.push_back(now);
        if (update == 2) {
            keeper = now;
            keeperSaw = *now;
        }
    }
    EXPECT_EQ(*keeper, keeperSaw);
    EXPECT_GT(reused, 0);
}

// Written over a record table, or over any other, it comes out as a fresh one.
TEST(PvPRecordTest, ARecordWrittenOverAnotherIsWhatCreateDataMakes) {
    PvPPlayerData later = Sample();
    later.wave = 9;
    later.name = "a name longer than a short text holds";
    later.userId.clear();
    later.isDefeat = false;
    PropTable record = PvPPlayerData::CreateData(Sample());
    PvPPlayerData::WriteData(later, record);
    EXPECT_EQ(record, PvPPlayerData::CreateData(later));

    PropTable shuffled = PvPPlayerData::CreateData(Sample());
    shuffled.Erase("aa");
    shuffled.Set("aa", 7);
    PropTable other;
    other.Set("aa", "seven");
    // The right keys, with values of other kinds where a value equal to the one written would be
    // left as it is.
    PropTable otherKinds = PvPPlayerData::CreateData(later);
    otherKinds.Set("q", 0);
    otherKinds.Set("aa", 9.0f);
    otherKinds.Set("t", 1);
    for (PropTable* table : {&shuffled, &other, &otherKinds}) {
        PvPPlayerData::WriteData(later, *table);
        EXPECT_EQ(*table, PvPPlayerData::CreateData(later));
    }

    // A float by its bits, as it goes out.
    later.matchTime = 0.0f;
    PvPPlayerData::WriteData(later, record);
    later.matchTime = -0.0f;
    PvPPlayerData::WriteData(later, record);
    EXPECT_TRUE(std::signbit(*record.Find("r")->IfFloat()));
}

// The own record sent is taken as read without reading its table, so the two must never differ:
// at the edges of what reads, past them, and over a record read before.
TEST(PvPRecordTest, TheOwnRecordTakenAsSentIsWhatReadingItsTableGives) {
    const auto with = [](std::function<void(PvPPlayerData&)> change) {
        PvPPlayerData data = Sample();
        change(data);
        return data;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const int last = PvPLevelGenerator::TARGET_MAX_WAVE;
    const std::vector<PvPPlayerData> records = {
        Sample(),
        PvPPlayerData{},
        with([](PvPPlayerData& d) { d.isLocalPlayer = true; }),
        with([](PvPPlayerData& d) { d.name = "a name far longer than a short text holds"; }),
        with([&](PvPPlayerData& d) { d.wave = last; }),
        with([&](PvPPlayerData& d) { d.wave = last + 1; }),
        with([](PvPPlayerData& d) { d.wave = -1; }),
        with([](PvPPlayerData& d) { d.waveTime = -1; }),
        with([](PvPPlayerData& d) { d.matchTime = -0.0f; }),
        with([](PvPPlayerData& d) { d.matchTime = -0.01f; }),
        with([&](PvPPlayerData& d) { d.matchTime = nan; }),
        with([&](PvPPlayerData& d) { d.matchTime = infinity; }),
        with([](PvPPlayerData& d) { d.winReason = WinReason::WinOnReachTarget; }),
        with([](PvPPlayerData& d) { d.winReason = static_cast<WinReason>(3); }),
        with([](PvPPlayerData& d) { d.winReason = static_cast<WinReason>(-1); }),
    };
    for (std::size_t index = 0; index < records.size(); ++index) {
        const PvPPlayerData& sent = records[index];
        const std::optional<PvPPlayerData> read =
            PvPPlayerData::Parse(PvPPlayerData::CreateData(sent));
        PvPPlayerData taken = with([](PvPPlayerData& d) {
            d.isLocalPlayer = true;
            d.id = "an id longer than a short text holds";
            d.countryCode = "VN";
        });
        ASSERT_EQ(PvPPlayerData::ReadWrittenInto(sent, taken), read.has_value()) << index;
        if (!read) {
            continue;
        }
        EXPECT_EQ(PvPPlayerData::CreateData(taken), PvPPlayerData::CreateData(*read)) << index;
        EXPECT_EQ(std::signbit(taken.matchTime), std::signbit(read->matchTime)) << index;
        EXPECT_FALSE(taken.isLocalPlayer) << index;
    }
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

    // Read over a record that had every field, nothing of that one stays.
    PvPPlayerData over = Sample();
    over.isLocalPlayer = true;
    over.id = "an id longer than a short text holds";
    over.vip = 3;
    over.chatCode = 5;
    over.chatAfterMacth = true;
    over.replayAfterMath = true;
    over.arenaWin = 2;
    over.arenaRemainHeart = 1;
    over.countryCode = "VN";
    ASSERT_TRUE(PvPPlayerData::ParseInto(table, over));
    EXPECT_EQ(PvPPlayerData::CreateData(over), PvPPlayerData::CreateData(*back));
    EXPECT_FALSE(over.isLocalPlayer);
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
