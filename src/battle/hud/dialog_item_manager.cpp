/*
 * Refreshes the booster labels and clears the support ship when the panel opens, and settles the
 * stock when it closes. Opening resets `check`, so a screen that starts a battle has to set it
 * while the panel is still open. The label loop and the give-back loop both walk `Icons`, which
 * ties each icon to its booster.
 */
#include "battle/hud/dialog_item_manager.h"

#include "battle/hud/booster_kinds.h"
#include "core/profile/hangar.h"
#include "core/widgets/image_change.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace {

void UnmarkFrameOf(const Component& icon) {
    icon.Object().Parent()->Require<ImageChange>().ChangeImage(0);
}

}  // namespace

std::array<std::pair<Ref<SpriteRenderer>, const BoosterKind*>, 5> DialogItemManager::Icons() const {
    return {{{life, &BoosterKinds::LIFE},
             {powerUp, &BoosterKinds::POWER},
             {superPower, &BoosterKinds::SUPER},
             {boom, &BoosterKinds::BOMB},
             {shied, &BoosterKinds::SHIELD}}};
}

void DialogItemManager::OnEnable() {
    check = false;
    checkShow = true;
    UpdateValueItem();
}

void DialogItemManager::UpdateValueItem() {
    for (const auto& [icon, booster] : Icons()) {
        const Ref<Text> label = icon->Object().GetInChildren<Text>();
        label->SetText(booster->Label("X"));
    }
    ClearSupportShip();
}

void DialogItemManager::ClearSupportShip() {
    spaceShip->ChangeImage(0);
    UnmarkFrameOf(*spaceShip);
    ItemManager::startShip = 0;
}

void DialogItemManager::OnDisable() {
    checkShow = false;
    if (check) {
        return;
    }
    // Comes before `ClearSupportShip`, which sets the index used here to 0.
    Stock::START_SHIPS[ItemManager::startShip + 1].Add(1);
    ClearSupportShip();
    for (const auto& [icon, booster] : Icons()) {
        UnmarkFrameOf(*icon);
        // Clears the mark as it is read, so a second closing cannot give the same booster back
        // twice.
        if (std::exchange(booster->chosen, false)) {
            ++booster->count;
            booster->storeCount(false);
        }
    }
}
