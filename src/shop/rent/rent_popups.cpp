/*
 * Shows the current rent or live offer and sells it for crystals. Each Show copies the offer from
 * Rentmanager, which must exist by then, into the popup and leaves the picture and name to
 * ShowOffer. Every purchase runs through Sell, which takes the delivery step as a callback.
 */
#include "shop/rent/rent_popups.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "core/profile/stored.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/popup/shortage.h"
#include "shop/rent/rentmanager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr int HOUR_SECONDS = 3600;
constexpr int DAY_SECONDS = 86'400;

// Offer ids count from 1, so id 2 shows the record at index 1. An id outside the list destroys the
// popup instead of showing it, so callers must not touch the popup afterwards; both Show methods
// call this last.
void ShowOffer(ZembraAPI::BasePopup& popup, const std::vector<Full_RentPack>& records, int id,
               Image& picture, Text& name) {
    if (id < 1 || id > std::ssize(records)) {
        popup.Object().DestroyNow();
        return;
    }
    picture.sprite = records[id - 1]._avatar;
    name.SetText(records[id - 1]._name);
    popup.Show();
}

void Sell(ZembraAPI::BasePopup& popup, int price, SpendCrystal reason, std::string_view question,
          const Action& deliver) {
    PlayClick();
    // Funds are checked before the question is asked. If they fall short the player is offered the
    // crystal tab, which replaces this popup because overlay is false.
    if (!GoldInapp::Instance().CheckCrystal(price)) {
        OfferMoreCrystals(false);
        return;
    }
    // Nothing is charged until the player agrees. The price, reason and delivery step are captured
    // by value, as Sell has returned by then, and the success message waits for the popup to hide.
    DialogConfirm::Instance().Show(
        question, BoundTo(popup, [&popup, price, reason, deliver] {
            GoldInapp::Instance().UpdateCrystal(-price, reason);
            deliver();
            popup.Hide([] { DialogConfirm::Instance().Show(Tr("txt_success")); });
        }));
}

}  // namespace

void UIRentGun::Show() {
    const Mini_RentPack& offer = Rentmanager::instance->_current_minirent;
    // The prices are kept in the popup, so the amount charged is the amount shown even if the
    // manager's offer changes meanwhile.
    _crystal_rent_1h = offer._price1;
    _crystal_rent_1d = offer._price2;
    _price1->SetText(Grouped(_crystal_rent_1h));
    _price2->SetText(Grouped(_crystal_rent_1d));
    ShowOffer(*this, _full_rentpack, offer._id, *_avatar, *_name);
}

void UIRentGun::Rent1h() {
    Button_Rent(HOUR_SECONDS, _crystal_rent_1h);
}

void UIRentGun::Rent1d() {
    Button_Rent(DAY_SECONDS, _crystal_rent_1d);
}

void UIRentGun::Button_Rent(int time, int price) {
    Sell(*this, price, SpendCrystal::Rent, "Are you sure you want to Rent this spaceship ?",
         [time] { Rentmanager::instance->Action_Rent(time); });
}

void UILiveOps::Show() {
    const LiveOps& offer = Rentmanager::instance->currentLiveOps;
    _price = offer.price;
    reference = offer.reference;
    price->SetText(Grouped(_price));
    ShowOffer(*this, listLiveOps, offer.id, *avatar, *name);
}

void UILiveOps::BuyLiveOps() {
    // Copies the key when the button is pressed, so the flag that gets set belongs to the offer
    // the player was asked about.
    Sell(*this, _price, SpendCrystal::LiveOps, Tr("txt_rent_buy"), [key = reference] {
        StoredFlag(key).Set();
        GAMESTATE::hasLiveOps = 0;
    });
}
