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
    for (const std::string& bytes : refused) {
        EXPECT_FALSE(Decode(bytes));
    }
    std::string deep;
    for (int i = 0; i < 40; ++i) {
        deep += "\x81\xa1k"s;
    }
    deep += "\xc0"s;
    EXPECT_FALSE(Decode(deep));
}

}  // namespace
