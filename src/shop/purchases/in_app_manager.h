// Asks the store for products and grants the goods of those that are paid for. The goods come from
// its own table, never from the button that asked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/singleton.h"
#include "shop/purchases/purchase_types.h"

struct PurchaseCallBack;

class InAppManager final : public Singleton<InAppManager> {
public:
    using Callback = std::function<void(const PurchaseCallBack& result)>;

    /// Without a store the callback is never called.
    void PurchaseProduct(std::string_view sku, int mCoin, IapStatus status, Callback callback = {});
    /// The store's own price text; nothing without a store or such a product.
    std::optional<std::string> GetPrice(std::string_view sku) const;
    bool IsInitialized() const;
    void RestorePurchases();
};
