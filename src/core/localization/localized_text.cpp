/*
 * Writes a key's text into the Text on the same object and repeats this when the language changes.
 * It listens only while enabled, so enabling compares the language last written with the stored
 * one to catch up on a missed change.
 */
#include "core/localization/localized_text.h"

#include <utility>

#include "core/localization/localization_manager.h"
#include "engine/ui/text.h"

namespace Localization {

LocalizedText::LocalizedText(TextKey textKey, std::string value, std::string value2)
    : key(textKey.name), replaceValue(std::move(value)), replaceValue2(std::move(value2)) {}

void LocalizedText::Refresh() {
    const std::string localized = Tr(key, replaceValue, replaceValue2);
    // Read after Tr, whose first call may load the table and store the device's language.
    shownLanguage = LocalizationManager::GetLanguage();
    Text* text = Object().Get<Text>();
    if (text && !localized.empty()) {
        text->SetText(localized);
    }
}

void LocalizedText::OnEnable() {
    // The language may have changed while the object was off.
    if (shownLanguage != LocalizationManager::GetLanguage()) {
        Refresh();
    }
    LocalizationManager::Instance().OnLanguageSettingChangeEvent.Add(*this,
                                                                     &LocalizedText::Refresh);
}

void LocalizedText::OnDisable() {
    if (LocalizationManager* manager = LocalizationManager::Existing()) {
        manager->OnLanguageSettingChangeEvent.Remove(*this);
    }
}

}  // namespace Localization
