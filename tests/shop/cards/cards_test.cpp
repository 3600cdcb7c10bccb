/*
 * Buys card levels on the Card screen for gold, crystals or money, and checks that nothing changes
 * until every condition is met. Stored keys hold the level of each card.
 */
#include <gmock/gmock.h>

#include "shop/cards/buy_card_manager.h"
#include "shop/shop_test.h"

namespace {

using CardsTest = ShopTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(CardsTest, StarsAndThenMoneyStandInTheWay) {
    StartOn("Card", "set Gold 1999");
    Run("expect CardTimeSuper 1");
    Run("tap buyLevel1\nwait 1\nexpect text \"need 12 campaign stars\"\nback\nwait 1");
    // 1999 gold is too little for this level, so agreeing to buy leads to the shop.
    Run("tap card8\ntap buyLevel1\nwait 1\ntap YesButton\nuntil popup DialogInapp");
    EXPECT_EQ(Stored("Gold"), 1999);
    EXPECT_EQ(Stored("CardQuestDrop") + Stored("CardSheildTime"), 0);
}

TEST_F(CardsTest, AHigherLevelTakesTheLowerOnesOffSale) {
    StartOn("Card", "set Level 130\nset Gold 50000\nset TotalCrystal 100");
    // Level 3 is bought without 1 and 2, for 100 - 20 = 80 crystals.
    Run("tap card2\ntap buyLevel3\nexpect CardDamage 3\nexpect TotalCrystal 20");
    const std::string buttons = Run("buttons");
    EXPECT_THAT(buttons, HasSubstr("buyLevel4"));
    EXPECT_THAT(buttons, Not(HasSubstr("buyLevel2")));
    for (int card = 0; card < 10; ++card) {
        Run(fmt::format("tap card{}\nexpect layout", card));
    }
}

TEST_F(CardsTest, ALevelSoldForMoneyAsksForNoStarsAndComesOnlyWithThePayment) {
    StartOn("Card");
    BuyCardManager& offer = Scenes::Find("buyLevel4")->Require<BuyCardManager>();
    // The offer is changed in place before the tap. No card is chosen, so the one shown at the
    // start, CardSheildTime, gains the level.
    offer.typeBuy = CardCurrency::Money;
    offer.skuInapp = "powers";
    TestStore& store = ConnectStore();
    store.declines = true;
    Run("tap buyLevel4\nwait 1\nexpect popup DialogConfirm\nback\nwait 1");
    EXPECT_EQ(Stored("CardSheildTime"), 0);
    store.declines = false;
    Run("tap buyLevel4\nexpect CardSheildTime 4");
}

}  // namespace
