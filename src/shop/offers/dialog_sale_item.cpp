/*
 * Picks a sale pack, shows it and remembers the choice. `ShowRandom` redraws the recommender's
 * pick until it suits the offer, stores it under today's day number and hands it to `Show`, which
 * switches on that one pack and fills the labels. The stored days are what `WasOfferedLately`
 * reads on later calls. Closing may bring in the cards before the popup hides and goes on to its
 * callback.
 */
#include "shop/offers/dialog_sale_item.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/time/date_time_utils.h"
#include "core/time/time_from_to_google.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "shop/buttons/sale_entries.h"
#include "shop/cards/card_manager.h"
#include "shop/offers/sale_pack_recommender.h"
#include "shop/offers/sale_packs.h"
#include "shop/purchases/products.h"

namespace {

// Not the key of the same name, with a blank after it, that cloud saves carry.
constexpr StoredInt SALE_DAY{"TimeSale"};

constexpr int MAX_REDRAWS = 20;
constexpr int DAYS_WITHOUT_REPEAT = 3;
constexpr int LAST_LEVEL_WITHOUT_CARDS = 7;

struct NeedlessPack {
    int ship;
    int pack;
};

// Owning the ship on the left makes the pack on the right needless. A pack may have several ships,
// and one is enough: pack 15 goes with ship 8 or with ship 9.
constexpr NeedlessPack NEEDLESS_WITH_SHIP[] = {{7, 0}, {7, 2}, {7, 9},  {6, 5},  {6, 8},
                                               {4, 6}, {5, 7}, {8, 14}, {8, 15}, {9, 15}};

bool WasOfferedLately(int pack, int today) {
    if (today < 2) {
        return false;
    }
    // Today itself is left out: on day 5 this looks at days 2, 3 and 4, and on day 2 at days 0 and
    // 1.
    for (int day = std::max(today - DAYS_WITHOUT_REPEAT, 0); day < today; ++day) {
        if (ItemManager::GetDaySaleItem(day) == pack) {
            return true;
        }
    }
    return false;
}

/// Gives up in the end, since the recommender may never name another pack.
int RedrawWhile(int pack, const std::function<bool(int)>& isUnfit) {
    for (int draws = 0; draws < MAX_REDRAWS && isUnfit(pack); ++draws) {
        pack = SalePackRecommender::Instance().GetRecommendSalePack();
    }
    // May still be unfit after 20 redraws, so callers cannot count on the condition.
    return pack;
}

}  // namespace

DialogSaleItem::DialogSaleItem() : OfferPopup(ItemManager::isSaleInappShow) {}

void DialogSaleItem::Show(int item, bool sale, Action callback) {
    // The callback still runs for an unknown pack, so whatever waits for the offer is not held up.
    if (item < 0 || item >= std::ssize(pack)) {
        Skip(callback);
        return;
    }
    for (const Ref<SceneObject>& each : pack) {
        each->SetActive(each == pack[item]);
    }
    startCD = sale;
    txtName->SetText(sale ? SalePacks::Name(item) : "");
    if (!sale) {
        txtSale->SetText("Buy Now");
        txtCountdown->SetText(SalePacks::Name(item));
        // A pack that happens to be on sale is charged at that price, so it must still show.
        const auto& entry = pack[item]->Require<InappSaleController>();
        if (!entry.IsOnSale()) {
            entry.textTrue->Object().SetActive(false);
        }
    }
    Open(std::move(callback));
}

void DialogSaleItem::ShowRandom(Action callback, bool isSale) {
    const int today = ItemManager::GetDayPlayed();
    int item = SalePackRecommender::Instance().GetRecommendSalePack();
    item = RedrawWhile(item, [today](int drawn) { return WasOfferedLately(drawn, today); });
    if (!isSale) {
        item = RedrawWhile(item, [](int drawn) {
            return Products::IsDoubling(drawn) || drawn == Offers::SALE_PACK.Get();
        });
    }
    ItemManager::SetDaySaleItem(today, item);
    // A plain offer leaves the stored sale and its day as they were.
    if (isSale) {
        Offers::SALE_PACK.Set(item);
        SALE_DAY.Set(TimeFromToGoogle::Instance().Now().DayOfYear());
    }
    Show(item, isSale, std::move(callback));
}

bool DialogSaleItem::checkSale(int packIndex) {
    if (static_cast<SalePackType>(packIndex) == SalePackType::X2InappGold) {
        return !Purchases::DOUBLE_BATTLE_GOLD.Get();
    }
    return std::ranges::none_of(NEEDLESS_WITH_SHIP, [packIndex](const NeedlessPack& rule) {
        return rule.pack == packIndex && Hangar::Owned(rule.ship).Get();
    });
}

void DialogSaleItem::ClickClose() {
    // Applies from level 8 on, as long as the cards have not been introduced.
    if (Progress::LEVEL.Get() > LAST_LEVEL_WITHOUT_CARDS && !Offers::CARDS_INTRODUCED.Get()) {
        CardStart::Instance().ActiveCard();
    }
    Close();
}

void DialogSaleItem::OnFrame() {
    if (startCD) {
        // Counts down to the last second of the day: at 18:20:05 it shows 5 hours, 39 minutes and
        // 54 seconds left.
        const DateTime now = Clock::Now();
        txtCountdown->SetText(
            DateTimeUtils::FormatTime(23 - now.Hour(), 59 - now.Minute(), 59 - now.Second()));
    }
}
