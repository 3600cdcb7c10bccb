/*
 * Checks the MessagePack writer and reader against fixed bytes, against each other and against the
 * msgpack library. The writer's output is compared as hex, so its choice of form shows and not
 * just the value. The reader is given good values, lengths that lie, cut inputs and random bytes;
 * it has to take the first whole and stop at the rest without going past the end. Read yields one
 * item at a time, a container being only its header, while Skip steps over a value with all it
 * holds.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <msgpack.hpp>
#include <random>

#include "engine/net/msgpack_reader.h"
#include "engine/net/msgpack_writer.h"

using namespace std::string_literals;

namespace {

std::string Hex(std::string_view bytes) {
    std::string text;
    for (char each : bytes) {
        // Without the cast a byte above 7f could be a negative char and print with a minus sign.
        text += fmt::format("{:02x}", static_cast<std::uint8_t>(each));
    }
    return text;
}

template <class Write>
std::string Written(Write write) {
    MsgpackWriter writer;
    write(writer);
    return Hex(writer.Take());
}

TEST(MsgpackTest, WritesEachFormInItsShortestOrFixedForm) {
    // The cases sit on the edges between forms. Int takes one byte from -32 to 127 and signed
    // forms beyond: 128 becomes d1 0080, and 2147483648 no longer fits 32 bits and becomes d3.
    // Byte and Int32 keep their form however small the number. A string of 32 is one too long for
    // the one-byte header, as is an array of 16, and 70000 is 11170 in hex.
    const std::pair<std::string, std::string> cases[] = {
        {Written([](auto& w) { w.Nil(); }), "c0"},
        {Written([](auto& w) { w.Bool(true); }), "c3"},
        {Written([](auto& w) { w.Int(127); }), "7f"},
        {Written([](auto& w) { w.Int(-32); }), "e0"},
        {Written([](auto& w) { w.Int(-33); }), "d0df"},
        {Written([](auto& w) { w.Int(128); }), "d10080"},
        {Written([](auto& w) { w.Int(-32769); }), "d2ffff7fff"},
        {Written([](auto& w) { w.Int(2147483647); }), "d27fffffff"},
        {Written([](auto& w) { w.Int(2147483648); }), "d30000000080000000"},
        {Written([](auto& w) { w.Byte(5); }), "cc05"},
        {Written([](auto& w) { w.Int32(1); }), "d200000001"},
        {Written([](auto& w) { w.Float32(1.5f); }), "ca3fc00000"},
        {Written([](auto& w) { w.Float64(-2); }), "cbc000000000000000"},
        {Written([](auto& w) { w.String("ab"); }), "a26162"},
        {Written([](auto& w) { w.String(std::string(32, 'x')); }),
         "d920" + Hex(std::string(32, 'x'))},
        {Written([](auto& w) { w.String(std::string(256, 'x')); }).substr(0, 6), "da0100"},
        {Written([](auto& w) { w.Binary("\0"s); }), "c40100"},
        {Written([](auto& w) { w.Array(15); }), "9f"},
        {Written([](auto& w) { w.Array(16); }), "dc0010"},
        {Written([](auto& w) { w.Map(70000); }), "df00011170"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(MsgpackTest, ReadsBackWhatItWroteWithItsExactFormat) {
    MsgpackWriter writer;
    // A map of 2 takes four values: the key "n" with -200, and the key 200 with the array.
    writer.Map(2);
    writer.String("n");
    writer.Int(-200);
    writer.Byte(200);
    writer.Array(3);
    writer.Float32(0.25f);
    writer.Binary("\x01\x02");
    writer.Bool(false);
    const std::string bytes = writer.Take();

    MsgpackReader reader(bytes);
    MsgpackItem item;
    ASSERT_TRUE(reader.Read(item));
    EXPECT_EQ(item.kind, MsgpackKind::Map);
    EXPECT_EQ(item.count, 2u);
    ASSERT_TRUE(reader.Read(item));
    EXPECT_EQ(item.bytes, "n");
    ASSERT_TRUE(reader.Read(item));
    EXPECT_EQ(item.integer, -200);
    // The format tells how the number was written: -200 needs 16 signed bits, while 200 was
    // written as a byte.
    EXPECT_EQ(item.format, 0xd1);
    EXPECT_FALSE(item.isUnsigned);
    ASSERT_TRUE(reader.Read(item));
    EXPECT_EQ(item.format, 0xcc);
    EXPECT_TRUE(item.isUnsigned);
    EXPECT_EQ(item.integer, 200);
    // Steps over the array header and its three items in one call, which brings the reader to the
    // end.
    ASSERT_TRUE(reader.Skip());
    EXPECT_TRUE(reader.AtEnd());
    // Reaching the end is no failure; only the read after it returns false.
    EXPECT_FALSE(reader.Failed());
    EXPECT_FALSE(reader.Read(item));
}

TEST(MsgpackTest, KeepsTheLargestUnsignedAsUnsigned) {
    // All 64 bits set is beyond the largest signed number, so the value is checked in the unsigned
    // field.
    const std::string bytes = "\xcf\xff\xff\xff\xff\xff\xff\xff\xff"s;
    MsgpackReader reader(bytes);
    MsgpackItem item;
    ASSERT_TRUE(reader.Read(item));
    EXPECT_TRUE(item.isUnsigned);
    EXPECT_EQ(item.unsignedInteger, UINT64_MAX);
}

TEST(MsgpackTest, RefusesLengthsBeyondTheInputAndNestingBeyondTheLimit) {
    // Literals are split where a letter from a to f follows a hex escape, which would otherwise
    // swallow it. The map announces two entries, so four values, and holds three; the number after
    // d3 needs eight bytes and has two; an empty input fails as well.
    const std::string lies[] = {
        "\xdb\xff\xff\xff\xff"
        "abc"s,  // A string longer than what follows.
        "\xc6\x00\x00\x00\x05"
        "ab"s,
        "\xdd\x7f\xff\xff\xff\x01"s,  // Two billion items in one byte.
        "\xdf\x00\x00\x00\x02\x01\x01\x01"s,
        "\xc9\x00\x00\x00\x04"s,
        "\xc1"s,  // Never used.
        "\xd3\x01\x02"s,
        ""s,
    };
    for (const std::string& bytes : lies) {
        MsgpackReader reader(bytes);
        EXPECT_FALSE(reader.Skip()) << Hex(bytes);
        EXPECT_TRUE(reader.Failed());
    }
    // Forty arrays of one item, each inside the last, around a nil. The default limit refuses that
    // depth and a limit of 64 lets it through.
    const std::string deep = std::string(40, '\x91') + '\xc0';
    EXPECT_FALSE(MsgpackReader(deep).Skip());
    EXPECT_TRUE(MsgpackReader(deep, 64).Skip());
}

// Builds a random value with the reference library, so that what ours reads is checked against a
// writer that is not its own.
void PackRandom(msgpack::packer<msgpack::sbuffer>& packer, std::mt19937& random, int depth) {
    // From depth 4 on only the nine plain kinds are drawn, so the nesting ends and the recursion
    // with it.
    switch (random() % (depth < 4 ? 12 : 9)) {
        case 0:
            packer.pack_nil();
            break;
        case 1:
            packer.pack(random() % 2 == 0);
            break;
        case 2:
            // Reaches from -1073741824 to 3221225471, so both signs and numbers beyond 32 signed
            // bits come up.
            packer.pack(static_cast<std::int64_t>(random()) - (1 << 30));
            break;
        case 3:
            // Shifting by 0 to 32 bits spreads the numbers over the whole unsigned 64-bit range.
            packer.pack(static_cast<std::uint64_t>(random()) << (random() % 33));
            break;
        case 4:
            packer.pack(static_cast<float>(random()));
            break;
        case 5:
            packer.pack(1.0 / (random() + 1));
            break;
        case 6:
            // Lengths of 0 to 299 cover the short header as well as the 8-bit and 16-bit ones.
            packer.pack(std::string(random() % 300, 's'));
            break;
        case 7: {
            const std::string bytes(random() % 70, 'b');
            packer.pack_bin(static_cast<std::uint32_t>(bytes.size()));
            packer.pack_bin_body(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
            break;
        }
        case 8: {
            const std::string bytes(random() % 20, 'e');
            packer.pack_ext(bytes.size(), 7);
            packer.pack_ext_body(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
            break;
        }
        case 9:
        case 10: {
            const std::uint32_t count = random() % 20;
            packer.pack_array(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                PackRandom(packer, random, depth + 1);
            }
            break;
        }
        default: {
            const std::uint32_t count = random() % 20;
            packer.pack_map(count);
            // Every entry is a key and a value, and here a key may be of any kind, containers
            // included.
            for (std::uint32_t i = 0; i < count * 2; ++i) {
                PackRandom(packer, random, depth + 1);
            }
        }
    }
}

TEST(MsgpackTest, SkipsWholeValuesAndFailsSafelyOnEveryCutAndOnRubbish) {
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(17);
    for (int round = 0; round < 300; ++round) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        PackRandom(packer, random, 0);
        const std::string bytes(buffer.data(), buffer.size());

        MsgpackReader whole(bytes);
        ASSERT_TRUE(whole.Skip()) << Hex(bytes);
        EXPECT_TRUE(whole.AtEnd());
        // The step grows with the position: cuts 0 to 8 are each tried, then 10, 12, 14, 16 and
        // 19. Long values thus cost few rounds while their headers are still cut at every byte.
        for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + cut / 8) {
            // The bytes are copied so that a read past the cut would be seen by the sanitizers.
            const std::string part = bytes.substr(0, cut);
            MsgpackReader reader(part);
            // A value missing its tail can never be skipped whole, so no cut may both succeed and
            // end exactly at the end.
            EXPECT_FALSE(reader.Skip() && reader.AtEnd());
        }
    }
    for (int round = 0; round < 20000; ++round) {
        std::string rubbish(random() % 40, '\0');
        for (char& each : rubbish) {
            each = static_cast<char>(random());
        }
        MsgpackReader reader(rubbish);
        MsgpackItem item;
        while (reader.Read(item)) {
            // Whatever length the random bytes announce, an item may not claim more than the input
            // holds, nor may the position pass its end.
            ASSERT_LE(item.bytes.size(), rubbish.size());
            ASSERT_LE(reader.Position(), rubbish.size());
        }
        // Reading on at the end counts as a failure, so this holds even when the bytes happened to
        // form good items or there were none.
        EXPECT_TRUE(reader.Failed());
    }
}

}  // namespace
