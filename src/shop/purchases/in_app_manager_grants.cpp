/*
 * Delivers bought goods: AddItem picks a routine by the kind of the last request, and that routine
 * turns the code into goods through the Products tables. Most routines then grant the goods before
 * showing them, so what is shown can differ from what is given. Lone drone tickets are also
 * reported to the daily quest and analytics.
 */
#include <array>

#include "core/profile/purchases.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/ui_mini_ship.h"
#include "rewards/events/manager.h"
#include "rewards/panel/ui_reward_all.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/offers/sale_pack_type.h"
#include "shop/purchases/in_app_manager.h"
#include "shop/purchases/products.h"
#include "shop/subscriptions/subscription_manager.h"

namespace {

using enum TypeRewardAll;

/// Where tickets came from, as analytics names it.
namespace CollectTicket {
constexpr std::string_view Inapp = "Inapp";
constexpr std::string_view BestSale = "BestSale";
}  // namespace CollectTicket

constexpr RewardSource BOUGHT{CollectGold::IAP, CollectCrystal::IAP, CollectChest::IAP};
constexpr RewardSource BOUGHT_IN_BEST_SALE{CollectGold::IAP, CollectCrystal::IAP};

// Code 50 is the first entry of the list and 54 the last; code 52, for example, gives 5000 coins.
constexpr int FIRST_EVENT_COIN_CODE = 50;
constexpr std::array EVENT_COINS{400, 2000, 5000, 12'000, 40'000};

bool IsOnly(const Goods& goods, TypeRewardAll kind) {
    return goods.size() == 1 && goods.front().kind == kind;
}

// Acts only when the tickets are the sole entry; a mixed pack or an empty list is passed over.
// That check also guards the front() call below.
void ReportTickets(const Goods& goods, std::string_view where) {
    if (!IsOnly(goods, TICKET_MINISHIP)) {
        return;
    }
    DailyQuestManager::UpdateData(1, TypeDailyQuest::CAMPAIN,
                                  IDDailyQuest::CAMPAIN_GET_1_DRONE_TICKET);
    if (UIMiniShip::instance) {
        UIMiniShip::instance->SetInfo();
    }
    AnalysticManager::CollectTicket(goods.front().amount, where);
}

/// Gold or crystals on their own come as a shower.
void Shower(const Goods& goods) {
    // Without a panel instance, or with more than one kind of goods, this falls back to Reveal.
    UIRewardAll* panel = UIRewardAll::instance.Get();
    if (panel && IsOnly(goods, GOLD)) {
        panel->ShowGold(goods.front().amount);
    } else if (panel && IsOnly(goods, CRYSTAL)) {
        panel->ShowCrystal(goods.front().amount);
    } else {
        Reveal(goods);
    }
}

void DeliverSalePack(int type) {
    // Doubling packs hold no goods, so they set their flags and leave before anything is looked up
    // or granted.
    if (Products::IsDoubling(type)) {
        Products::StartDoubling(type);
        return;
    }
    Goods goods = Products::SalePack(type);
    Grant(goods, BOUGHT);
    ReportTickets(goods, CollectTicket::Inapp);
    // This pack's ship comes without an entry on the panel.
    if (static_cast<SalePackType>(type) == SalePackType::MillionairePack) {
        // Relies on the ship being the last entry of this pack in Products::SalePack. It is
        // removed only after Grant has seen the full list, so the player still receives it.
        goods.pop_back();
    }
    Reveal(goods);
}

void DeliverStartPack(int number) {
    const Goods goods = Products::StartPack(number);
    // An unknown number yields no goods, and this check then also keeps it from being used as an
    // index into START_PACK.
    if (!goods.empty()) {
        Purchases::START_PACK[number].Set();
        Grant(goods, BOUGHT);
        Reveal(goods);
    }
}

void DeliverShip(int ship) {
    GrantShip(ship);
    if (IconPickUpgrade* hangar = IconPickUpgrade::Existing()) {
        hangar->Start(hangar->WaitShowFxUnlock());
    }
}

/// Uses up a gold pack's doubling; the crystal packs' lasts.
Reward TakeCurrencyPack(const Products::CurrencyPack& pack) {
    if (!pack.Doubling().Get()) {
        return {pack.currency, pack.amount};
    }
    // With its flag set, the 13000 gold pack gives 26000 and clears the flag, so the next one
    // gives 13000 again. The crystal flag stays set, so the 20 crystal pack gives 40 each time.
    if (pack.currency == GOLD) {
        pack.Doubling().Set(false);
        AnalysticManager::IapX2Gold(pack.sku);
    } else {
        AnalysticManager::IapX2Crystal(pack.sku);
    }
    return {pack.currency, 2 * pack.amount};
}

void DeliverEventCoins(int amount) {
    const Goods goods{{COIN_EVENT, amount}};
    // An open event screen is given the amount itself, and Grant is used only when there is none.
    // Doing both would hand the coins over twice.
    if (Manager* eventScreen = Manager::Existing()) {
        eventScreen->UpdateEventCoin(amount);
    } else {
        Grant(goods, BOUGHT);
    }
    Reveal(goods);
}

// Tries the meanings of a code in a fixed order: battle gold doubling, shop goods, event coins,
// currency packs, and last a plain amount of gold. An earlier match hides the later ones, so a new
// code must not collide with one above it.
void DeliverShopProduct(int code) {
    // In the shop this type sets the battle gold flag, while as a sale pack it doubles the gold
    // packs.
    if (static_cast<SalePackType>(code) == SalePackType::X2InappGold) {
        Purchases::DOUBLE_BATTLE_GOLD.Set();
        return;
    }
    // No return here: the code goes on to ShopProduct, which adds 2000 gold.
    if (code == Products::REMOVE_ADS) {
        Purchases::ADS_REMOVED.Set();
    }
    const Goods goods = Products::ShopProduct(code);
    // Codes below 17 end here even without goods, as PirateKing does. Falling through would pay
    // the code out as that many pieces of gold.
    if (code < Products::SALE_PACK_COUNT || !goods.empty()) {
        Grant(goods, BOUGHT);
        ReportTickets(goods, CollectTicket::Inapp);
        Reveal(goods);
        return;
    }
    const int eventPack = code - FIRST_EVENT_COIN_CODE;
    if (eventPack >= 0 && eventPack < std::ssize(EVENT_COINS)) {
        DeliverEventCoins(EVENT_COINS[eventPack]);
        return;
    }
    // Any other code is an amount of gold.
    const Products::CurrencyPack* pack = Products::FindCurrencyPack(code);
    // Code 4000 finds a pack and may be doubled; a code such as 2500 matches none and gives
    // exactly 2500 gold.
    const Goods money{pack ? TakeCurrencyPack(*pack) : Reward{GOLD, code}};
    Grant(money, BOUGHT);
    Shower(money);
}

void DeliverBestSale(int number) {
    // In season pack 1 has two entries, crystals and a wing, so Shower reveals it as a list
    // instead of showering the crystals.
    const Goods goods = Products::BestSale(number, Products::IsBestSaleSeason());
    Grant(goods, BOUGHT_IN_BEST_SALE);
    ReportTickets(goods, CollectTicket::BestSale);
    Shower(goods);
}

}  // namespace

// A code has meaning only together with the kind of request: 1 can be a sale pack, a start pack, a
// ship or a best sale.
void InAppManager::AddItem(int code) {
    switch (iapStatus) {
        case IapStatus::Sale:
            return DeliverSalePack(code);
        case IapStatus::StartPack:
            return DeliverStartPack(code);
        case IapStatus::UnLock:
            return DeliverShip(code);
        case IapStatus::BuyItem:
            return DeliverShopProduct(code);
        case IapStatus::Subscription:
            return SubscriptionManager::Instance().GetSubscription(
                static_cast<SubscriptionState>(code));
        case IapStatus::BestSale:
            return DeliverBestSale(code);
        case IapStatus::Card:
        case IapStatus::Event:
            // Their requesters grant these when they are called back.
            return;
    }
}
