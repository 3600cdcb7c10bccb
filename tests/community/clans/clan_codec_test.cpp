/*
 * Pins the MessagePack form of the clan messages: the exact bytes of requests, the range of forms
 * accepted in replies, the malformed replies that are refused, and a full round trip. Expected
 * bytes are put together by hand with two small helpers instead of the encoder, so an error shared
 * by writing and reading would still show. Replies for the tolerance test are written piece by
 * piece, because the encoder does not produce those forms.
 */
#include "community/clans/clan_codec.h"

#include <gtest/gtest.h>

#include "community/clans/clan_messages.h"

namespace {

using namespace Clan;

// Takes ints so that values above 0x7f can be listed without a narrowing error; the cast keeps the
// low byte.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// Builds a short text, whose header holds the length in its low five bits: "status" gives 0xa6. It
// works up to 31 bytes, so longer texts need their header written out.
std::string Str(std::string_view text) {
    return Bytes({0xa0 | static_cast<int>(text.size())}) + std::string(text);
}

TEST(ClanCodec, RequestsAreTheBytesTheServerExpects) {
    LeaveClanRequest leave;
    leave.userId = "abc";
    EXPECT_EQ(Encode(leave),
              Bytes({0x82}) + Str("type") + Bytes({0x23}) + Str("userId") + Str("abc"));
    // One byte of map header, 5 for "type", 1 for its value, 7 for "userId" and 4 for "abc" make
    // 18.
    EXPECT_EQ(Encode(leave).size(), 18U);

    // Signed forms only: 200 is an int16, a large 64-bit member an int64; an unset text is nil.
    DonateClanRequest donate;
    donate.gold = 200;
    donate.timestamp = 3'000'000'000;
    // 200 is above 127, the most a single byte or an int8 holds, so it becomes 0xd1 with 0x00c8.
    // 3,000,000,000 is 0xb2d05e00, beyond an int32, so it takes 0xd3 and eight bytes.
    EXPECT_EQ(Encode(donate), Bytes({0x84}) + Str("type") + Bytes({0x2b}) + Str("userId") +
                                  Bytes({0xc0}) + Str("gold") + Bytes({0xd1, 0x00, 0xc8}) +
                                  Str("timestamp") +
                                  Bytes({0xd3, 0, 0, 0, 0, 0xb2, 0xd0, 0x5e, 0x00}));

    CheckAttendClanRequest attend;
    attend.userId = "p";
    // A zero is written as 0x00 and not left out.
    attend.timestamp = 0;
    EXPECT_EQ(Encode(attend), Bytes({0x83}) + Str("type") + Bytes({0x3d}) + Str("userId") +
                                  Str("p") + Str("timestamp") + Bytes({0x00}));

    // Negative numbers, a switch, and the four-digit codes.
    ApproveJoinClanRequest approve;
    // Forty characters are past the 31 of the short form, so the header becomes 0xd9 followed by
    // the length.
    approve.reqId = std::string(40, 'r');
    approve.accept = true;
    EXPECT_EQ(Encode(approve), Bytes({0x84}) + Str("type") + Bytes({0x22}) + Str("userId") +
                                   Bytes({0xc0}) + Str("reqId") + Bytes({0xd9, 40}) +
                                   std::string(40, 'r') + Str("accept") + Bytes({0xc3}));
    ExpandClanSizeRequest expand;
    // The map header and "type" take 6 bytes, so the value starts at offset 6; 0x03e9 is 1001.
    EXPECT_EQ(Encode(expand).substr(6, 3), Bytes({0xd1, 0x03, 0xe9}));
    ClanInfo negative;
    // -32 is the lowest number that fits in one byte, 0xe0; -33 needs the 0xd0 prefix and 0xdf.
    negative.joinFee = -33;
    negative.reqLevel = -32;
    const std::string encoded = Encode(negative);
    EXPECT_NE(encoded.find(Str("reqLevel") + Bytes({0xe0})), std::string::npos);
    EXPECT_NE(encoded.find(Str("joinFee") + Bytes({0xd0, 0xdf})), std::string::npos);
}

TEST(ClanCodec, AFreshRecordWritesEveryMember) {
    CreateClanRequest create;
    create.clan = ClanInfo{};
    const std::string bytes = Encode(create);
    MsgpackReader reader(bytes);
    MsgpackItem item;
    ASSERT_TRUE(reader.Read(item));
    EXPECT_EQ(item.count, 5U);
    EXPECT_NE(bytes.find(Str("name") + Bytes({0xc0})), std::string::npos);
    // 0x8e announces 14 members: a record that is set writes all of them, even at their defaults,
    // while an unset one is a single nil.
    EXPECT_NE(bytes.find(Str("clan") + Bytes({0x8e}) + Str("clanId") + Bytes({0x00}) + Str("name") +
                         Bytes({0xc0})),
              std::string::npos);
    // The cast is needed because char may be signed, and 0x89 as an int would then never match.
    EXPECT_EQ(Encode(MemberInfo{})[0], static_cast<char>(0x89));
    EXPECT_NE(Encode(EditClanRequest{}).find(Str("clan") + Bytes({0xc0})), std::string::npos);
}

// Hand-written replies in the forms another writer might choose.
TEST(ClanCodec, RepliesAreReadInAnyFormAndCheckedThroughout) {
    MsgpackWriter out;
    // Each count must match the entries written after it; here they are status, records, extra,
    // total and x.
    out.Map(5);
    out.String("status");
    out.Byte(0);
    out.String("records");
    out.Array(1);
    out.Map(4);
    out.String("rate");
    out.Float64(0.25);
    out.String("prize");
    // An unsigned 16-bit 0x09c4, which is 2500. The encoder would choose a signed form, but the
    // reader must take both.
    out.Raw(Bytes({0xcd, 0x09, 0xc4}));
    out.String("name");
    out.Nil();
    out.String("time");
    out.Raw(Bytes({0xcf, 0, 0, 0x01, 0x64, 0x53, 0x23, 0x9c, 0x00}));
    out.String("extra");
    out.Array(2);
    out.Map(1);
    out.String("deep");
    out.Nil();
    out.Float32(1);
    out.String("total");
    out.Int(7);
    out.String("x");
    out.Binary("bin");
    ReadHistoryTopMemberResponse history;
    std::string error;
    ASSERT_TRUE(Decode(out.Bytes(), history, error)) << error;
    ASSERT_TRUE(history.records);
    ASSERT_EQ(history.records->size(), 1U);
    const MemberRewardHistory& entry = history.records->front();
    EXPECT_FLOAT_EQ(entry.rate, 0.25f);
    EXPECT_EQ(entry.prize, 2500);
    EXPECT_EQ(entry.time, 1'530'403'200'000);
    // The nil sent for the name reads as an empty text.
    EXPECT_EQ(entry.name, "");

    // A reply without `status` is a success; a missing member keeps its default.
    MsgpackWriter clan;
    clan.Map(1);
    clan.String("clan");
    clan.Map(2);
    clan.String("name");
    clan.String("Wolves");
    clan.String("avatar");
    clan.Int(4);
    DonateClanResponse donated;
    ASSERT_TRUE(Decode(clan.Bytes(), donated, error)) << error;
    EXPECT_EQ(donated.status, 0);
    ASSERT_TRUE(donated.clan);
    EXPECT_EQ(donated.clan->avatarVip, 0);
    EXPECT_EQ(donated.clan->name, "Wolves");
}

// One malformed reply, with the reason that is printed if it is accepted.
struct Refused {
    const char* why;
    std::string bytes;
};

TEST(ClanCodec, ARewrittenOrBrokenReplyIsRefusedWhole) {
    const std::string status = Str("status");
    const std::string remain = Str("remain");
    // The numbers sit just outside their range: 0xce 0x80000000 is 2147483648, one above the
    // largest int32, and the 0xd3 case is -2147483649, one below the smallest. The long text and
    // long map claim huge sizes with no data behind them, so the reader must not rely on a
    // declared length.
    const Refused cases[] = {
        {"not a map", Bytes({0x91, 0x00})},
        {"nothing", ""},
        {"a text for a number", Bytes({0x81}) + status + Str("0")},
        {"a float for an integer", Bytes({0x81}) + status + Bytes({0xca, 0, 0, 0, 0})},
        {"beyond 32 bits", Bytes({0x81}) + status + Bytes({0xce, 0x80, 0, 0, 0})},
        {"below 32 bits",
         Bytes({0x81}) + status + Bytes({0xd3, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0})},
        {"beyond 64 bits",
         Bytes({0x81}) + Str("tillNext") + Bytes({0xcf, 0xff, 0, 0, 0, 0, 0, 0, 0})},
        {"a list for a number", Bytes({0x81}) + remain + Bytes({0x90})},
        {"a key that is a number", Bytes({0x81, 0x01, 0x00})},
        {"cut short", Bytes({0x82}) + status + Bytes({0x00}) + remain},
        {"a long text cut short", Bytes({0x81}) + Str("x") + Bytes({0xdb, 0x7f, 0xff, 0xff, 0xff})},
        {"a long map cut short", Bytes({0xdf, 0xff, 0xff, 0xff, 0xff})},
        {"bytes after the map", Bytes({0x80, 0x00})},
        {"a reserved byte", Bytes({0x81}) + Str("x") + Bytes({0xc1})},
    };
    for (const Refused& each : cases) {
        CheckDonateClanResponse reply;
        std::string error;
        EXPECT_FALSE(Decode(each.bytes, reply, error)) << each.why;
        // A refusal must also give a reason, not just return false.
        EXPECT_FALSE(error.empty()) << each.why;
    }
    ReadClanInfoResponse info;
    std::string error;
    // 0xc3 opens a two-byte UTF-8 character, but 0x28 cannot continue it, so the text is refused
    // although its length is right.
    EXPECT_FALSE(
        Decode(Bytes({0x81}) + Str("leaderName") + Bytes({0xa2, 0xc3, 0x28}), info, error));
    EXPECT_FALSE(Decode(Bytes({0x81}) + Str("clan") + Bytes({0x92, 0, 0}), info, error));
    // Unknown values are skipped however deep, up to the reader's limit.
    std::string deep = Bytes({0x81}) + Str("x");
    // A hundred nested one-element lists around a valid 0: the message is well formed, so only its
    // depth can cause the refusal.
    for (int level = 0; level < 100; ++level) {
        deep += Bytes({0x91});
    }
    EXPECT_FALSE(Decode(deep + Bytes({0x00}), info, error));
}

// A record decodes to what was encoded, for every member type.
TEST(ClanCodec, EveryReplyReadsBackWhatWasWritten) {
    ReadFullClanInfoResponse full;
    full.status = 106;
    full.member = MemberInfo{7, "u1", "Ann", 4567, MemberType::MEMBER, -5, 3'000'000'000, 10, 20};
    full.clan.emplace().name = "Ørn ☄";
    full.clan->avatarVip = 1;
    full.leaderName = "Kestrel";
    full.expandCost = -1;
    // Only the last of three members is marked, so a lost or reordered entry would show.
    full.members = std::vector<MemberInfo>(3);
    full.members->at(2).userId = "z";
    ReadFullClanInfoResponse back;
    std::string error;
    ASSERT_TRUE(Decode(Encode(full), back, error)) << error;
    EXPECT_EQ(back.status, 106);
    EXPECT_EQ(back.member->leftTime, 3'000'000'000);
    EXPECT_EQ(back.member->memberType, MemberType::MEMBER);
    EXPECT_EQ(back.clan->name, "Ørn ☄");
    EXPECT_EQ(back.expandCost, -1);
    EXPECT_EQ(back.members->at(2).userId, "z");
    // Encoding again compares the members that are not checked one by one above.
    EXPECT_EQ(Encode(back), Encode(full));
}

}  // namespace
