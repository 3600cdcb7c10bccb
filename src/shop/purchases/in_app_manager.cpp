#include "shop/purchases/in_app_manager.h"

// PENDING
void InAppManager::PurchaseProduct(std::string_view, int, IapStatus, Callback) {}

// PENDING
std::optional<std::string> InAppManager::GetPrice(std::string_view) const {
    return {};
}

// PENDING
bool InAppManager::IsInitialized() const {
    return false;
}

// PENDING
void InAppManager::RestorePurchases() {}
