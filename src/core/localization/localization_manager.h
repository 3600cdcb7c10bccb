// Chooses the language, holds its text table and tells the screens when it changes. A language's
// table is every file in its folder under data/text. Most code only needs `Tr`.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/localization/tr.h"
#include "core/singletons/singleton.h"

namespace Localization {

/// Profiles store these values.
enum class LanguageSetting {
    English = 0,
    Indonesian = 1,
    Portuguese = 2,
    Japanese = 3,
    Chinese = 4,
    Spanish = 5,
    Russian = 6,
    Korean = 7,
    Italian = 8,
    German = 9,
    French = 10,
    Thai = 11,
    Turkish = 12,
};

inline constexpr int LANGUAGE_COUNT = 13;

class LocalizationManager final : public TSingleton<LocalizationManager> {
public:
    static constexpr std::array<std::string_view, LANGUAGE_COUNT> languageName = {
        "English", "Bahasa Indonesia", "Português", "日本語",   "中文", "Español", "Русский",
        "한국어",  "Italiano",         "Deutsch",   "Français", "ไทย",  "Türkçe"};
    static constexpr std::string_view missingTextString = "Localized text not found";

    /// Raised after a table has been loaded.
    Signal<> OnLanguageSettingChangeEvent;

    /// A key that the table lacks is logged and answers `missingTextString`.
    std::string GetLocalizedValue(TextKey key);
    template <class... Values>
    std::string GetLocalizedValue(TextKey key, const Values&... values) {
        return FillPlaces(GetLocalizedValue(key), {fmt::to_string(values)...});
    }
    bool HasText(TextKey key);
    /// The keys that were asked for in vain since the table was loaded.
    const std::set<std::string>& MissingKeys() const { return missingKeys; }

    void ChangeLaguage(LanguageSetting lang);
    void ReloadLanguageData();
    /// The stored choice as it is, or -1 when there is none.
    static int GetLanguage();
    static void SetLanguage(int index);
    /// The stored choice, safe to index with: English when it is missing or unknown.
    static LanguageSetting CurrentLanguage();
    /// The folder of a language's table under data/text, such as "en".
    static std::string_view FolderOf(LanguageSetting language);

    bool GetIsReady() const { return isReady; }
    /// Stores the device's language unless one has been chosen.
    static void CheckDeviceSetting();
    /// After `CheckDeviceSetting`: the stored language's name, such as "English".
    static std::string LoadLanguageSetting();
    /// Takes such a name. Ends ready even when there is no such table.
    void LoadLocalizedText(std::string_view jsonFileName);

    void OnFirstFrame() override;

private:
    void LoadIfNeeded();
    bool ReadTable(std::string_view language);

    std::map<std::string, std::string, std::less<>> localizedText;
    std::set<std::string> missingKeys;
    bool isReady = false;
};

}  // namespace Localization
