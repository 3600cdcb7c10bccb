// The clan decoder fed random and mangled replies. Whatever it accepts must hold only what a reply
// may hold, and must read back the same once written again.
#include <gtest/gtest.h>

#include "community/clans/clan_codec.h"
#include "community/clans/clan_messages.h"
#include "fuzz/mangler.h"

namespace {

using namespace Clan;

constexpr int INPUTS = 100'000;

/// Walks a decoded record and counts what breaks the reader's promises.
struct Inspector {
    int faults = 0;

    template <class Member>
    void operator()(const char* /*key*/, Member& member) {
        Look(member);
    }

    template <class T>
    void Look(T& value) {
        if constexpr (Codec::Record<T>) {
            value.Fields(*this);
        }
    }
    void Look(std::string& text) { faults += Codec::IsUtf8(text) ? 0 : 1; }
    template <class T>
    void Look(std::optional<T>& value) {
        if (value) {
            Look(*value);
        }
    }
    template <class T>
    void Look(std::vector<T>& list) {
        for (T& each : list) {
            Look(each);
        }
    }
};

template <class Reply>
void DecodeAndInspect(const std::string& bytes, int& accepted) {
    Reply reply;
    std::string error;
    if (!Decode(bytes, reply, error)) {
        EXPECT_FALSE(error.empty()) << "refused without a reason: " << Hex(bytes);
        return;
    }
    ++accepted;
    Inspector inspector;
    inspector.Look(reply);
    EXPECT_EQ(inspector.faults, 0) << "a text that is not UTF-8 got through: " << Hex(bytes);
    const std::string again = Encode(reply);
    Reply back;
    EXPECT_TRUE(Decode(again, back, error)) << error << " on " << Hex(bytes);
    EXPECT_EQ(Encode(back), again) << "does not read back: " << Hex(bytes);
}

std::vector<std::string> RealReplies() {
    ReadFullClanInfoResponse full;
    full.status = 106;
    full.member = MemberInfo{7, "u1", "Ann", 4567, MemberType::MEMBER, -5, 3'000'000'000, 10, 20};
    full.clan.emplace().name = "Ørn ☄";
    full.clan->description = "a clan that flies";
    full.clan->createdTime = 1'530'403'200'000;
    full.leaderName = "Kestrel";
    full.members = std::vector<MemberInfo>(4);
    full.members->at(1).name = "Wren";
    full.rank = "12";
    FetchJoinClanResponse joins;
    joins.records = std::vector<JoinClanReq>(3);
    joins.records->at(0).clanName = "Wolves";
    joins.total = 3;
    ReadHistoryTopMemberResponse history;
    history.records = std::vector<MemberRewardHistory>(2);
    history.records->at(0).rate = 0.25f;
    CheckContributeClanPointResponse contribute;
    contribute.remain = std::vector<int>{3, -1, 200000};
    contribute.tillNext = 86'400'000;
    LoadChannelHistoryResponse channel;
    channel.records = std::vector<ChannelMsg>{{"a", "hello", 1}, {"b", "<b>hi</b>", 2}};
    SearchClanResponse search;
    search.clans = std::vector<ClanInfo>(2);
    return {Encode(full),       Encode(joins),   Encode(history),
            Encode(contribute), Encode(channel), Encode(search)};
}

// Random bytes, and real replies with bytes changed, cut, added or spliced, are either refused with
// a reason or read into records that hold only UTF-8 texts and read back as they were written.
// `./check --sanitize` also shows that none of them is read out of bounds.
TEST(ClanDecoderFuzz, HundredThousandMangledRepliesAreRefusedOrReadWithinBounds) {
    Mangler mangler(24);
    const std::vector<std::string> seeds = RealReplies();
    int accepted = 0;
    // The first input that fails is the one to look at; the run stops there.
    for (int round = 0; round < INPUTS && !::testing::Test::HasFailure(); ++round) {
        const std::string bytes = mangler.Next(seeds);
        Survives(bytes, round, [&] {
            DecodeAndInspect<ReadFullClanInfoResponse>(bytes, accepted);
            DecodeAndInspect<FetchJoinClanResponse>(bytes, accepted);
            DecodeAndInspect<ReadHistoryTopMemberResponse>(bytes, accepted);
            DecodeAndInspect<CheckContributeClanPointResponse>(bytes, accepted);
            DecodeAndInspect<LoadChannelHistoryResponse>(bytes, accepted);
            DecodeAndInspect<SearchClanResponse>(bytes, accepted);
        });
    }
    // Enough of them read to show that the checks above were reached.
    EXPECT_GT(accepted, INPUTS / 10);
    fmt::print("{} decodes read of {} inputs, each tried as six replies\n", accepted, INPUTS);
}

}  // namespace
