/*
 * Checks that a profile's chat id, match id and secret are created once, kept in the store, and
 * not repeated by another profile. MakeProfile asks for all three through the calls the game has
 * for them, which create a value on first use and afterwards return the stored one.
 */
#include "core/profile/online_identity.h"

#include <gtest/gtest.h>

#include "community/chat/chat_user_data.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/random.h"
#include "engine/store/store.h"
#include "pvp/ranking/vyn_pvp_leader_board.h"
#include "support/game_test.h"

namespace {

using OnlineIdentityTest = GameTest;

// What the online service knows this profile by: its two ids and the secret that proves them.
struct Identity {
    std::string chatId;
    std::string matchId;
    std::string proof;
    bool operator==(const Identity&) const = default;
};

Identity MakeProfile() {
    Identity made;
    made.chatId = ChatUserData::Create("Nova").id;
    VynPvPLeaderBoard::GetOrRandomUserId(made.matchId);
    made.proof = OnlineIdentity::Proof();
    return made;
}

TEST_F(OnlineIdentityTest, TheSecretIsMadeOnceAndKeptWithTheIds) {
    const Identity first = MakeProfile();
    EXPECT_EQ(first.proof.size(), 43U);
    // The same calls on a filled store must read back, not create again.
    EXPECT_EQ(MakeProfile(), first);
    // A profile copied elsewhere is the same player: everything is in its keys.
    std::vector<std::pair<std::string, std::string>> copied;
    for (const std::string& key : Store::Keys()) {
        // Copying the string keys alone has to be enough, so none of the three values may depend
        // on a number key.
        if (Store::TypeOf(key) == Store::Type::String) {
            copied.emplace_back(key, Store::GetString(key, ""));
        }
    }
    // Empties the store first, so that whatever comes back can only come from the copy.
    Store::DeleteAll();
    for (const auto& [key, text] : copied) {
        Store::SetString(key, text);
    }
    EXPECT_EQ(MakeProfile(), first);
}

TEST_F(OnlineIdentityTest, TwoProfilesOnOneSeedNeverShareAnIdOrASecret) {
    Random::Seed(1);
    const Identity first = MakeProfile();
    Store::DeleteAll();
    // The same seed as for the first profile: had the ids or the secret been drawn from Random,
    // they would come out equal here.
    Random::Seed(1);
    const Identity second = MakeProfile();
    EXPECT_NE(first.chatId, second.chatId);
    EXPECT_NE(first.matchId, second.matchId);
    EXPECT_NE(first.proof, second.proof);
    EXPECT_TRUE(IsChatId(second.chatId));
    EXPECT_EQ(second.matchId.size(), 10U);
}

}  // namespace
