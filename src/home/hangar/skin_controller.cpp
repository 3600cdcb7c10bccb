/*
 * Browses the skins of one ship and works out whether the one on show is worn, ready to equip, for
 * sale or to be won elsewhere. OnEnable restores the worn skin; moving, buying and equipping all
 * pass through ShowSkin, which asks OfferFor for the state and keeps it in typeClick. Feature acts
 * on that stored state, so ShowSkin must run after a change of ownership or of the worn skin. A
 * trial leaves its skin number in ItemManager, where the next OnEnable picks it up and clears it.
 */
#include "home/hangar/skin_controller.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/hangar.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/ship_steps.h"
#include "home/hangar/ship_type.h"
#include "rewards/achievements/achiverment_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

void SkinController::OnCreate() {
    next->onClick.Add(*this, &SkinController::Next);
    back->onClick.Add(*this, &SkinController::Back);
    btnBuy->onClick.Add(*this, &SkinController::Feature);
    tryNow->onClick.Add(*this, &SkinController::TryNow);
}

void SkinController::OnEnable() {
    // A number outside the list falls back to the plain hull: with three entries, numbered 0 to 2,
    // a saved 3 gives 0.
    const auto ifKnown = [this](int skin) {
        return skin > 0 && skin < std::ssize(skins) ? skin : 0;
    };
    inActive = ifKnown(Hangar::SKIN_WORN[typeSpaceship].Get());
    // After a try-out the view opens on the tried skin, which is not thereby worn.
    const int tried = ifKnown(std::exchange(ItemManager::skinTryNow, 0));
    ShowSkin(tried != 0 ? tried : inActive);
}

// The order of the tests matters. The worn skin comes first, so that it is not offered again, and
// ownership comes before the sale, so that a skin already bought can be equipped but not paid for
// twice. The hull counts as owned without a flag.
SkinController::Offer SkinController::OfferFor(int index) const {
    if (index == inActive) {
        return Offer::InUse;
    }
    if (index == 0 || Hangar::SKIN_OWNED[typeSpaceship][index].Get()) {
        return Offer::Equip;
    }
    return index == sale ? Offer::Buy : Offer::Elsewhere;
}

void SkinController::ShowSkin(int index) {
    // Indexed by the value of Offer, so the order must follow InUse, Buy, Equip. Elsewhere would
    // index past the end, which is why the label is not looked up for it.
    constexpr std::string_view LABELS[] = {"title_inuse", "title_get", "title_equip"};
    indexShow = index;
    typeClick = OfferFor(index);
    const std::string& name = listNameSkin.at(index);
    txtNameSkin->SetText(name == "Coming soon" ? Tr("msg_coming_soon") : name);
    for (int i = 0; i < std::ssize(skins); ++i) {
        skins[i]->SetActive(i == index);
        dmgSkin[i]->SetActive(i == index);
    }

    const bool elsewhere = typeClick == Offer::Elsewhere;
    bool hinted = false;
    // The hull has no entry here, so skin 2 has its hint at index 1. An empty entry leaves hinted
    // false, and the general hint shows instead.
    for (int i = 0; i < std::ssize(findIts); ++i) {
        if (findIts[i]) {
            findIts[i]->SetActive(elsewhere && i + 1 == index);
            hinted |= findIts[i]->IsActiveSelf();
        }
    }
    findIt->SetActive(elsewhere && !hinted);

    btnBuy->Object().SetActive(!elsewhere);
    btnBuy->interactable = typeClick != Offer::InUse;
    txtBuy->SetText(elsewhere ? "" : Tr(LABELS[static_cast<int>(typeClick)]));
    price->SetActive(typeClick == Offer::Buy);
    txtPrice->SetText(Grouped(priceSale));
}

void SkinController::Next() {
    ShowSkin((indexShow + 1) % static_cast<int>(skins.size()));
}

void SkinController::Back() {
    // At 0 the list's size stands in for the index, so with three skins Back goes from 0 to 2.
    ShowSkin((indexShow > 0 ? indexShow : static_cast<int>(skins.size())) - 1);
}

void SkinController::Feature() {
    if (typeClick == Offer::Buy) {
        Buy();
    } else if (typeClick == Offer::Equip) {
        Equip();
    }
}

void SkinController::Buy() {
    if (!GoldInapp::Instance().CheckCrystal(priceSale)) {
        OfferMoreCrystals();
        return;
    }
    GoldInapp::Instance().UpdateCrystal(-priceSale, SpendCrystal::SpaceSkin);
    // The flag must be set before ShowSkin, which then turns the button from Buy to Equip. Buying
    // does not put the skin on.
    Hangar::SKIN_OWNED[typeSpaceship][indexShow].Set();
    AchivermentManager::ownSkinSpaceship = SaturatingAdd(AchivermentManager::ownSkinSpaceship, 1);
    AchivermentManager::UpdateData();
    IconPickUpgrade::Instance().UpdateCP();
    DialogConfirm::Instance().Show("Congratulations!");
    ShowSkin(indexShow);
    AnalysticManager::BuySkin(static_cast<ShipType>(typeSpaceship), indexShow);
}

void SkinController::Equip() {
    // Set before ShowSkin, so that OfferFor reports the skin as in use.
    inActive = indexShow;
    Hangar::SKIN_WORN[typeSpaceship].Set(inActive);
    ItemManager::SetWornSkin(typeSpaceship, inActive);
    Log::Info("type======{}", typeSpaceship);
    ShowSkin(indexShow);
    currentSpaceship->UpdateSkinSpaceship(typeSpaceship);
}

void SkinController::TryNow() {
    // Only ItemManager is told, not the saved SKIN_WORN, so a trial leaves the player's own choice
    // as it was. These values are set before StartTrial.
    ItemManager::SetWornSkin(typeSpaceship, indexShow);
    ItemManager::skinTryNow = indexShow;
    ItemManager::shipTryNow = typeSpaceship;
    StartTrial(typeSpaceship);
    Log::Info("ItemManager.startShip:{} skinTryNow:{} shipTryNow:{}", ItemManager::startShip,
              ItemManager::skinTryNow, ItemManager::shipTryNow);
}

void SuperWingController::Show(const Sprite& sprite) {
    if (mainShip) {
        mainShip->sprite = sprite;
        mainShip->SetNativeSize();
    }
}
