/*
 * Merges the JSON files of a language folder into one key-to-text table and holds it against the
 * English table in both directions: no key missing, none extra. Each text must also keep the
 * markup of its English source and consist of characters the fonts can draw.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/localization/localization_manager.h"
#include "engine/platform/assets.h"
#include "engine/platform/json.h"
#include "engine/render/fonts.h"
#include "support/engine_test.h"

namespace {

using Localization::LanguageSetting;
using Localization::LocalizationManager;
using Table = std::map<std::string, std::string>;

Table ReadTable(LanguageSetting language) {
    const std::string folder = "text/" + std::string(LocalizationManager::FolderOf(language)) + "/";
    Table table;
    for (const std::string& file : Assets::List(folder)) {
        // A file that can't be read becomes an empty text, which the JSON parser rejects with an
        // exception, so the test fails instead of skipping the file.
        const auto entries = nlohmann::json::parse(Assets::ReadText(folder + file).value_or(""));
        for (const auto& [key, text] : entries.items()) {
            // emplace keeps the first text and reports false for a second one, so a key must be
            // unique across the files of a folder, not just within one.
            EXPECT_TRUE(table.emplace(key, text).second) << key << " is defined twice";
        }
    }
    return table;
}

/// The places, such as "{0}", and the rich-text tags of a text, in any order.
std::multiset<std::string> MarkupOf(const std::string& text) {
    // A multiset lets a translation reorder its places but not drop or repeat one.
    std::multiset<std::string> markup;
    std::size_t start = text.find_first_of("{<");
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of("}>", start);
        // The closing character is left out: "<b>{0}</b>" gives "<b", "{0" and "</b". With no
        // closing character, end is npos and substr takes the rest of the text.
        markup.insert(text.substr(start, end - start));
        start = text.find_first_of("{<", start + 1);
    }
    return markup;
}

using TextTablesTest = EngineTest;

// Nothing falls back to English: a key that one table lacks shows as an error text in the game.
TEST_F(TextTablesTest, EveryLanguageHasTheEnglishKeysAndPlacesAndCanBeDrawn) {
    const Table english = ReadTable(LanguageSetting::English);
    ASSERT_FALSE(english.empty());
    for (int index = 0; index < Localization::LANGUAGE_COUNT; ++index) {
        const auto language = static_cast<LanguageSetting>(index);
        SCOPED_TRACE(LocalizationManager::FolderOf(language));
        const Table table = ReadTable(language);
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(table.contains(key)) << key << " is not translated";
        }
        for (const auto& [key, text] : table) {
            const auto source = english.find(key);
            if (source == english.end()) {
                // Without the skip, the markup check below would dereference the end iterator.
                ADD_FAILURE() << key << " has no English text";
                continue;
            }
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(MarkupOf(text), MarkupOf(source->second)) << key;
            EXPECT_TRUE(Fonts::HasGlyphs(text)) << key << ": " << text;
        }
    }
}

}  // namespace
