/*
 * Shows one mission number in two variants, plain ship or skin, and starts the chosen one. Show
 * sets the number, and each change of variant goes through ShowMission, which refreshes the title,
 * the requirement and the reward together. The start button relies on the state of disableShip
 * that ShowMission left behind. Starting writes the mission to ItemManager, where the result
 * dialog reads it later.
 */
#include "home/missions/ui_level_special.h"

#include "battle/flow/game_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/hangar.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/boosters/booster_rack.h"
#include "kit/ship_portrait.h"
#include "player/weapons/weapon_rules.h"
#include "shop/popup/shortage.h"

// The number comes first because both calls below read it. The popup opens on the ship mission,
// whichever variant was seen last.
void UILevelSpecial::Show(int level) {
    mission.number = level;
    ShowMission(false);
    CheckSkinShip();
    BasePopup::Show();
}

void UILevelSpecial::OnFirstFrame() {
    btnStart->onClick.Add(*this, &UILevelSpecial::ClickStart);
    btnClose->onClick.Add(*this, [this] { ClickClose(); });
    for (const auto& [button, toSkin] : {std::pair{btnNextQuest, true}, {btnBackQuest, false}}) {
        // The flag is copied into the handler, because the loop variable is gone by the time of a
        // click.
        button->onClick.Add(*this, [this, withSkin = toSkin] {
            PlayClick();
            ShowMission(withSkin);
        });
    }
    rack->onShortOfGold.Add(*this, [](RecommentItem) { OfferMoreGold(); });
    ItemManager::isSpecialSkin = false;
    rack->UpdateValueItem();
}

// Pictures beyond the ship's number of skins are hidden: with two skins, the third goes off.
void UILevelSpecial::CheckSkinShip() {
    imgShip->sprite = ShipArt::Hull(mission.number);
    for (int skin = 1; skin <= std::ssize(imgSkins); ++skin) {
        Image& picture = *imgSkins[skin - 1];
        picture.Object().SetActive(skin <= Weapon::SkinCount(mission.number));
        picture.sprite = ShipArt::Hull(mission.number, skin);
    }
}

// Turning to the skin variant also puts a skin on, through WearBestSkin. The next arrow is missing
// for ships above 8, which have no skin mission.
void UILevelSpecial::ShowMission(bool withSkin) {
    mission.withSkin = withSkin;
    txtTitle->SetText(mission.Title());
    shipQuest->SetActive(!withSkin);
    skinQuest->SetActive(withSkin);
    btnBackQuest->Object().SetActive(withSkin);
    btnNextQuest->Object().SetActive(!withSkin && mission.number <= Mission::LAST_WITH_SKIN);
    disableShip->SetActive(withSkin ? !WearBestSkin() : !Hangar::Owned(mission.number).Get());

    const Reward reward = mission.NextReward();
    iconItem->sprite = reward.Picture();
    txtItem->SetText(Mission::AmountText(reward));
}

// Searches from the highest skin down, so a player who owns 1 and 3 wears 3. The choice is stored
// before RestoreWornSkins copies it on. With no skin owned, nothing changes and the result is
// false.
bool UILevelSpecial::WearBestSkin() const {
    for (int skin = static_cast<int>(imgSkins.size()); skin >= 1; --skin) {
        if (Hangar::SKIN_OWNED[mission.number][skin].Get()) {
            Hangar::SKIN_WORN[mission.number].Set(skin);
            Mission::RestoreWornSkins();
            return true;
        }
    }
    return false;
}

void UILevelSpecial::ClickStart() {
    PlayClick();
    // The visible lock row is itself the test, so hiding it for another reason would let the
    // mission start.
    if (disableShip->IsActiveSelf()) {
        DialogConfirm::Instance().Show(
            Tr("txt_must_have_ship"), BoundTo(*this, [this] {
                ItemManager::shipRecommend = mission.number;
                // No mission starts on this path, so the loadout is returned before leaving.
                GiveLoadoutBack();
                // Still set after a replay, it would turn a try-out into a mission.
                ItemManager::isSpecialMode = false;
                LeaveThen([] { WaitScene::Instance().LoadScene("Upgrade"); });
            }));
        return;
    }
    // All three are set before the scene loads, since the battle's result screen builds its
    // mission from them.
    ItemManager::isSpecialMode = true;
    ItemManager::levelSpecial = mission.number;
    ItemManager::isSpecialSkin = mission.withSkin;
    LeaveThen([] {
        GameManager::relifeInlevel = false;
        WaitScene::Instance().LoadScene("Loading");
    });
}
