/*
 * Shows the languages, marks the current one and passes a choice on. Buttons count from 1 while
 * the lists and LanguageSetting count from 0, so a click is converted once, on entry. Both lists
 * must be filled before the first frame.
 */
#include "core/localization/ui_choose_language.h"

#include "core/localization/localization_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/screen/home_controller.h"
#include "home/settings/ui_setting.h"

using Localization::LanguageSetting;
using Localization::LocalizationManager;

void UIChooseLanguage::OnFirstFrame() {
    btnClose->onClick.Add(*this, &UIChooseLanguage::ClickClose);
    listImgSelect.at(static_cast<int>(LocalizationManager::CurrentLanguage()))->SetActive(true);
    for (std::size_t i = 0; i < listName.size(); ++i) {
        listName[i]->SetText(LocalizationManager::languageName.at(i));
    }
}

void UIChooseLanguage::Show() {
    BasePopup::Show();
}

void UIChooseLanguage::ClickLanguage(int indexLanguage) {
    const int language = indexLanguage - 1;
    PlayClick();
    // All markers go off first, so the previous choice needs no remembering.
    DisableSelect();
    listImgSelect.at(language)->SetActive(true);
    // The choice takes one route only: through the settings popup if it exists, otherwise straight
    // to the manager.
    if (UISetting* settings = UISetting::Existing()) {
        settings->ChangeLanguage(language);
    } else {
        LocalizationManager::Instance().ChangeLaguage(static_cast<LanguageSetting>(language));
    }
    if (HomeController* home = HomeController::Existing()) {
        home->CheckStartpackSale();
    }
}

void UIChooseLanguage::ClickClose() {
    PlayClick();
    Hide();
}

void UIChooseLanguage::DisableSelect() {
    for (const Ref<SceneObject>& marker : listImgSelect) {
        marker->SetActive(false);
    }
}
