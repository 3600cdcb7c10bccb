/*
 * Fills in the shop rows and carries out a purchase. Each button calls its own handler, which
 * passes one ware to `Buy`; that checks the wallet, takes the gold, grants the unit and redraws
 * the counts. Rows, handlers, wares and counts are matched by position alone.
 */
#include "shop/items/item_controller.h"

#include <fmt/format.h>

#include <vector>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/widgets/pointer_feedback.h"
#include "engine/ui/text.h"
#include "shop/wallet/gold_inapp.h"

void ItemController::OnFirstFrame() {
    using Self = ItemController;
    constexpr std::array HANDLERS{
        &Self::HandClickPower,      &Self::HandClickSuper,      &Self::HandClickHeath,
        &Self::HandClickBoom,       &Self::HandClickShied,      &Self::HandClickSpaceship2,
        &Self::HandClickSpaceship3, &Self::HandClickSpaceship4, &Self::HandClickSpaceship5,
        &Self::HandClickSpaceship6, &Self::HandClickSpaceship7};
    // A new ware without its own handler stops the build here, so the loop below cannot run past
    // the handlers.
    static_assert(HANDLERS.size() == WARES.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].button->OnClickButton.Add(*this, HANDLERS[row]);
    }
    UpdateTextItem();
}

void ItemController::UpdateTextItem() {
    std::vector counts{ItemManager::numPower, ItemManager::numSuper, ItemManager::numLife,
                       ItemManager::numBoom, ItemManager::numShield};
    // Five boosters fill places 0 to 4, then start ships 2 to 7 fill 5 to 10, which makes the 11
    // counts that the rows need.
    for (int ship = 2; counts.size() < rows.size(); ++ship) {
        counts.push_back(Stock::START_SHIPS[ship].Get());
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].count->SetText(fmt::format("x{}", counts[row]));
    }
}

void ItemController::Buy(const Ware& ware) {
    GoldInapp& wallet = GoldInapp::Instance();
    if (!wallet.CheckGold(ware.gold)) {
        return;
    }
    wallet.UpdateGold(-ware.gold, SpendGold::ItemInGame);
    // Boosters and start ships are reported under no source.
    ware.unit.Grant({});
    UpdateTextItem();
}
