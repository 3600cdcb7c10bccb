/*
 * Opens the shop's offers, rentals and ads with sample data. Several of these popups read shared
 * state instead of taking arguments, so their helpers write that state first and call Show last.
 * What they write is not put back afterwards. The three ad samples share one made-up item, and
 * some panels are instantiated straight from a template.
 */
#include "core/profile/hangar.h"
#include "core/profile/purchases.h"
#include "core/state/game_state.h"
#include "drive/commands/popups/popup_samples.h"
#include "engine/platform/clock.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/house_ads/ad_popups.h"
#include "shop/house_ads/float_ad_manager.h"
#include "shop/items/dialog_buy_item.h"
#include "shop/offers/dialog_sale_item.h"
#include "shop/offers/ui_best_sale.h"
#include "shop/offers/ui_recommend_startpack.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/rent/rent_popups.h"
#include "shop/rent/rentmanager.h"
#include "shop/subscriptions/subscription_manager.h"
#include "shop/subscriptions/ui_subscription.h"
#include "shop/vip/vip_popups.h"

namespace {

void ShowBestSale() {
    // Puts the start five hours in the past, so the sale appears already under way.
    GAMESTATE::timeStartBestSaleInDevice = Clock::UtcNow().AddHours(-5);
    UIBestSale::Instance().Show(3);
}

void ShowSubscription() {
    // The result of the check is stored before the popup opens, since Show takes no argument.
    SubscriptionManager::showSubscription = SubscriptionManager::Instance().CheckHasSubscription();
    UiSubscription::Instance().Show();
}

void ShowRent() {
    // The pack must be handled before the popup is shown. The 7 appears twice, as a value in the
    // pack and as the index of the name, and the two should change together.
    Rentmanager::instance->Handle_MiniRentPack({4, 7, Hangar::Owned(7).Name(), 5, 30});
    UIRentGun::Instance().Show();
}

void ShowLiveOffer() {
    // The skin and the ship's name both use index 5, so that the skin belongs to the ship named
    // beside it.
    Rentmanager::instance->currentLiveOps = {2, Hangar::SKIN_OWNED[5][1].Name(),
                                             Hangar::Owned(5).Name(), 40};
    UILiveOps::Instance().Show();
}

void ShowItemQuestion() {
    // Makes a fresh dialog from the template each time it is opened, rather than asking for a
    // shared instance.
    Templates::Instantiate("DialogBuyItem")->Require<DialogBuyItem>().Show(3, 4000, {}, {});
}

AdsItem SampleAd() {
    AdsItem item;
    item.adsTitle = "Vexmoor";
    item.adsDescription = "Fly ten ships against the invaders, through 140 levels and 35 bosses.";
    item.adsRate = "4.8";
    item.adsUrl = "https://example.com/vexmoor";
    return item;
}

constexpr std::string_view AD_ICON = "ui/window_icon";

void ShowPictureAd() {
    ZembraAPI::InterstitialAds::Instance().ShowInterstitalAds(SampleAd(), "portraits/ship10",
                                                              AD_ICON, {});
}

void ShowVideoAd() {
    ZembraAPI::VideoAds::Instance().ShowVideoAds(SampleAd(), "https://example.com/trailer.mp4", {},
                                                 AD_ICON, {});
}

void ShowFloatingAd() {
    // Creates the manager only if there is none, so opening the sample again reuses the first one.
    if (!ZembraAPI::FloatAdManager::Existing()) {
        Templates::Instantiate("FloatAdManager");
    }
    auto& ad = ZembraAPI::FloatAdManager::Instance();
    // The item, icon and title are filled in by hand, since ShowAd receives only two pairs of
    // numbers. The title is read back through adsItem, so the item must be assigned first.
    ad.adsItem = SampleAd();
    ad.adsIcon->sprite = AD_ICON;
    ad.floatAdTitle->SetText(ad.adsItem->adsTitle);
    // Set before ShowAd, so that the flag is already true when the ad is asked to appear.
    ad.isCanShow = true;
    ad.ShowAd({0, -130}, {120, 150});
}

}  // namespace

// Building this list opens nothing; each function does its work when its screen is chosen.
PopupSamples ShopPopups() {
    return {
        {"DialogInapp", [] { DialogInapp::Instance().Show(DialogInapp::TAB_GOLD, true); }},
        {"DialogSaleItem", [] { DialogSaleItem::Instance().Show(Offers::SALE_PACK.Get(), true); }},
        {"UIBestSale", ShowBestSale},
        {"UIRecommendStartpack", [] { UIRecommendStartpack::Instance().Show(1); }},
        {"UiSubscription", ShowSubscription},
        {"DialogGetVipPoint", [] { DialogGetVipPoint::Instance().Show(5); }},
        {"UIDialogHelpVip", [] { UIDialogHelpVip::Instance().Show(); }},
        {"UIRentGun", ShowRent},
        {"UILiveOps", ShowLiveOffer},
        {"InterstitialAds", ShowPictureAd},
        {"VideoAds", ShowVideoAd},
        // Not popups, but panels that no scene places.
        {"ItemController", [] { Templates::Instantiate("ItemController"); }},
        {"FloatAdManager", ShowFloatingAd},
        {"DialogBuyItem", ShowItemQuestion},
    };
}
