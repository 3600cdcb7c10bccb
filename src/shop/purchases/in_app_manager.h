// Asks the store for products and grants the goods of those that are paid for. The goods come from
// its own table, never from the button that asked. Until a store reports in, every request ends in
// a log line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/singleton.h"
#include "shop/purchases/purchase_types.h"
#include "shop/purchases/store.h"

class InAppManager final : public Singleton<InAppManager> {
public:
    using Callback = std::function<void(const PurchaseCallBack& result)>;

    /// The next purchase is a restored one, which earns no VIP points.
    bool isClickRestore = false;

    /// Without a store the callback is never called.
    void PurchaseProduct(std::string_view sku, int mCoin, IapStatus status, Callback callback = {});
    bool IsInitialized() const;
    /// For a store that can restore purchases; none is connected.
    void RestorePurchases() {}
    void TrackAppflyerPurchase(std::string_view /*purchaseId*/, double /*cost*/,
                               std::string_view /*currency*/) {}

    /// The store's own price text; nothing without a store or such a product.
    std::optional<std::string> GetPrice(std::string_view sku) const;
    float GetPriceValue(std::string_view sku) const;
    std::string GetDescription(std::string_view sku) const;
    std::string GetCurrencyCode(std::string_view sku) const;

    // What the store reports.
    void OnInitialized(std::shared_ptr<StoreController> controller,
                       std::shared_ptr<StoreExtensionProvider> extensions);
    void OnInitializeFailed(std::string_view reason);
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, std::string_view reason);

    /// All that follows a payment but the goods: VIP points, thanks and the requester's callback.
    void TestPurchaseSuccess(std::string_view productId);
    /// Grants and shows the goods of that code, within the kind that was last requested.
    void AddItem(int code);

private:
    const StoreProduct* Find(std::string_view sku) const;
    const StoreProduct* FindAndLog(std::string_view sku) const;
    void CallBack(const PurchaseCallBack& result) const;

    static inline std::shared_ptr<StoreController> m_StoreController;
    static inline std::shared_ptr<StoreExtensionProvider> m_StoreExtensionProvider;

    // The last request.
    std::string pendingSku;
    int coin = 0;
    IapStatus iapStatus = IapStatus::Sale;
    Callback inAppCallback;
};

/// The store's price text for the product, or else the given one.
std::string PriceOr(std::string_view sku, std::string_view fallback);
