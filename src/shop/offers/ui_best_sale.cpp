/*
 * Opens the best sale popup on one offer, the season's or a numbered pack, and counts down to the
 * sale's end. Show works out that end once, and OnFrame measures against it.
 */
#include "shop/offers/ui_best_sale.h"

#include "core/inventory/item_manager.h"
#include "core/state/game_state.h"
#include "core/time/date_time_utils.h"
#include "core/time/time_from_to_google.h"
#include "engine/ui/text.h"
#include "shop/offers/data_best_sale.h"
#include "shop/purchases/products.h"

UIBestSale::UIBestSale() : OfferPopup(ItemManager::isBestSaleShow) {}

void UIBestSale::Show(int pack, Action callback) {
    const bool inSeason = Products::IsBestSaleSeason();
    // A season needs no valid pack number; outside it, 0 or a number past the list goes straight
    // to the callback with nothing opened.
    if (!inSeason && (pack < 1 || pack > std::ssize(listPack))) {
        Skip(callback);
        return;
    }
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILY_START);
    const int days = GAMESTATE::dataBestSale.value_or(DataBestSale{}).totalDaySale;
    startTime = GAMESTATE::timeStartBestSaleInDevice.AddDays(days);
    packFriday->SetActive(inSeason);
    for (int number = 1; number <= std::ssize(listPack); ++number) {
        listPack[number - 1]->SetActive(!inSeason && number == pack);
    }
    ItemManager::isBestSaleShowed = true;
    Open(std::move(callback));
}

void UIBestSale::OnFrame() {
    const DateTime now = TimeFromToGoogle::Instance().UtcNow();
    // Before the start and from the end on, the text keeps its last value.
    if (now > GAMESTATE::timeStartBestSaleInDevice && now < startTime) {
        const TimeSpan left = startTime - now;
        txtTimeSale->SetText(
            DateTimeUtils::FormatTime(left.Hours(), left.Minutes(), left.Seconds()));
    }
}
