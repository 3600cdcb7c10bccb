#include "core/localization/localization_manager.h"

#include <algorithm>

#include "core/profile/settings.h"
#include "engine/platform/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/ui/text_layout.h"

namespace Localization {

namespace {

struct Language {
    std::string_view name;
    /// ISO 639-1: what the device reports, and the table's folder.
    std::string_view code;
};

constexpr std::array<Language, LANGUAGE_COUNT> LANGUAGES = {{
    {"English", "en"},
    {"Indonesian", "id"},
    {"Portuguese", "pt"},
    {"Japanese", "ja"},
    {"Chinese", "zh"},
    {"Spanish", "es"},
    {"Russian", "ru"},
    {"Korean", "ko"},
    {"Italian", "it"},
    {"German", "de"},
    {"French", "fr"},
    {"Thai", "th"},
    {"Turkish", "tr"},
}};

using Table = std::map<std::string, std::string, std::less<>>;

// Entries are taken as the parser meets them: a parsed object would keep the last of two equal
// keys, and here the first one wins.
void AddEntries(const std::string& path, Table& table) {
    using Parsed = nlohmann::json;
    std::string key;
    const auto take = [&](int depth, Parsed::parse_event_t event, const Parsed& token) {
        if (event == Parsed::parse_event_t::key) {
            key = token.get<std::string>();
        } else if (depth == 1 && token.is_string()) {
            table.try_emplace(key, token.get<std::string>());
        }
        return true;
    };
    if (!Parsed::parse(Assets::ReadText(path).value_or(""), take, false).is_object()) {
        Log::Fault(fmt::format("{} is not a text table", path));
    }
}

}  // namespace

void LocalizationManager::OnFirstFrame() {
    LoadIfNeeded();
}

// Labels ask for their texts while a scene is built, which may be before the first frame.
void LocalizationManager::LoadIfNeeded() {
    if (!isReady) {
        ReloadLanguageData();
    }
}

std::string LocalizationManager::GetLocalizedValue(TextKey key) {
    LoadIfNeeded();
    const auto entry = localizedText.find(key.name);
    if (entry != localizedText.end()) {
        return entry->second;
    }
    if (missingKeys.emplace(key.name).second) {
        Log::Error("Can not find localized text with key: {}", key.name);
    }
    return std::string(missingTextString);
}

bool LocalizationManager::HasText(TextKey key) {
    LoadIfNeeded();
    return localizedText.contains(key.name);
}

void LocalizationManager::ChangeLaguage(LanguageSetting lang) {
    SetLanguage(static_cast<int>(lang));
    ReloadLanguageData();
}

void LocalizationManager::ReloadLanguageData() {
    LoadLocalizedText(LoadLanguageSetting());
}

int LocalizationManager::GetLanguage() {
    return Settings::LANGUAGE.Get();
}

void LocalizationManager::SetLanguage(int index) {
    Settings::LANGUAGE.Set(index);
}

LanguageSetting LocalizationManager::CurrentLanguage() {
    const int stored = GetLanguage();
    const bool isKnown = stored >= 0 && stored < LANGUAGE_COUNT;
    return isKnown ? static_cast<LanguageSetting>(stored) : LanguageSetting::English;
}

std::string_view LocalizationManager::FolderOf(LanguageSetting language) {
    return LANGUAGES.at(static_cast<std::size_t>(language)).code;
}

void LocalizationManager::CheckDeviceSetting() {
    if (Settings::LANGUAGE.Exists()) {
        return;
    }
    const auto match = std::ranges::find(LANGUAGES, Device::Language(), &Language::code);
    SetLanguage(match == LANGUAGES.end() ? static_cast<int>(LanguageSetting::English)
                                         : static_cast<int>(match - LANGUAGES.begin()));
}

std::string LocalizationManager::LoadLanguageSetting() {
    CheckDeviceSetting();
    return std::string(LANGUAGES.at(static_cast<std::size_t>(CurrentLanguage())).name);
}

void LocalizationManager::LoadLocalizedText(std::string_view jsonFileName) {
    localizedText.clear();
    missingKeys.clear();
    isReady = true;
    if (!ReadTable(jsonFileName)) {
        Log::Error("Can not find file!{}", jsonFileName);
        return;
    }
    OnLanguageSettingChangeEvent.Raise();
}

bool LocalizationManager::ReadTable(std::string_view language) {
    const auto match = std::ranges::find(LANGUAGES, language, &Language::name);
    if (match == LANGUAGES.end()) {
        return false;
    }
    Log::Info("A:{}", language);
    UseTurkishCapitals(match->code == "tr");
    const std::string folder = fmt::format("text/{}", match->code);
    std::vector<std::string> files = Assets::List(folder);
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
    for (const std::string& file : files) {
        AddEntries(folder + "/" + file, localizedText);
    }
    return !files.empty();
}

}  // namespace Localization
