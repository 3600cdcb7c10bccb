/*
 * Lets the player pick boosters and keeps the cards in step with the picks. What is chosen and
 * what is in stock lives in the shared `BoosterKinds`, not in the rack. A pick is taken from the
 * stock at once, not when the battle starts. With no stock left, `Toggle` offers a purchase, which
 * goes through `Buy` to `Grant`. `ReuseLastPicks` repeats what `RecordPicks` stored earlier.
 */
#include "home/boosters/booster_rack.h"

#include <fmt/format.h>

#include "battle/hud/booster_kinds.h"
#include "core/profile/stored.h"
#include "core/sound/sound_manager.h"
#include "engine/math/numbers.h"
#include "home/boosters/ui_dialog_buy_item.h"
#include "kit/buttons.h"
#include "kit/panels.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

struct Booster {
    const BoosterKind& kind;
    StoredFlag wentIntoLastBattle;
    std::string_view analyticsName;
    TypeRewardAll goods;
};

// Indexed by `RecommentItem` and by card slot alike, so all three orders must agree.
constexpr std::array<Booster, BoosterRack::COUNT> BOOSTERS{{
    {BoosterKinds::POWER, StoredFlag("RecordItemPowerUp"), "Bullet", TypeRewardAll::ITEM_POWER},
    {BoosterKinds::SUPER, StoredFlag("RecordItemSuperPower"), "Super", TypeRewardAll::ITEM_SUPER},
    {BoosterKinds::LIFE, StoredFlag("RecordItemLife"), "Health", TypeRewardAll::ITEM_LIFE},
    {BoosterKinds::BOMB, StoredFlag("RecordItemActiveBoom"), "Bomb", TypeRewardAll::ITEM_BOMB},
    {BoosterKinds::SHIELD, StoredFlag("RecordItemActiveInvi"), "Shield",
     TypeRewardAll::ITEM_SHIELD},
}};

const Booster& BoosterOf(RecommentItem item) {
    return BOOSTERS.at(static_cast<std::size_t>(item));
}

// Fails without changing anything when the stock is empty. With one left, the booster is chosen
// and the count goes to 0; an unlimited one is chosen without being counted down.
bool TakeFromStock(const BoosterKind& kind) {
    if (kind.count <= 0 && !kind.IsUnlimited()) {
        return false;
    }
    kind.chosen = true;
    kind.count -= kind.IsUnlimited() ? 0 : 1;
    kind.storeCount(false);
    return true;
}

void PutBack(const BoosterKind& kind) {
    kind.chosen = false;
    // A bought booster was never added to the count, so undoing that pick turns a stock of 0 into
    // 1.
    kind.count = SaturatingAdd(kind.count, 1);
    kind.storeCount(false);
}

}  // namespace

int BoosterRack::PriceOf(RecommentItem item) {
    return BoosterOf(item).kind.priceInGold;
}

void BoosterRack::GiveBack() {
    for (const Booster& booster : BOOSTERS) {
        if (booster.kind.chosen) {
            PutBack(booster.kind);
        }
    }
}

std::vector<Reward> BoosterRack::PaidPicks() {
    std::vector<Reward> picks;
    for (const Booster& booster : BOOSTERS) {
        // Unlimited picks took nothing from the stock, so they do not count as paid.
        if (booster.kind.chosen && !booster.kind.IsUnlimited()) {
            picks.push_back({booster.goods, 1});
        }
    }
    return picks;
}

void BoosterRack::RecordPicks() {
    for (const Booster& booster : BOOSTERS) {
        // Written for unchosen boosters too, which clears the flags of an earlier battle.
        booster.wentIntoLastBattle.Set(booster.kind.chosen);
    }
}

void BoosterRack::ShowStock(Text& label, bool unlimited, int stock, std::string_view sign) {
    constexpr float UNLIMITED_SIZE = 60;
    label.SetText(unlimited ? "∞" : fmt::format("{}{}", sign, stock));
    if (unlimited) {
        label.size = UNLIMITED_SIZE;
    }
}

void BoosterRack::OnCreate() {
    // The slots must hold their buttons before this runs. Each handler copies `i`, since the loop
    // variable is gone by the time of a tap.
    for (int i = 0; i < COUNT; ++i) {
        slots[i].button->onClick.Add(*this, [this, i] { Toggle(static_cast<RecommentItem>(i)); });
    }
}

void BoosterRack::UpdateValueItem() {
    for (int i = 0; i < COUNT; ++i) {
        Show(static_cast<RecommentItem>(i), "X");
    }
}

void BoosterRack::ReuseLastPicks() {
    for (int i = 0; i < COUNT; ++i) {
        const Booster& booster = BOOSTERS[i];
        // One that the last battle left unused is still chosen, and must not cost a second.
        if (booster.wentIntoLastBattle.Get() && !booster.kind.chosen &&
            TakeFromStock(booster.kind)) {
            Show(static_cast<RecommentItem>(i));
        }
    }
}

void BoosterRack::Toggle(RecommentItem item) {
    const BoosterKind& kind = BoosterOf(item).kind;
    // Raised before the pick changes, so listeners still see the old state.
    onTapped.Raise(item);
    PlayClick();
    if (kind.chosen) {
        PutBack(kind);
    } else if (!TakeFromStock(kind)) {
        // Nothing is chosen or paid at this point; that is left to `Buy`, which the dialog
        // receives as a callback.
        UIDialogBuyItem::Instance().Show(kind.item, kind.priceInGold,
                                         BoundTo(*this, [this, item] { Buy(item); }));
    }
    Show(item);
}

// Without enough gold it raises the signal and leaves gold and pick alone. Otherwise the price is
// taken before the booster is granted.
void BoosterRack::Buy(RecommentItem item) {
    if (!GoldInapp::Instance().CheckGold(PriceOf(item))) {
        onShortOfGold.Raise(item);
        return;
    }
    GoldInapp::Instance().UpdateGold(-PriceOf(item), SpendGold::ItemInGame);
    AnalysticManager::CustomItem(BoosterOf(item).analyticsName, "");
    Grant(item);
}

// The bought booster goes straight into the pick and the count stays as it is, so only the card's
// face needs a change.
void BoosterRack::Grant(RecommentItem item) {
    BoosterOf(item).kind.chosen = true;
    Kit::FaceOf(*slots[static_cast<int>(item)].button).sprite =
        Kit::SpriteOf(Surface::SelectedCard);
}

void BoosterRack::Show(RecommentItem item, std::string_view sign) {
    const BoosterKind& kind = BoosterOf(item).kind;
    const Slot& slot = slots[static_cast<int>(item)];
    Kit::FaceOf(*slot.button).sprite =
        Kit::SpriteOf(kind.chosen ? Surface::SelectedCard : Surface::Card);
    ShowStock(*slot.count, kind.IsUnlimited(), kind.count, sign);
}
