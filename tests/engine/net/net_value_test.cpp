#include "engine/net/net_value.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

NetValue Nested() {
    NetTable inner{{"b", std::uint8_t{3}}, {"f", 0.5f}};
    return NetTable{{"n", nullptr}, {"yes", true}, {"i", -7}, {"s", "hi"}, {"t", inner}};
}

TEST(NetValueTest, EveryKindComesBackAsItWent) {
    const NetValue values[] = {NetValue(),       NetValue(std::uint8_t{255}),
                               NetValue(false),  NetValue(2147483647),
                               NetValue(-1.25f), NetValue(""),
                               NetValue("ü"),    Nested()};
    for (const NetValue& value : values) {
        const std::optional<NetValue> back = Decode(Encode(value));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Kind(), value.Kind());
        EXPECT_EQ(*back, value);
    }
    // A byte and an int of the same number stay apart.
    EXPECT_EQ(Encode(NetValue(std::uint8_t{1})), "\xcc\x01"s);
    EXPECT_EQ(Encode(NetValue(1)), "\xd2\x00\x00\x00\x01"s);
    EXPECT_FALSE(NetValue(std::uint8_t{1}) == NetValue(1));
}

TEST(NetValueTest, AWrongKindReadsAsEmpty) {
    const NetValue text("x");
    EXPECT_EQ(text.AsInt(), 0);
    EXPECT_EQ(text.AsByte(), 0);
    EXPECT_TRUE(text.AsTable().Empty());
    EXPECT_EQ(NetValue(3).AsString(), "");
}

TEST(NetValueTest, TablesCopyDeeplyAndEditByKey) {
    NetTable table = Nested().AsTable();
    NetValue copy = NetValue(table);
    table.Set("i", 8);
    EXPECT_TRUE(table.Erase("n"));
    EXPECT_FALSE(table.Erase("n"));
    EXPECT_EQ(table.Find("i")->AsInt(), 8);
    EXPECT_EQ(copy.AsTable().Find("i")->AsInt(), -7);
    EXPECT_EQ(table.Find("missing"), nullptr);
}

// Keys set in any order iterate in byte order, a byte over 0x7f after every letter, and each is
// found, replaced and erased where it stands.
TEST(NetValueTest, ATableKeepsItsKeysInOrderHoweverTheyCame) {
    const std::vector<std::string> sorted = {"", "A", "a", "ab", "b", "z", "\x80", "\xff"};
    const std::vector<std::vector<std::size_t>> orders = {
        {0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}, {3, 7, 0, 5, 1, 6, 2, 4}};
    for (const std::vector<std::size_t>& order : orders) {
        NetTable table;
        for (const std::size_t i : order) {
            table.Set(sorted[i], static_cast<std::int32_t>(i));
        }
        std::vector<std::string> keys;
        for (const auto& [key, value] : table) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, sorted);
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            ASSERT_NE(table.Find(sorted[i]), nullptr);
            EXPECT_EQ(table.Find(sorted[i])->AsInt(), static_cast<std::int32_t>(i));
        }
        table.Set("ab", "replaced");
        EXPECT_EQ(table.Size(), sorted.size());
        EXPECT_EQ(table.Find("ab")->AsString(), "replaced");
        EXPECT_TRUE(table.Erase("a"));
        EXPECT_EQ(table.Find("a"), nullptr);
        EXPECT_EQ(table.Find("ab")->AsString(), "replaced");
        EXPECT_EQ(table.Find("A")->AsInt(), 1);
    }
    // Written out of order, the first of two equal keys stays.
    const NetTable written{{"b", 1}, {"a", 2}, {"b", 3}};
    EXPECT_EQ(written, (NetTable{{"a", 2}, {"b", 1}}));
}

