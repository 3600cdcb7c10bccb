/*
 * Moves a start ship between its stock and `ItemManager::startShip`, which holds the ship number
 * less one, or 0 for none. A tap puts back the ship already chosen, takes one from stock or by VIP
 * level, or opens the purchase dialog, whose Yes action comes back through `Buy`. Both ways of
 * choosing end in `SetStartSpaceShip`, which updates the booster popup and the counts and then
 * hides this one.
 */
#include "home/boosters/ui_choose_spaceship.h"

#include <fmt/format.h>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/boosters/booster_rack.h"
#include "home/boosters/ui_custom_item.h"
#include "home/boosters/ui_dialog_buy_item.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

namespace {

struct Terms {
    int freeFromVip;
    int priceOwned;
    int priceNotOwned;
};

// The first row is ship 2. Ship 5 therefore reads the fourth: free from VIP 7, otherwise 2000 gold
// if it is owned and 3000 if not.
constexpr std::array<Terms, UIChooseSpaceship::SHIP_CHOICES> TERMS{{
    {3, 500, 500},
    {3, 500, 500},
    {6, 1500, 2000},
    {7, 2000, 3000},
    {8, 2500, 4000},
    {9, 3000, 5000},
    {10, 3500, 6000},
    {11, 4000, 8000},
    {12, 5000, 10000},
}};

constexpr int FIRST_REPORTED_SHIP = 4;

const Terms& TermsOf(int ship) {
    return TERMS.at(ship - UIChooseSpaceship::FIRST_SHIP);
}

void ShowOnBoosterPopup() {
    if (UICustomItem* popup = UICustomItem::Existing()) {
        popup->ChangeImageSpaceship(ItemManager::startShip, ItemManager::startShip != 0);
    }
}

}  // namespace

bool UIChooseSpaceship::IsFreeByVip(int ship) {
    return ItemManager::vip >= TermsOf(ship).freeFromVip;
}

void UIChooseSpaceship::GiveStartShipBack() {
    // The choice is cleared as it is read, so a second call finds 0 and adds nothing to stock.
    if (const int chosen = std::exchange(ItemManager::startShip, 0); chosen != 0) {
        Stock::START_SHIPS[chosen + 1].Add(1);
    }
}

void UIChooseSpaceship::OnFirstFrame() {
    for (int i = 0; i < SHIP_CHOICES; ++i) {
        btnSpaceship[i]->onClick.Add(*this, [this, i] { HandlerClickSpaceship(FIRST_SHIP + i); });
    }
    btnOk->onClick.Add(*this, &UIChooseSpaceship::ClickClose);
    // Has to come before `UpdateItem`, or the counts would leave out the ship just returned.
    GiveStartShipBack();
    ShowOnBoosterPopup();
    UpdateItem();
}

void UIChooseSpaceship::UpdateItem() {
    for (int i = 0; i < SHIP_CHOICES; ++i) {
        const int ship = FIRST_SHIP + i;
        BoosterRack::ShowStock(*txtCountSpaceship[i], IsFreeByVip(ship),
                               Stock::START_SHIPS[ship].Get());
    }
}

void UIChooseSpaceship::HandlerClickSpaceship(int ship) {
    PlayClick();
    if (ItemManager::startShip == ship - 1) {
        GiveStartShipBack();
        UpdateItem();
        ShowOnBoosterPopup();
    } else if (Stock::START_SHIPS[ship].Get() > 0 || IsFreeByVip(ship)) {
        // A free use is counted too, so that giving it back leaves the stock as it was.
        Stock::START_SHIPS[ship].Add(-1);
        SetStartSpaceShip(ship);
    } else {
        const Terms& terms = TermsOf(ship);
        const int price = Hangar::Owned(ship).Get() ? terms.priceOwned : terms.priceNotOwned;
        // Ship 5 becomes dialog item 5 + 5 - 2 = 8.
        UIDialogBuyItem::Instance().Show(UIDialogBuyItem::FIRST_SHIP_ITEM + ship - FIRST_SHIP,
                                         price,
                                         BoundTo(*this, [this, ship, price] { Buy(ship, price); }));
    }
}

void UIChooseSpaceship::Buy(int ship, int price) {
    if (!GoldInapp::Instance().CheckGold(price)) {
        OfferMoreGold();
        return;
    }
    if (ship >= FIRST_REPORTED_SHIP) {
        AnalysticManager::CustomItem(fmt::format("Spaceship{}", ship), "");
    }
    GoldInapp::Instance().UpdateGold(-price, SpendGold::ItemInGame);
    // Stock is not touched here. If the bought ship is given back later it goes into stock, so
    // what was paid for is kept.
    SetStartSpaceShip(ship);
}

void UIChooseSpaceship::SetStartSpaceShip(int ship) {
    ItemManager::startShip = ship - 1;
    ShowOnBoosterPopup();
    UpdateItem();
    Hide();
}

void UIChooseSpaceship::ClickClose() {
    PlayClick();
    Hide();
}
