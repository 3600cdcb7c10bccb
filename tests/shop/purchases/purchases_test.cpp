/*
 * Buys products through InAppManager and compares the player's holdings before and after, so a
 * surplus in the tracked goods fails a test as surely as a shortage. Holdings takes the snapshot,
 * Buy turns the difference into one line of text, and the table test matches that line with a row
 * per product. The remaining tests cover a missing store, doubled packs, restored, declined and
 * unrequested payments, and start packs. StartOn comes first because it sets up the profile, and
 * ConnectStore has to precede any purchase that should succeed.
 */
#include "core/profile/purchases.h"
#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "shop/shop_test.h"

namespace {

using enum IapStatus;

class PurchasesTest : public ShopTest {
protected:
    /// Everything that a product can change, by name.
    static std::map<std::string, int> Holdings() {
        std::map<std::string, int> held{
            {"chest", ItemManager::GetNormalChest()},     {"epic", ItemManager::GetEpicChest()},
            {"ticket", ItemManager::GetTicketMiniship()}, {"wing", ItemManager::GetSuperWing(3)},
            {"crystal", Stored("TotalCrystal")},          {"event", Stored("coineventE")}};
        for (const char* key : {"Gold", "NumPower", "NumSuper", "NumLife", "NumBoom", "NumShield",
                                "CardDamage", "CardPower", "x2Gold", "RemoveAdsNew"}) {
            held[key] = Stored(key);
        }
        for (int ship = 4; ship <= 10; ++ship) {
            held[fmt::format("ship{}", ship)] = Hangar::Owned(ship).Get();
        }
        for (int pack = 1; pack <= 4; ++pack) {
            held[fmt::format("start{}", pack)] = Purchases::START_PACK[pack].Get();
        }
        return held;
    }