// A peer's map of many keys out of order, one of them twice, reads in one sort: read key by key
// into place it would take minutes.
TEST(NetValueTest, ALargeMapOutOfOrderReadsAsItsKeysSay) {
    constexpr std::uint32_t KEYS = 100'000;
    std::string bytes = "\xdf"s;
    const auto count = KEYS + 1;
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((count >> shift) & 0xff);
    }
    const auto key = [](std::uint32_t i) {
        std::string text = std::to_string(i);
        return std::string(6 - text.size(), '0') + text;
    };
    const auto entry = [&](std::uint32_t i, std::uint8_t value) {
        return "\xa6"s + key(i) + "\xcc"s + static_cast<char>(value);
    };
    for (std::uint32_t i = KEYS; i-- > 0;) {
        bytes += entry(i, 1);
    }
    bytes += entry(KEYS / 2, 2);
    const std::optional<NetValue> decoded = Decode(bytes);
    ASSERT_TRUE(decoded);
    const NetTable& table = decoded->AsTable();
    ASSERT_EQ(table.Size(), KEYS);
    std::uint32_t i = 0;
    for (const auto& [each, value] : table) {
        ASSERT_EQ(each, key(i));
        ASSERT_EQ(value.AsByte(), i == KEYS / 2 ? 2 : 1);
        ++i;
    }
    NetTable into = Nested().AsTable();
    ASSERT_TRUE(DecodeInto(bytes, into));
    EXPECT_EQ(into, table);
}

TEST(NetValueTest, RefusesWhatIsNotExactlyOneValueOfItsForms) {
    const std::string refused[] = {
        "\x01"s,                  // A number in a form that loses its kind.
        "\xcb\0\0\0\0\0\0\0\0"s,  // A double.
        "\xc4\x01x"s,             // Binary.
        "\x81\x01\xc0"s,          // A key that is not a string.
        "\xc0\xc0"s,              // Two values.
        "\xa5"s
        "abc",                    // Cut short.
        std::string(20, '\x81'),  // Keys missing.
        ""s,
    };
    std::string deep;
    for (int i = 0; i < 40; ++i) {
        deep += "\x81\xa1k"s;
    }
    deep += "\xc0"s;
    const NetTable held = Nested().AsTable();
    for (const std::string& bytes : {refused[0], refused[1], refused[2], refused[3], refused[4],
                                     refused[5], refused[6], refused[7], deep}) {
        EXPECT_FALSE(Decode(bytes));
        // Read into a table, the same bytes leave it as it was, even where they begin well.
        NetTable into = held;
        EXPECT_FALSE(DecodeInto(bytes, into));
        EXPECT_EQ(into, held);
    }
    NetTable into = held;
    EXPECT_FALSE(DecodeInto(Encode(NetValue(3)), into));
    EXPECT_FALSE(DecodeInto("\x82\xa1i\xd2\0\0\0\1\xa1s\x01"s, into));
    EXPECT_EQ(into, held);
}

// A table read into the one held ends as the bytes say, whether the keys, their kinds or their
// number changed, and the same keys sent out of order or twice read as a fresh decode does.
TEST(NetValueTest, ATableReadIntoTheHeldOneEndsAsTheBytesSay) {
    const NetTable nested = Nested().AsTable();
    NetTable changed = nested;
    changed.Set("s", "a text longer than any kept in place");
    changed.Set("i", "now a text");
    changed.Set("t", NetTable{{"b", std::uint8_t{4}}});
    NetTable fewer = nested;
    fewer.Erase("yes");
    NetTable more = nested;
    more.Set("z", NetTable{{"deeper", NetTable{{"x", 1}}}});
    const std::pair<NetTable, NetTable> cases[] = {
        {nested, nested}, {nested, changed}, {changed, nested},    {nested, fewer},
        {fewer, nested},  {nested, more},    {NetTable(), nested}, {nested, NetTable()},
    };
    for (const auto& [held, sent] : cases) {
        NetTable into = held;
        ASSERT_TRUE(DecodeInto(Encode(sent), into));
        EXPECT_EQ(into, sent);
    }
    // "i" twice, the last one standing, and the keys not in order.
    const std::string repeated = "\x83\xa1s\xa2hi\xa1i\xd2\0\0\0\1\xa1i\xd2\0\0\0\2"s;
    NetTable into = NetTable{{"i", 5}, {"s", "x"}, {"t", 1}};
    ASSERT_TRUE(DecodeInto(repeated, into));
    EXPECT_EQ(into, Decode(repeated)->AsTable());
    EXPECT_EQ(into, (NetTable{{"i", 2}, {"s", "hi"}}));
}

}  // namespace
