/*
 * Wires the buttons on the first frame, reads the current settings, and redraws after a change.
 * Sound and music live in two fields that each click changes, draws and then hands to
 * SoundManager. Steering lives in ItemManager's shared flags, which UpdateText reads back after
 * each change.
 */
#include "home/settings/ui_setting.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/localization_manager.h"
#include "core/localization/tr.h"
#include "core/localization/ui_choose_language.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/buttons.h"
#include "shop/purchases/in_app_manager.h"

using Localization::LocalizationManager;

void UISetting::Show() {
    BasePopup::Show();
}

void UISetting::OnFirstFrame() {
    btnSound->onClick.Add(*this, &UISetting::ClickSound);
    btnMusic->onClick.Add(*this, &UISetting::ClickMusic);
    btnControl->onClick.Add(*this, &UISetting::ClickControl);
    btnPosition->onClick.Add(*this, &UISetting::ClickPosition);
    btnLanguage->onClick.Add(*this, &UISetting::ClickLanguage);
    btnSaveData->onClick.Add(*this, &UISetting::OnClickSaveCloud);
    btnRestorePurchase->onClick.Add(*this, &UISetting::RestorePurchase);
    btnClose->onClick.Add(*this, &UISetting::ClickClose);

    // Comes before ChangeLanguage, which ends in UpdateText and so reads ItemManager's flags.
    ItemManager::UpdateValue();
    soundSetting = SoundManager::GetSoundPref();
    musicSetting = SoundManager::GetMusicPref();
    ShowSwitches();
    ChangeLanguage(LocalizationManager::GetLanguage());
}

void UISetting::ChangeLanguage(int indexLanguage) {
    // An index outside the list falls back to the first language: -1 and LANGUAGE_COUNT both
    // become 0, so the name lookup and the cast below stay in range.
    const bool isKnown = indexLanguage >= 0 && indexLanguage < Localization::LANGUAGE_COUNT;
    const int index = isKnown ? indexLanguage : 0;
    txtLanguage->SetText(LocalizationManager::languageName[index]);
    LocalizationManager::Instance().ChangeLaguage(
        static_cast<Localization::LanguageSetting>(index));
    // Last, so that the labels are looked up after the language has been changed.
    UpdateText();
}

void UISetting::UpdateText() {
    const bool isTouch = ItemManager::isDrag;
    btnPosition->interactable = isTouch;
    // Dragging ignores the position, which stays readable on a face that looks shut.
    Kit::SetTone(*btnPosition, isTouch ? Tone::Blue : Tone::Waiting);
    txtControl->SetText(Tr(isTouch ? "setting_touch" : "setting_drag"));
    // The bottom position is named only while steering by touch. Otherwise the label says centre,
    // whatever isBottom holds.
    txtPosition->SetText(
        Tr(isTouch && ItemManager::isBottom ? "setting_bottom" : "setting_center"));
}

void UISetting::ShowSwitches() {
    imgSound->sprite = soundSetting != 0 ? sprEnable : sprDisable;
    imgMusic->sprite = musicSetting != 0 ? sprEnable : sprDisable;
}

void UISetting::ClickSound() {
    soundSetting = soundSetting == 0 ? 1 : 0;
    ShowSwitches();
    SoundManager::Instance().SetSoundPref(soundSetting);
    // Last, so that it is heard only when the sound has come on.
    PlayClick();
}

void UISetting::ClickMusic() {
    PlayClick();
    // Only 0 and 1 swap places, as 1 - 1 = 0 and 1 - 0 = 1. Any other value is kept, and
    // ShowSwitches draws it as on.
    if (musicSetting == 0 || musicSetting == 1) {
        musicSetting = 1 - musicSetting;
    }
    ShowSwitches();
    SoundManager::Instance().SetMusicPref(musicSetting);
}

void UISetting::ClickControl() {
    PlayClick();
    ItemManager::ChangeDrag();
    UpdateText();
}

void UISetting::ClickPosition() {
    PlayClick();
    ItemManager::ChangePositionDrag();
    UpdateText();
}

void UISetting::ClickLanguage() {
    PlayClick();
    UIChooseLanguage::Instance().Show();
}

void UISetting::RestorePurchase() {
    PlayClick();
    InAppManager& store = InAppManager::Instance();
    store.RestorePurchases();
    if (store.IsInitialized()) {
        // The popup hides when the dialog calls back, not at once. The failure dialog gets no
        // callback, so the settings stay open behind it.
        DialogConfirm::Instance().Show(Tr("btn_done"), BoundTo(*this, [this] { Hide(); }));
    } else {
        DialogConfirm::Instance().Show(Tr("txt_restore_purchase_failded"));
    }
}

void UISetting::ClickClose() {
    PlayClick();
    Hide();
}
