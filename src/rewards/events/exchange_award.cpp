/*
 * Sells the exchange's items for event coins. A click reads the stored coin count, marks the item
 * as taken, grants it and stores what is left; the manager then hands the new count to its items,
 * and each redraws itself. Tasks below WING_TASK grant two rewards from a table, while the others
 * grant a wing or a ship skin.
 */
#include "rewards/events/exchange_award.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "kit/buttons.h"
#include "rewards/events/manager.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/analytics/analystic_manager.h"

using enum TypeRewardAll;

// Element n - 1 belongs to task n, so task 3 pays 4000 gold and 3 shields. The wing and skin tasks
// have no entry.
const std::array<std::array<Reward, 2>, ExchangeAward::WING_TASK - 1> ExchangeAward::PACKS{{
    {{{GOLD, 1000}, {ITEM_POWER, 1}}},
    {{{CRYSTAL, 2}, {ITEM_BOMB, 2}}},
    {{{GOLD, 4000}, {ITEM_SHIELD, 3}}},
    {{{CRYSTAL, 5}, {ITEM_LIFE, 5}}},
    {{{CRYSTAL, 10}, {GOLD, 10000}}},
    {{{CRYSTAL, 15}, {NORMAL_CHEST, 2}}},
    {{{CRYSTAL, 30}, {EPIC_CHEST, 2}}},
}};

namespace {

constexpr int WING = 2;
/// By event, then price.
constexpr StoredFamily<StoredFamily<StoredFlag>> TAKEN{"PackEvent"};

// Call it only for tasks above WING_TASK: whatever is not SHIP2_SKIN_TASK gets the other skin.
StoredFlag SkinOf(int task) {
    return task == ExchangeAward::SHIP2_SKIN_TASK ? Hangar::SKIN_OWNED[2][2]
                                                  : Hangar::SKIN_OWNED[8][1];
}

}  // namespace

void ExchangeAward::OnEnable() {
    AcoinExchange->SetText(Grouped(acoinexchange));
}

// The flag is kept per event name and price, so a pack can be bought again in another event. Wings
// and skins also count as taken once owned, however the player got them.
bool ExchangeAward::IsTaken() const {
    return TAKEN[GAMESTATE::nameEvent][acoinexchange].Get() ||
           (task == WING_TASK && ItemManager::GetSuperWing(WING) == 1) ||
           (task > WING_TASK && SkinOf(task).Get());
}

void ExchangeAward::review() {
    const bool isTaken = IsTaken();
    const bool isShort = currentAcoin < acoinexchange;
    exchageDone->SetActive(isTaken);
    deactive->SetActive(!isTaken && isShort);
    // The lock goes in the corner, where a long price leaves room for it; the price itself says
    // what opens it.
    Kit::SetLocked(Object().Require<Button>(), isShort, Tone::Blue, Kit::LockPlace::Corner);
    Object().SetActive(!isTaken);
}

void ExchangeAward::ClickExchange() {
    PlayClick();
    // The price test and the subtraction in exchange() both need the stored count, not the copy
    // from the last reload.
    currentAcoin = EventProgress::COINS[GAMESTATE::nameEvent].Get();
    if (currentAcoin < acoinexchange) {
        return;
    }
    AnalysticManager::CollectAwardEvent(task);
    // Must come before exchange(), whose reload makes this item review itself and hide its button
    // by this flag.
    TAKEN[GAMESTATE::nameEvent][acoinexchange].Set();
    Grant();
    exchange();
}

void ExchangeAward::Grant() const {
    if (task < WING_TASK) {
        const auto& [first, second] = PACKS[task - 1];
        first.Grant({CollectGold::Event, CollectCrystal::Event});
        second.Grant({CollectGold::Event, CollectCrystal::Event});
        UIRewardAll::instance->ShowItem({first.kind, second.kind}, {first.amount, second.amount});
        return;
    }
    if (task == WING_TASK) {
        ItemManager::SetSuperWing(WING, 1);
        ItemManager::SetSuperWingUsing(WING);
    } else {
        SkinOf(task).Set();
    }
    DialogConfirm::Instance().Show(Tr(LocalizationKey::btn_done));
}

void ExchangeAward::exchange() {
    const int coins = currentAcoin - acoinexchange;
    EventProgress::COINS[GAMESTATE::nameEvent].Set(coins);
    Log::Info("Event coins left: {}", coins);
    manager->reload(coins);
}
