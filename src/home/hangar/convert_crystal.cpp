/*
 * Spends `index` crystals when the pointer is released. Too small a balance leads to the offer of
 * more, and a player without ship 8 is asked to confirm first. Both remaining paths end in
 * `Exchange`, which lowers the balance and then refreshes the wallet and the counter.
 */
#include "home/hangar/convert_crystal.h"

#include <fmt/format.h>

#include "core/dialogs/dialog_confirm.h"
#include "core/profile/hangar.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_follow.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/text.h"
#include "home/hangar/ship_steps.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr float HOVER_SCALE = 1.1f;
constexpr int PIRATE_KING = 8;

}  // namespace

void ConvertCrystal::OnPointerEnter() {
    Object().SetLocalScale(HOVER_SCALE);
}

void ConvertCrystal::OnPointerExit() {
    Object().SetLocalScale(1);
}

void ConvertCrystal::OnPointerUp() {
    if (sound) {
        sound->PlaySound();
    }
    Object().SetLocalScale(1);
    // A balance equal to the cost is enough: 50 crystals at a cost of 50 go through and leave 0.
    if (Balance::CRYSTALS.Get() < index) {
        OfferMoreCrystals();
    } else if (Hangar::Owned(PIRATE_KING).Get()) {
        Exchange();
    } else {
        DialogConfirm::Instance().Show("Warning: Pirate King is not unlocked! Exchange?",
                                       BoundTo(*this, [this] { Exchange(); }));
    }
}

void ConvertCrystal::Exchange() {
    Balance::CRYSTALS.Add(-index);
    // A change of nothing makes the wallet read the balance again.
    GoldInapp::Instance().UpdateCrystal(0, CollectCrystal::Achievement);
    ShowBalance();
}

void ConvertCrystal::ShowBalance() {
    txtCoutCrystal->SetText("x" + Grouped(Balance::CRYSTALS.Get()));
}
