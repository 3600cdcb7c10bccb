/*
 * Loses campaign battles and checks that the offer shown on the way home closes onto Home.
 */
#include "shop/shop_test.h"

namespace {

class OffersAfterBattleTest : public ShopTest {
protected:
    void LoseAndGoHome() {
        Run("battle campaign 5\nwait 1\noutcome death\nwait 0.5\ntap btnSkip\nwait 3");
        Run("tap btnHomeLose\nwait 1");
    }
};

// The order is part of the test: each loss brings the next offer, so the three rounds cannot be
// swapped.
TEST_F(OffersAfterBattleTest, EachOfferInTurnClosesOntoHome) {
    StartOn("Home", "set Pass3Days 1");
    LoseAndGoHome();
    Run("expect popup DialogSaleItem\nexpect layout\ntap close\nuntil scene Home");
    LoseAndGoHome();
    Run("expect popup UiSubscription\nexpect layout\ntap btnClose\nuntil scene Home");
    LoseAndGoHome();
    Run("expect text \"Buy Now\"\ntap close\nuntil scene Home");
}

TEST_F(OffersAfterBattleTest, TheStartPackStagesGoOnHomeToo) {
    StartOn("Home", "set CurrentStartPack 6");
    LoseAndGoHome();
    Run("expect popup StartPackController\ntap btnClose\nuntil scene Home");
}

}  // namespace
