// The fixture of the shop's tests: the game on a menu scene with a wallet and a reward panel, and a
// store that sells the whole catalogue once a test connects it.
#pragma once

#include <map>

#include "engine/store/store.h"
#include "shop/purchases/catalogue.h"
#include "shop/purchases/in_app_manager.h"
#include "support/game_test.h"

class TestStore final : public StoreController {
public:
    bool declines = false;
    std::string lastSku;

    const StoreProduct* WithID(std::string_view sku) const override {
        const int dollars = Catalogue::VipPoints(sku);
        StoreProduct& product = products[std::string(sku)];
        product.id = sku;
        product.localizedPriceString = fmt::format("{} EUR", dollars);
        return dollars > 0 ? &product : nullptr;
    }

    void InitiatePurchase(const StoreProduct& product) override {
        lastSku = product.id;
        if (declines) {
            InAppManager::Instance().OnPurchaseFailed(product, "UserCancelled");
        } else {
            EXPECT_EQ(InAppManager::Instance().ProcessPurchase(product),
                      PurchaseProcessingResult::Complete);
        }
    }

private:
    mutable std::map<std::string, StoreProduct> products;
};

class ShopTest : public GameTest {
protected:
    /// `profile` is driver commands to run first.
    void StartOn(const std::string& scene, const std::string& profile = {}) {
        // The login day counts as collected, so that no gift opens by itself.
        Run("set firstTutorialPass 1\nset Level 10\nset DayReturn 1\n" + profile);
        Run("start\nopen " + scene + "\nwait 1");
    }

    static TestStore& ConnectStore() {
        const auto store = std::make_shared<TestStore>();
        InAppManager::Instance().OnInitialized(store, std::make_shared<StoreExtensionProvider>());
        return *store;
    }

    static int Stored(std::string_view key) { return Store::GetInt(key, 0); }

    /// Sees the reward panel's reveal through and closes its list.
    void ClaimRewards() { Run("wait 2\ntap btnClaimRewards\nwait 0.5"); }
};