    /// What the purchase changed, in the order of the names.
    static std::string Buy(std::string_view sku, int coin, IapStatus kind) {
        // A ship that is already owned would show no difference, so ships are taken away first.
        // Otherwise ship7 from "gunpacksale" would hide the one from "ship7sale" further down the
        // table. Other goods simply pile up from one purchase to the next.
        for (int ship = 4; ship <= 10; ++ship) {
            Hangar::Owned(ship).Delete();
        }
        // Taken after the ships are removed, or their removal would count as part of the purchase.
        const auto before = Holdings();
        // No frame is stepped before the second snapshot. That works because TestStore calls
        // ProcessPurchase before InitiatePurchase returns.
        InAppManager::Instance().PurchaseProduct(sku, coin, kind);
        std::vector<std::string> gains;
        // Both snapshots hold the same fixed set of names, so at() finds each one. The map sorts
        // capitals before small letters, which is why an expected text reads "Gold=10000
        // NumBoom=10 crystal=100" and not the other way round.
        for (const auto& [name, amount] : Holdings()) {
            // Testing for a difference and not for a gain lets a loss show up too, as a negative
            // number.
            if (amount != before.at(name)) {
                gains.push_back(fmt::format("{}={}", name, amount - before.at(name)));
            }
        }
        return fmt::to_string(fmt::join(gains, " "));
    }
};

TEST_F(PurchasesTest, EveryProductGrantsItsGoodsAndPoints) {
    // Points have their own column because Holdings leaves PointVip out. An empty gains text
    // stands for a purchase that completes and earns points but moves no tracked holding: Sale 17
    // shares its sku with Sale 16 and earns the same 30 points without the ship.
    const struct {
        IapStatus kind;
        // Has a meaning only together with kind: 1 brings five kinds of supplies under Sale but
        // the first start pack under StartPack. For the gold packs under BuyItem it equals the
        // gold granted, as with 13000.
        int coin;
        const char* sku;
        int points;
        const char* gains;
    } PRODUCTS[] = {
        // clang-format off
        {Sale, 0, "gunpacksale", 20, "ship4=1 ship5=1 ship6=1 ship7=1"},
        {Sale, 1, "supplypacksale", 5, "NumBoom=10 NumLife=10 NumPower=10 NumShield=10 NumSuper=10"},
        {Sale, 2, "ultrapacksale", 20, "Gold=100000 NumBoom=10 NumShield=10 ship7=1"},
        {Sale, 3, "litepacksale", 2, "Gold=10000 NumLife=5 NumPower=5 NumSuper=5"},
        {Sale, 4, "droneticketsale", 7, "ticket=10"},
        {Sale, 5, "ship4sale", 3, "ship4=1"},
        {Sale, 6, "ship5sale", 5, "ship5=1"},
        {Sale, 7, "ship6sale", 7, "ship6=1"},
        {Sale, 8, "ship7sale", 10, "ship7=1"},
        {Sale, 9, "legendarypacksale", 20, "chest=15 epic=15"},
        {Sale, 11, "kingpacksale", 15, "Gold=10000 NumBoom=10 NumShield=10 crystal=100"},
        {Sale, 13, "ship8sale", 25, "ship8=1"},
        {Sale, 14, "supershipsale", 100, "Gold=200000 ship8=1 ship9=1"},
        {Sale, 15, "millionairesale", 70, "Gold=250000 NumLife=50 crystal=500 ship9=1"},
        {Sale, 16, "ship9sale", 30, "ship9=1"},
        {Sale, 17, "ship9sale", 30, ""},
        {StartPack, 1, "starter1", 2, "Gold=5000 NumBoom=3 NumShield=3 crystal=5 start1=1"},
        {StartPack, 2, "starter2", 5, "CardDamage=1 NumLife=10 ship5=1 start2=1"},
        {StartPack, 3, "starter3", 10, "CardPower=1 NumLife=10 ship6=1 start3=1"},
        {StartPack, 4, "starter4", 20, "Gold=50000 chest=15 crystal=50 epic=8 start4=1"},
        {UnLock, 9, "ship9", 50, "ship9=1"},
        {BuyItem, 0, "gunpack", 30, "ship4=1 ship5=1 ship6=1 ship7=1"},
        {BuyItem, 4, "droneticket", 10, "ticket=10"},
        {BuyItem, 10, "doublegold", 10, "x2Gold=1"},
        {BuyItem, 13, "ship8", 40, ""},
        {BuyItem, 15, "millionaire", 100, "Gold=200000 NumLife=50 crystal=400"},
        {BuyItem, 16, "ship9", 50, ""},
        {BuyItem, 101, "powers", 1, "NumPower=10"},
        {BuyItem, 102, "supers", 2, "NumSuper=10"},
        {BuyItem, 103, "lives", 4, "NumLife=10"},
        {BuyItem, 104, "bombs", 3, "NumBoom=10"},
        {BuyItem, 105, "shields", 3, "NumShield=10"},
        {BuyItem, 106, "removeads", 3, "Gold=2000 RemoveAdsNew=1"},
        {BuyItem, 107, "crystal6", 50, "crystal=400"},
        {BuyItem, 108, "crystal5", 20, "crystal=120"},
        {BuyItem, 109, "crystal4", 10, "crystal=50"},
        {BuyItem, 110, "crystal3", 5, "crystal=20"},
        {BuyItem, 111, "crystal9999", 100, "crystal=800"},
        {BuyItem, 112, "crystal199", 2, "crystal=4"},
        {BuyItem, 50, "ecoin199", 2, "event=400"},
        {BuyItem, 51, "ecoin499", 5, "event=2000"},
        {BuyItem, 52, "ecoin999", 10, "event=5000"},
        {BuyItem, 53, "ecoin1999", 20, "event=12000"},
        {BuyItem, 54, "ecoin4999", 50, "event=40000"},
        {BuyItem, 4000, "item199", 2, "Gold=4000"},
        {BuyItem, 13000, "item499", 5, "Gold=13000"},
        {BuyItem, 30000, "item999", 10, "Gold=30000"},
        {BuyItem, 70000, "item1999", 20, "Gold=70000"},
        {BuyItem, 200000, "item4999", 50, "Gold=200000"},
        {BuyItem, 400000, "item9999", 100, "Gold=400000"},
        {Event, 100, "ecoin199", 2, ""},
        {Subscription, 1, "subgolden", 5, "Gold=7000 NumPower=1 NumSuper=1"},
        {Subscription, 2, "subcrystal", 10, "NumBoom=1 NumShield=1 crystal=30"},
        {Subscription, 3, "sublegendary", 40, "NumLife=1 chest=1 epic=11"},
        {BestSale, 1, "bestsale1", 30, "crystal=400"},
        {BestSale, 2, "bestsale2", 20, "ship9=1"},
        {BestSale, 3, "bestsale3", 15, "epic=20"},
        {BestSale, 4, "bestsale4", 10, "event=12000"},
        {BestSale, 5, "bestsale5", 20, "Gold=200000"},
        {BestSale, 6, "bestsale6", 10, "ticket=20"},
        // clang-format on
    };
    StartOn("Card");
    ConnectStore();
    for (const auto& product : PRODUCTS) {
        // Points add up over the whole table, so each row is measured from its own starting value.
        const int points = Stored("PointVip");
        EXPECT_EQ(Buy(product.sku, product.coin, product.kind), product.gains) << product.sku;
        EXPECT_EQ(Stored("PointVip") - points, product.points) << product.sku;
    }
    // Rows that grant nothing are counted as purchases as well.
    EXPECT_EQ(Stored("TimesPurchase"), std::ssize(PRODUCTS));

    Run("date 2030-11-23T12:00:00");
    // On this date the product adds a wing to the 400 crystals that its table row gave on the
    // starting date.
    EXPECT_EQ(Buy("bestsale1", 1, BestSale), "crystal=400 wing=1");
}

TEST_F(PurchasesTest, WithoutAStoreATapGrantsNothing) {
    StartOn("Card");
    const auto before = Holdings();
    // With no store connected the popup still shows a price, here in dollars; the prices of
    // TestStore are in EUR.
    Run("open DialogInapp\nexpect text 1.99$\ntap buy_item199\nwait 1");
    EXPECT_EQ(Holdings(), before);
    // The popup is still the only one open, so the tap brought up neither a reward nor an error.
    EXPECT_EQ(Run("popups"), "DialogInapp");
}

TEST_F(PurchasesTest, AGoldPackDoublesOnceAndCrystalPacksForGood) {
    StartOn("Card", "set x2Inapp2 1\nset x2Crystal 1");
    const TestStore& store = ConnectStore();
    // The price shows that the button already refers to the doubled product: TestStore derives it
    // from the sku's points.
    Run("open DialogInapp\nexpect text \"100 EUR\"\ntap buy_item9999");
    EXPECT_EQ(store.lastSku, "gold800000x2");
    EXPECT_EQ(Stored("Gold"), 800'000);
    // After the doubled 800,000 the pack is back to 400,000. The crystal pack gives 8 twice in a
    // row, against the 4 that coin 112 grants in the product table.
    EXPECT_EQ(Buy("item9999", 400'000, BuyItem), "Gold=400000");
    EXPECT_EQ(Buy("crystal8x2", 112, BuyItem), "crystal=8");
    EXPECT_EQ(Buy("crystal8x2", 112, BuyItem), "crystal=8");
}

TEST_F(PurchasesTest, PointsRaiseTheLevelUnlessThePurchaseIsRestored) {
    StartOn("Card");
    ConnectStore();
    InAppManager::Instance().isClickRestore = true;
    EXPECT_EQ(Buy("item499", 13'000, BuyItem), "Gold=13000");
    EXPECT_EQ(Stored("PointVip"), 0);
    // Nothing here resets isClickRestore, yet this purchase earns points, so the flag covers a
    // single purchase. Its 5 points lead straight to level 3, and the rewards of the levels on the
    // way are marked as waiting with 1.
    Buy("item499", 13'000, BuyItem);
    Run("expect Vip 3\nexpect CollectVip1 1\nexpect CollectVip3 1");
    EXPECT_EQ(Stored("CollectVip4"), 0);
}

TEST_F(PurchasesTest, AnOfferHidesBeforeTheThanksOrTheFailure) {
    StartOn("Card", "set ItemSale 5");
    TestStore& store = ConnectStore();
    store.declines = true;
    Run("open DialogSaleItem\ntap btnBuy\nwait 1\nexpect text \"could not be completed\"");
    // The list names each open popup, so this also proves that DialogSaleItem has gone.
    EXPECT_EQ(Run("popups"), "DialogConfirm");
    EXPECT_FALSE(Hangar::Owned(4).Get());

    store.declines = false;
    Run("back\nwait 1\nopen DialogSaleItem\ntap btnBuy");
    // The popup about VIP points is expected only after the reward panel has been claimed.
    ClaimRewards();
    EXPECT_EQ(store.lastSku, "ship4sale");
    EXPECT_EQ(Run("popups"), "DialogGetVipPoint");
    Run("expect SpaceShip4 1\nexpect text \"VIP points earned: 3\"\ntap btnDetail\nuntil scene "
        "Vip");
}

TEST_F(PurchasesTest, APaymentThatNobodyAskedForIsLeftOpen) {
    StartOn("Card");
    const auto before = Holdings();
    // No PurchaseProduct call comes before this, so the manager has no request that the payment
    // could belong to. Pending keeps it unfinished, and the unchanged holdings show that nothing
    // was handed out.
    EXPECT_EQ(InAppManager::Instance().ProcessPurchase(*ConnectStore().WithID("item199")),
              PurchaseProcessingResult::Pending);
    EXPECT_EQ(Holdings(), before);
}

TEST_F(PurchasesTest, AStartPackIsSoldOnceAndNeverLowersACard) {
    StartOn("Card", "set CardDamage 3");
    ConnectStore();
    Run("open StartPackController\ntap btnBuy2");
    ClaimRewards();
    Run("tap btnOk\nwait 1\ntap btnBuy2\nwait 1\nexpect text \"already own\"");
    // The card stays at 3 although the pack brings a card of level 1, and 10 lives instead of 20
    // prove that the second tap sold nothing.
    Run("expect NumLife 10\nexpect CardDamage 3");
}

}  // namespace
