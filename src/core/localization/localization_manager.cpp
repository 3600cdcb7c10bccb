/*
 * Loads the text table of the chosen language and answers lookups from it. The first lookup or the
 * first frame triggers the load: the stored choice, or the device's language if there is none,
 * leads to a folder whose JSON files are merged into one map, and English entries then fill the
 * gaps. Listeners are told once the table is in place. Since the first entry for a key wins
 * throughout, the language's own files must be read before the English ones.
 */
#include "core/localization/localization_manager.h"

#include <algorithm>
#include <set>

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

// The order must match the values of LanguageSetting, because those values index this array and
// CheckDeviceSetting stores a position in it. Moving a row would change the meaning of stored
// choices.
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
// keys, and here the first one wins. Answers whether the file is a table of texts throughout.
bool AddEntries(const std::string& path, Table& table) {
    using Parsed = nlohmann::json;
    using Event = Parsed::parse_event_t;
    // The parser reports a key and its value in separate calls, so the key is kept between them.
    std::string key;
    bool allTexts = true;
    const auto take = [&](int depth, Event event, const Parsed& token) {
        if (event == Event::key) {
            key = token.get<std::string>();
        } else if (depth == 1 && token.is_string()) {
            table.try_emplace(key, token.get<std::string>());
        } else if (depth == 1 && event != Event::object_end && event != Event::array_end) {
            // A number or a nested object marks the file as spoilt, but its texts still count:
            // {"a": "x", "b": 3} yields "a" and answers false.
            allTexts = false;
        }
        return true;
    };
    // With exceptions turned off, malformed JSON gives a result that is not an object. Entries met
    // before the error stay in the table.
    const std::optional<std::string> text = Assets::ReadText(path);
    return text && Parsed::parse(*text, take, false).is_object() && allTexts;
}

constexpr std::string_view FALLBACK_FOLDER = "text/en";

std::vector<std::string> TableFilesIn(std::string_view folder) {
    std::vector<std::string> files = Assets::List(std::string(folder));
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
    return files;
}

// A table that was lost or spoilt in one language must not leave its buttons blank, so whatever
// it lacks is taken from the English one, key by key.
void AddFallbacks(std::string_view folder, const std::set<std::string, std::less<>>& sound,
                  Table& table) {
    // Every English file is read, even where the translated one is sound, since that one may still
    // lack single keys.
    for (const std::string& file : TableFilesIn(FALLBACK_FOLDER)) {
        if (!sound.contains(file)) {
            Log::Error("{}/{} is missing or spoilt; its texts are shown in English.", folder, file);
        }
        AddEntries(fmt::format("{}/{}", FALLBACK_FOLDER, file), table);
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
    // The insertion succeeds only the first time, so a label that asks repeatedly logs a missing
    // key once per load.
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
    // Covers the -1 of a missing choice as well as a number beyond the last language.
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
    // A device set to "ja" stores 3, the position of Japanese; a code that is not listed stores
    // English.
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
    // Set before reading, so that a failed load is not tried again at each lookup and listeners
    // that ask for texts do not start another load.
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
    // Called for every language, not just Turkish, so that switching away turns the rule off
    // again.
    UseTurkishCapitals(match->code == "tr");
    const std::string folder = fmt::format("text/{}", match->code);
    const std::vector<std::string> files = TableFilesIn(folder);
    std::set<std::string, std::less<>> sound;
    for (const std::string& file : files) {
        // When two files hold the same key, the order of the list decides which text is kept.
        if (AddEntries(folder + "/" + file, localizedText)) {
            sound.insert(file);
        } else {
            Log::Error("{}/{} is not a table of texts.", folder, file);
        }
    }
    if (folder != FALLBACK_FOLDER) {
        AddFallbacks(folder, sound, localizedText);
    }
    // Only the language's own files count here, not the English ones that filled in.
    return !files.empty();
}

}  // namespace Localization
