// The display rules that every view of a player record shares.
#include <gtest/gtest.h>

#include "social/players/user_display.h"

namespace {

// Above level 0 the medal is (level - 1) / 3 in whole numbers and the stars are what is left:
// level 15 gives 14 / 3 = 4 medals and 15 - 12 = 3 stars. Level 0 gives neither.
TEST(UserDisplay, BadgesGiveAMedalPerThreeLevelsAndAStarPerLevel) {
    struct Case {
        int level;
        int medal;
        int stars;
    };
    for (const Case& badge :
         {Case{0, 0, 0}, {1, 0, 1}, {3, 0, 3}, {4, 1, 1}, {6, 1, 3}, {15, 4, 3}}) {
        const UserDisplay::Badge shown = UserDisplay::BadgeOfLevel(badge.level);
        EXPECT_EQ(shown.medal, badge.medal) << badge.level;
        EXPECT_EQ(shown.stars, badge.stars) << badge.level;
    }
}

TEST(UserDisplay, TheBestShipIsCorrectedInTheRecordAndCountsIntoPower) {
    User user;
    user.h = 1;
    user.g = 3;
    // Power writes through its second argument, so the record's 1 has become 3 by the next line. A
    // 7 passes through BestShip unchanged.
    EXPECT_EQ(UserDisplay::Power(user.g, user.h), 13);
    EXPECT_EQ(user.h, 3);
    user.h = 7;
    EXPECT_EQ(UserDisplay::BestShip(user.h), 7);
    EXPECT_EQ(UserDisplay::Limit(5), 15);
}

TEST(UserDisplay, NamesAreCutByCharactersAndFiguresFollowTheirViews) {
    EXPECT_EQ(UserDisplay::ProfileName("abcdefghijklmnopq"), "abcdefghijklmnop");
    EXPECT_EQ(UserDisplay::ProfileName("abcdefghijklmnop"), "abcdefghijklmnop");
    // Seventeen characters lose only the X. The sixteen that stay take more than sixteen bytes in
    // UTF-8, so a cut by bytes would end too early.
    EXPECT_EQ(UserDisplay::ProfileName("ĐặngĐặngĐặngĐặngX"), "ĐặngĐặngĐặngĐặng");
    EXPECT_EQ(UserDisplay::CombatPower(12), "12000");
    EXPECT_EQ(UserDisplay::OlderCombatPower(12), "120");
    EXPECT_EQ(UserDisplay::EndlessWave(12345), "12,345");
    // Level 0 has no label unless the flag asks for one.
    EXPECT_EQ(UserDisplay::VipLabel(0, false), "");
    EXPECT_EQ(UserDisplay::VipLabel(0, true), "Vip 0");
    EXPECT_EQ(UserDisplay::VipLabel(3, false), "Vip 3");
}

}  // namespace
