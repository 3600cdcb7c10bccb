// The local identity from the name popup, the social login and its invitation rewards.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "engine/store/store.h"
#include "social/login/login_popups.h"
#include "social/login/social_login.h"
#include "social/login/ui_input_name.h"
#include "support/game_test.h"

namespace {

class Login : public GameTest {
protected:
    // Adds to what the field already holds and then confirms.
    void Type(const std::string& name) {
        Run("tap inputName");
        Run("type \"" + name + "\"");
        Run("tap btnOk\nwait 1");
    }
};

TEST_F(Login, ANameOfFourCharactersOrMoreGivesAFreshId) {
    Start();
    bool named = false;
    // The callback waits until a name has been accepted, so it must not run after the two refusals
    // below.
    UIInputName::EnsureName([&named] { named = true; });
    Run("wait 1");
    Run("tap btnOk");
    EXPECT_EQ(Run("expect text \"Please enter a name.\""), "");
    Type("Abc");
    EXPECT_EQ(Run("expect text \"at least 4\""), "");
    EXPECT_FALSE(named);
    EXPECT_FALSE(UIInputName::HasName());
    Run("tap inputName\nback");
    // The field still holds "Abc", so one more letter makes the four of "Abcd".
    Type("d");
    EXPECT_TRUE(named);
    EXPECT_EQ(Store::GetString("NameUser", ""), "Abcd");
    const std::string first = Store::GetString("currentID", "");
    EXPECT_EQ(first.size(), 10U);
    EXPECT_EQ(GAMESTATE::user_id, first);
    EXPECT_EQ(GAMESTATE::name, "Abcd");

    UIInputName::Show();
    Run("wait 1");
    Type("Second");
    // A new name brings a new id, so the id does not stay with the player across a renaming.
    EXPECT_NE(Store::GetString("currentID", ""), first);
    bool again = false;
    UIInputName::EnsureName([&again] { again = true; });
    // With a name stored the callback runs within the call, without a popup.
    EXPECT_TRUE(again);
}

TEST_F(Login, WithoutAServiceNoLoginCompletes) {
    bool answered = false;
    SocialLogin::Attach(std::nullopt);
    SocialLogin::Login([&answered](bool) { answered = true; });
    // The callback is not even called with false, so a caller must not wait for it.
    EXPECT_FALSE(answered);
    EXPECT_EQ(SocialLogin::InvitedFriends(), 0);
}

TEST_F(Login, InvitedFriendsOpenTheTiersTheyReachOnce) {
    Start();
    // Three invited friends reach the first two of four tiers. The ten friends of the list are a
    // separate number and open nothing.
    SocialAccount account{.id = "42", .name = "Vale", .invitedFriends = 3};
    account.friends.resize(10);
    SocialLogin::Attach(account);
    // An empty callback has to be accepted.
    SocialLogin::Login({});
    EXPECT_EQ(GAMESTATE::friends.size(), 10U);
    EXPECT_EQ(Store::GetInt("FirstLoginFB", 0), 1);
    UILoginFBReward::Show();
    Run("wait 1");
    UILoginFBReward& popup = UILoginFBReward::Instance();
    EXPECT_EQ(popup.checkget, (std::array<bool, 4>{true, true, false, false}));
    // Read after the login, so that only the claims count. Tier 3 is out of reach and pays
    // nothing, and tier 2 pays its 3000 once despite two clicks.
    const int gold = Store::GetInt("Gold", 0);
    popup.ClickClaim(3);
    EXPECT_EQ(Store::GetInt("Gold", 0), gold);
    popup.ClickClaim(2);
    popup.ClickClaim(2);
    EXPECT_EQ(Store::GetInt("Gold", 0), gold + 3000);
    EXPECT_EQ(Store::GetInt("GoldInvite2", 0), 1);
    // Ten friends give one row fewer, and 80 friends stop at 49.
    EXPECT_EQ(UiInviteFr::RowCount(10), 9);
    EXPECT_EQ(UiInviteFr::RowCount(80), 49);
    // The account id leads the key, so claims of different accounts stay apart.
    EXPECT_EQ(UILoginFBReward::GetFBInviteClaimRef("42", 3), "42GoldInvite3");
}

}  // namespace
