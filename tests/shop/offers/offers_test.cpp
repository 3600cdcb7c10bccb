/*
 * Opens the sale, best sale, start pack and subscription offers, and checks what they show, which
 * bonuses they switch on and that they pass control back. Each offer takes a callback that must
 * run when it closes or has nothing to show, since the caller waits for it. The pack on sale is
 * read from the stored ItemSale.
 */
#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "engine/scene/scenes.h"
#include "shop/offers/dialog_sale_item.h"
#include "shop/offers/sale_pack_recommender.h"
#include "shop/offers/ui_best_sale.h"
#include "shop/offers/ui_recommend_startpack.h"
#include "shop/shop_test.h"
#include "shop/subscriptions/subscription_manager.h"
#include "shop/subscriptions/ui_subscription.h"

namespace {

class OffersTest : public ShopTest {
protected:
    // The action holds on to the fixture and adds to one counter, so a test checks the sum over
    // all its offers.
    Action Count() {
        return [this] { ++callbacks; };
    }
    int callbacks = 0;
};

TEST_F(OffersTest, EveryPackLaysOutAndItsCloseButtonRunsTheCallback) {
    StartOn("Card");
    for (int pack = 0; pack < 17; ++pack) {
        // The pack shown is made the one on sale first.
        Store::SetInt("ItemSale", pack);
        DialogSaleItem::Instance().Show(pack, true, Count());
        Run("wait 0.5\nexpect layout\ntap close\nwait 0.5");
    }
    for (int pack = 1; pack <= 6; ++pack) {
        UIBestSale::Instance().Show(pack, Count());
        Run("wait 0.5\nexpect layout\ntap btnClose\nwait 0.5");
    }
    // 17 sale packs and 6 best sales, one callback each.
    EXPECT_EQ(callbacks, 23);
    EXPECT_FALSE(ItemManager::isSaleInappShow || ItemManager::isBestSaleShow);
}

TEST_F(OffersTest, AnOfferWithNothingToShowLeavesNothingAndGoesOn) {
    StartOn("Card");
    SubscriptionManager::showSubscription = SubscriptionState::Nothing;
    UIRecommendStartpack::Instance().Show(1, Count());
    UIBestSale::Instance().Show(0, Count());
    // The packs run from 0 to 16, so 17 does not exist.
    DialogSaleItem::Instance().Show(17, true, Count());
    UiSubscription::Instance().Show(Count());
    // Nothing is waited for, so the callbacks must have run inside Show itself.
    EXPECT_EQ(callbacks, 4);
    EXPECT_EQ(Scenes::FindFirst<ZembraAPI::BasePopup>(Search::IncludeInactive), nullptr);
}

TEST_F(OffersTest, OnlyTheDoublingPackThatIsShownOnSaleDoubles) {
    StartOn("Card", "set ItemSale 10");
    // Pack 12 is shown while 10 is on sale, so no doubling may start.
    DialogSaleItem::Instance().Show(12, true);
    // The countdown runs to midnight: 54:52 is left at 23:05:08, and 1.5 seconds later it reads
    // 54:50.
    Run("date 2030-01-31T23:05:08\nwait 1.5\nexpect text 00:54:50\nback\nwait 1");
    EXPECT_EQ(Stored("x2Inapp1") + Stored("x2Crystal"), 0);
    Run("open DialogSaleItem\nexpect x2Inapp1 1\nexpect x2Inapp6 1\ntap btnShop\nwait 1");
    Run("expect popup DialogInapp\nexpect text +100%");
}

TEST_F(OffersTest, TheRandomOfferEndsItsDrawAndShowsThePriceItCharges) {
    StartOn("Card");
    // Pack 7 is already noted for day 2 and is on sale now. The draw must still end, and it notes
    // 7 for day 3.
    Run("set DayPlayed 3\nset CurrentSaleItem2 7\nset ItemSale 7");
    DialogSaleItem::Instance().ShowRandom(Count(), false);
    Run("wait 1\nexpect text \"Sound Breaker\"\nexpect text 6.99$\nexpect CurrentSaleItem3 7");
    Run("tap close\nwait 1");
    EXPECT_EQ(callbacks, 1);
}

TEST_F(OffersTest, ViewScoresFallAsThePlayerOutgrowsAPack) {
    using enum SalePackType;
    const struct {
        SalePackType pack;
        int level;
        std::vector<int> ships;
        // The rows stand in pairs around a limit: FlowShip scores at level 19 but not at 20,
        // PirateKing at 80 but not at 81.
        int score;
    } CASES[] = {{GunPack, 1, {3, 4}, 7},   {GunPack, 1, {5, 6}, 0}, {UltraPack, 1, {8}, 5},
                 {UltraPack, 1, {6, 8}, 0}, {FlowShip, 19, {}, 10},  {FlowShip, 20, {}, 0},
                 {PirateKing, 80, {}, 10},  {PirateKing, 81, {}, 0}, {Terminator, 1, {9}, 0},
                 {SuperShip, 1, {7}, 6},    {X2InappGold, 1, {}, 0}};
    for (const auto& each : CASES) {
        for (int ship = 1; ship <= 10; ++ship) {
            // Sets all ten ships, owned or not, so that nothing carries over from the row before.
            Hangar::Owned(ship).Set(std::ranges::count(each.ships, ship) > 0);
        }
        EXPECT_EQ(SalePackInfo{each.pack}.CalculateViewScore(each.level), each.score)
            << static_cast<int>(each.pack);
    }
}

}  // namespace
