/*
 * Carries one purchase at a time from request to reward. A request is stored in the manager's
 * fields and handed to the store, which later reports through ProcessPurchase or OnPurchaseFailed.
 * A success is first counted, given its VIP points and thanked for, then the requester is called
 * back, and last the goods are granted from the stored code. The price getters only read the
 * store's product data and have fallbacks for when there is none.
 */
#include "shop/purchases/in_app_manager.h"

#include <fmt/format.h>

#include "core/debug/trel_debug.h"
#include "core/inventory/item_manager.h"
#include "core/profile/purchases.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/analytics/fb_manager.h"
#include "shop/offers/dialog_sale_item.h"
#include "shop/offers/ui_best_sale.h"
#include "shop/offers/ui_recommend_startpack.h"
#include "shop/purchases/catalogue.h"
#include "shop/subscriptions/ui_subscription.h"
#include "shop/vip/vip_popups.h"

namespace {

constexpr StoredInt PURCHASE_COUNT{"TimesPurchase"};

// Looks at the VIP level from before this purchase, so it has to run ahead of AddVipPoints. At
// level 0 the count is set to 1 however often this runs; at a higher level it grows only if it has
// been started, so a stored 0 stays 0.
void CountPurchase() {
    if (VipStatus::LEVEL.Get() == 0) {
        PURCHASE_COUNT.Set(1);
    } else if (PURCHASE_COUNT.Get() != 0) {
        PURCHASE_COUNT.Add(1);
    }
}

// The old level is read before the points are added, since the event goes out only when the level
// changes. Only the level reached is reported: a jump from 0 to 3 sends "Vip_3" alone, and one
// from 0 to 2 sends nothing.
void AddVipPoints(int points) {
    const int before = VipStatus::LEVEL.Get();
    const int level = VipStatus::LevelForPoints(VipStatus::POINTS.Add(points));
    ItemManager::SetVip(level, VipStatus::MAX_LEVEL);
    if (level != before && (level == 1 || level == 3 || level == 4)) {
        FBManager::AppsFlyerTrackEvent(fmt::format("Vip_{}", level));
    }
}

// Returns true if `next` was handed to an open offer, which then has the job of running it. A set
// flag without an existing popup counts as closed, so the caller must run `next` itself.
template <class Offer>
bool HideIfOpen(bool isOpen, const Action& next) {
    Offer* offer = isOpen ? Offer::Existing() : nullptr;
    if (offer) {
        offer->HideThen(next);
    }
    return offer != nullptr;
}

// The chain stops at the first open offer, so the thanks are handed over once even if several
// flags are set. With none open they are shown at once. The points are captured by value because
// the popup may run this after the function has returned.
void Thank(int points) {
    const Action thank = [points] { DialogGetVipPoint::Instance().Show(points); };
    const bool waits = HideIfOpen<UIRecommendStartpack>(ItemManager::isStarterPackShow, thank) ||
                       HideIfOpen<DialogSaleItem>(ItemManager::isSaleInappShow, thank) ||
                       HideIfOpen<UiSubscription>(ItemManager::isSubcriptionShow, thank) ||
                       HideIfOpen<UIBestSale>(ItemManager::isBestSaleShow, thank);
    if (!waits) {
        thank();
    }
}

}  // namespace

