/*
 * Exercises the gold and crystal balances through GoldInapp, both as the shared instance and as a
 * bar built by hand with its texts and sale labels. The balances live in the store, and the bar
 * loads them when it is switched on. The store is wiped before and after each test, and the engine
 * and the global sale flag are reset as well, so that no state passes from one test to the next.
 */
#include "shop/wallet/gold_inapp.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/localization/localization_manager.h"
#include "core/profile/purchases.h"
#include "core/state/game_state.h"
#include "engine/engine.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"

namespace {

constexpr int MOST = std::numeric_limits<int>::max();

class WalletTest : public testing::Test {
protected:
    void SetUp() override { Store::DeleteAll(); }

    void TearDown() override {
        Engine::Shutdown();
        Store::DeleteAll();
        GAMESTATE::isBestSale = false;
    }

    // Left switched off.
    static GoldInapp& MakeBar() {
        // The parts are attached while the bar is inactive, so that they are in place when a test
        // switches it on. A test that checks the shown text stores its balances before that.
        SceneObject& object = SceneObject::Create("canvas").AddInactiveChild("bar");
        GoldInapp& bar = object.Add<GoldInapp>();
        bar.txtGold = object.AddChild("gold").Add<Text>();
        bar.txtCrystal = object.AddChild("crystal").Add<Text>();
        bar.labelGoldSale = object.AddChild("goldSale");
        bar.labelCrystalSale = object.AddChild("crystalSale");
        return bar;
    }
};

TEST_F(WalletTest, BalancesStopAtZeroAndAtTheLargestNumber) {
    struct Case {
        int stored;
        int change;
        int expected;
    };
    GoldInapp& wallet = GoldInapp::Instance();
    // 300 - 500 stops at 0 instead of -200, and MOST - 5 + 1000 stops at MOST, where plain int
    // addition would overflow. The smallest int is a case of its own because it cannot be negated
    // within int.
    for (const Case& each : {Case{300, -100, 200}, Case{300, -500, 0}, Case{MOST - 5, 1000, MOST},
                             Case{10, std::numeric_limits<int>::min(), 0}}) {
        Balance::GOLD.Set(each.stored);
        Balance::CRYSTALS.Set(each.stored);
        wallet.UpdateGold(each.change, SpendGold::Ship);
        wallet.UpdateCrystal(each.change, CollectCrystal::Chest);
        EXPECT_EQ(Balance::GOLD.Get(), each.expected);
        EXPECT_EQ(Balance::CRYSTALS.Get(), each.expected);
        // A price equal to the whole balance counts as affordable.
        EXPECT_TRUE(wallet.CheckGold(each.expected));
        EXPECT_EQ(GoldInapp::crystal, each.expected);
    }
}

TEST_F(WalletTest, TheBarLoadsAndShowsBothBalancesButNotQuietGold) {
    Balance::GOLD.Set(1234567);
    Balance::CRYSTALS.Set(1200);
    GoldInapp& bar = MakeBar();
    bar.Object().SetActive(true);
    EXPECT_EQ(bar.txtCrystal->GetText(), "1,200");
    EXPECT_FALSE(bar.CheckCrystal(1201));

    bar.ShowGoldUp(1);
    EXPECT_EQ(Balance::GOLD.Get(), 1234568);
    // The stored gold has grown by one, but the text keeps the old number.
    EXPECT_EQ(bar.txtGold->GetText(), "1,234,567");
}

TEST_F(WalletTest, ANewLanguageRegroupsTheShownBalances) {
    using Localization::LocalizationManager;
    Balance::GOLD.Set(1234567);
    GoldInapp& bar = MakeBar();
    bar.Object().SetActive(true);
    LocalizationManager::Instance().ChangeLaguage(Localization::LanguageSetting::German);
    // The text changes its separators although the balance did not change.
    EXPECT_EQ(bar.txtGold->GetText(), "1.234.567");
}

TEST_F(WalletTest, ASaleMarksItsCurrencyAndABestSaleEndsTheDoubling) {
    GoldInapp& bar = MakeBar();
    bar.Object().SetActive(true);
    // Pack 11 marks neither currency, 10 marks gold and 12 crystals. Going from 10 to 12 also
    // proves that the gold label is switched off again.
    for (const int pack : {11, 10, 12}) {
        Offers::SALE_PACK.Set(pack);
        bar.ActiveSpriteSale();
        EXPECT_EQ(bar.labelGoldSale->IsActiveSelf(), pack == 10);
        EXPECT_EQ(bar.labelCrystalSale->IsActiveSelf(), pack == 12);
    }

    Purchases::DOUBLE_GOLD_PACK[6].Set();
    Purchases::DOUBLE_CRYSTAL_PACKS.Set();
    GAMESTATE::isBestSale = true;
    bar.ActiveSpriteSale();
    EXPECT_FALSE(Purchases::DOUBLE_GOLD_PACK[6].Get());
    EXPECT_FALSE(Purchases::DOUBLE_CRYSTAL_PACKS.Get());
}

TEST_F(WalletTest, LoginGoldIsPaidOnce) {
    GoldInapp::Instance().ReceiveGoldLogin();
    GoldInapp::Instance().ReceiveGoldLogin();
    EXPECT_EQ(Balance::GOLD.Get(), 1000);
}

}  // namespace
