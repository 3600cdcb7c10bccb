// What the game needs of an in-app store. A platform that has one implements these and reports to
// `InAppManager`; the desktop has none, so nothing is ever sold for money there.
#pragma once

#include <string>
#include <string_view>

struct StoreProduct {
    std::string id;
    /// The store's own name for it.
    std::string storeSpecificId;
    bool availableToPurchase = true;
    std::string localizedPriceString;
    float localizedPrice = 0;
    std::string localizedDescription;
    std::string isoCurrencyCode;
};

class StoreController {
public:
    virtual ~StoreController() = default;

    /// Null for an id that the store does not know.
    virtual const StoreProduct* WithID(std::string_view sku) const = 0;
    /// Ends in `InAppManager::ProcessPurchase` or `InAppManager::OnPurchaseFailed`.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

/// Whatever is particular to one platform's store.
class StoreExtensionProvider {
public:
    virtual ~StoreExtensionProvider() = default;
};

enum class PurchaseProcessingResult {
    /// The goods are delivered, and the store may take the payment.
    Complete,
    /// Nothing is delivered, and the store must keep the purchase open.
    Pending,
};