void InAppManager::PurchaseProduct(std::string_view sku, int mCoin, IapStatus status,
                                   Callback callback) {
    // The request is recorded before any check, so it replaces the previous one even if it goes no
    // further than a log line. ProcessPurchase compares the id and AddItem reads the code and
    // kind, so all of them must be in place before the store is asked.
    pendingSku = sku;
    coin = mCoin;
    iapStatus = status;
    inAppCallback = std::move(callback);
    if (!IsInitialized()) {
        TrelDebug::LogMessage("BuyProductID FAIL. Not initialized.");
        return;
    }
    const StoreProduct* product = Find(sku);
    if (!product || !product->availableToPurchase) {
        TrelDebug::LogMessage(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    TrelDebug::LogMessage(fmt::format("Purchasing product asychronously: '{0}'", product->id));
    m_StoreController->InitiatePurchase(*product);
}

bool InAppManager::IsInitialized() const {
    return m_StoreController && m_StoreExtensionProvider;
}

// An empty optional means there is no price to show, which lets PriceOr put in its fallback. An
// empty price text from the store still counts as a price.
std::optional<std::string> InAppManager::GetPrice(std::string_view sku) const {
    const StoreProduct* product = Find(sku);
    return product ? std::optional(product->localizedPriceString) : std::nullopt;
}

// 0 stands for no store or no such product, so a caller can't tell it from a real price of 0.
float InAppManager::GetPriceValue(std::string_view sku) const {
    const StoreProduct* product = Find(sku);
    return product ? product->localizedPrice : 0;
}

std::string InAppManager::GetDescription(std::string_view sku) const {
    const StoreProduct* product = FindAndLog(sku);
    return product ? product->localizedDescription : "UnKnow";
}

std::string InAppManager::GetCurrencyCode(std::string_view sku) const {
    const StoreProduct* product = FindAndLog(sku);
    return product ? product->isoCurrencyCode : "USD";
}

void InAppManager::OnInitialized(std::shared_ptr<StoreController> controller,
                                 std::shared_ptr<StoreExtensionProvider> extensions) {
    m_StoreController = std::move(controller);
    m_StoreExtensionProvider = std::move(extensions);
}

void InAppManager::OnInitializeFailed(std::string_view reason) {
    TrelDebug::LogMessage(fmt::format("OnInitializeFailed InitializationFailureReason:{}", reason));
}

PurchaseProcessingResult InAppManager::ProcessPurchase(const StoreProduct& product) {
    // The request says what the goods are. Without it, another product's would be handed out.
    if (product.id != pendingSku) {
        return PurchaseProcessingResult::Pending;
    }
    TestPurchaseSuccess(product.id);
    AddItem(coin);
    return PurchaseProcessingResult::Complete;
}

void InAppManager::OnPurchaseFailed(const StoreProduct& product, std::string_view reason) {
    TrelDebug::LogMessage(
        fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                    product.storeSpecificId, reason));
    CallBack({.success = false});
}

// The order matters: CountPurchase needs the level from before the points, and both Thank and the
// callback need the points worked out here.
void InAppManager::TestPurchaseSuccess(std::string_view productId) {
    DailyQuestManager::UpdateData(1, TypeDailyQuest::PVP, IDDailyQuest::MAKE_INGAME_PURCHASE_TODAY);
    CountPurchase();
    int points = 0;
    // Reads and clears the restore mark in one step, so it covers a single purchase. A restored
    // one keeps 0 points, and that 0 goes to the thanks and the callback as well.
    if (!std::exchange(isClickRestore, false)) {
        points = Catalogue::VipPoints(productId);
        AddVipPoints(points);
    }
    Thank(points);
    CallBack({.success = true, .vipPoint = points});
}

const StoreProduct* InAppManager::Find(std::string_view sku) const {
    return IsInitialized() ? m_StoreController->WithID(sku) : nullptr;
}

// Logs a missing product only when a store is connected; without one it returns null silently.
const StoreProduct* InAppManager::FindAndLog(std::string_view sku) const {
    const StoreProduct* product = Find(sku);
    if (product) {
        TrelDebug::LogMessage("CurrentCode........." + product->isoCurrencyCode);
    } else if (IsInitialized()) {
        TrelDebug::LogMessage("Product NUll null.........");
    }
    return product;
}

void InAppManager::CallBack(const PurchaseCallBack& result) const {
    // A copy, since the callback may make the next request.
    if (const Callback callback = inAppCallback) {
        callback(result);
    }
}

std::string PriceOr(std::string_view sku, std::string_view fallback) {
    return InAppManager::Instance().GetPrice(sku).value_or(std::string(fallback));
}
