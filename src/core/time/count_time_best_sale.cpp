/*
 * Shows the time left of the best sale, working out its end once on the first frame and comparing
 * it with `TimeFromToGoogle` on each one after.
 */
#include "core/time/count_time_best_sale.h"

#include "core/state/game_state.h"
#include "core/time/date_time_utils.h"
#include "core/time/time_from_to_google.h"
#include "engine/ui/text.h"
#include "shop/offers/data_best_sale.h"

void CountTimeBestSale::OnFirstFrame() {
    // Without a sale the end equals the start, so the test in `OnFrame` hides the text.
    const int days = GAMESTATE::dataBestSale ? GAMESTATE::dataBestSale->totalDaySale : 0;
    endTime = GAMESTATE::timeStartBestSaleInDevice.AddDays(days);
}

void CountTimeBestSale::OnFrame() {
    const DateTime now = TimeFromToGoogle::Instance().UtcNow();
    const TimeSpan running = now - GAMESTATE::timeStartBestSaleInDevice;
    // Nothing here switches the text on again once it is hidden.
    if (running <= TimeSpan() || running >= TimeSpan::FromDays(1) || now > endTime) {
        txtTimeBestSale->Object().SetActive(false);
        return;
    }
    const TimeSpan left = endTime - now;
    txtTimeBestSale->SetText(
        DateTimeUtils::FormatTime(left.Hours(), left.Minutes(), left.Seconds()));
}
