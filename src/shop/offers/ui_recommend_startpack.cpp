/*
 * Turns down each request through Skip, whatever pack number is passed.
 */
#include "shop/offers/ui_recommend_startpack.h"

#include "core/inventory/item_manager.h"

UIRecommendStartpack::UIRecommendStartpack() : OfferPopup(ItemManager::isStarterPackShow) {}

void UIRecommendStartpack::Show(int /*numPack*/, Action callback) {
    Skip(callback);
}
