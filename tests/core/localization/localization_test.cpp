/*
 * Covers the way from a stored or device language to the text on a label: choosing the language,
 * loading its tables, falling back to English and filling in values. Some tests read the built-in
 * tables, while others switch the assets root to small tables of their own with known gaps.
 * Language and tables are shared state, so the order of switching the root, changing the language
 * and looking up matters.
 */
#include "core/localization/localization_manager.h"
#include "core/localization/localized_text.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "support/game_test.h"

namespace {

using Localization::LanguageSetting;
using Localization::LocalizationManager;

class LocalizationTest : public GameTest {
protected:
    // Restoring the root here also covers a test that ends early.
    ~LocalizationTest() override { Assets::SetRoot(builtIn); }

    /// Replaces the built-in data by two small tables.
    void UseOwnTables() const {
        const std::string root = scratch.Path() + "/data";
        // The key hello appears twice in this file and again in the next. Look-ups expect Hello,
        // so the first entry wins within a file and between files.
        Files::Write(root + "/text/en/a.json", R"({"hello": "Hello", "hello": "Twice"})");
        Files::Write(root + "/text/en/b.json", R"({"hello": "Thrice", "pair": "{1} x {0}"})");
        Files::Write(root + "/text/pt/a.json", R"({"hello": "Olá"})");
        Assets::SetRoot(root);
    }

    static Text& AddHello() {
        Text& text = SceneObject::Create("label").Add<Text>();
        text.Object().Add<Localization::LocalizedText>("hello");
        return text;
    }

    // Read while the fixture is constructed, before any test can switch the root.
    const std::string builtIn = Assets::Root();
};

TEST_F(LocalizationTest, EnglishHasEveryKeyThatCodeNames) {
    // The keys are walked as numbers, which relies on the enum running from 0 to the count without
    // gaps.
    for (int key = 0; key < LOCALIZATION_KEY_COUNT; ++key) {
        const std::string_view name = NameOf(static_cast<LocalizationKey>(key));
        EXPECT_TRUE(LocalizationManager::Instance().HasText(name)) << name;
    }
}

TEST_F(LocalizationTest, TheDeviceChoosesOnlyUntilALanguageIsStored) {
    const std::pair<const char*, int> cases[] = {{"sv_SE", 0}, {"zh_CN", 4}, {"tr", 12}};
    for (const auto& [locale, stored] : cases) {
        // A stored language would take precedence over the locale, so the result of the previous
        // case has to go first.
        Store::Delete("Language");
        Device::SetLocale(locale);
        LocalizationManager::CheckDeviceSetting();
        EXPECT_EQ(LocalizationManager::GetLanguage(), stored) << locale;
    }
    Store::SetInt("Language", 6);
    EXPECT_EQ(LocalizationManager::LoadLanguageSetting(), "Russian");
    // A number outside the known languages falls back to English.
    Store::SetInt("Language", 99);
    EXPECT_EQ(LocalizationManager::LoadLanguageSetting(), "English");
}

TEST_F(LocalizationTest, LookUpsFillPlacesAndReportWhatIsMissing) {
    UseOwnTables();
    EXPECT_EQ(Tr("hello"), "Hello");
    // The value put in for {0} itself looks like a place. It must come out unchanged, so inserted
    // text is not searched for places again.
    EXPECT_EQ(Tr("pair", "{1}", 7), "7 x {1}");
    EXPECT_EQ(Tr("absent"), "Localized text not found");
    EXPECT_TRUE(WasLogged("Can not find localized text with key: absent"));
    EXPECT_EQ(Run("layout"), "missing text key: absent");

    // The small tables have no Thai folder. The manager reports that and still becomes ready, so
    // nothing waits for it forever.
    LocalizationManager::Instance().ChangeLaguage(LanguageSetting::Thai);
    EXPECT_TRUE(WasLogged("Can not find file!Thai"));
    EXPECT_TRUE(LocalizationManager::Instance().GetIsReady());
}

TEST_F(LocalizationTest, ALostOrSpoiltTableFallsBackToEnglishKeyByKey) {
    UseOwnTables();
    const std::string root = Assets::Root();
    // Each row spoils only the second Portuguese file. The greeting must still come from the first
    // file, and pair, which has no usable Portuguese entry, from English.
    const std::pair<const char*, const char*> spoilt[] = {
        {"not json", R"({"hello": "Olá", "pair": )"},
        {"wrong shape", R"(["Olá"])"},
        {"a number for a text", R"({"hello": "Olá", "pair": 3})"},
    };
    for (const auto& [name, bytes] : spoilt) {
        Files::Write(root + "/text/pt/b.json", bytes);
        LocalizationManager::Instance().ChangeLaguage(LanguageSetting::Portuguese);
        EXPECT_EQ(Tr("hello"), "Olá") << name;
        EXPECT_EQ(Tr("pair", "{1}", 7), "7 x {1}") << name;
        EXPECT_TRUE(WasLogged("text/pt/b.json is missing or spoilt")) << name;
    }
    // A missing file must give the same result as a spoilt one.
    Files::Delete(root + "/text/pt/b.json");
    LocalizationManager::Instance().ChangeLaguage(LanguageSetting::Portuguese);
    EXPECT_EQ(Tr("pair", "{1}", 7), "7 x {1}");
}

TEST_F(LocalizationTest, OnlyTurkishKeepsTheDotOnACapitalI) {
    const auto capitalIn = [](LanguageSetting language) {
        LocalizationManager::Instance().ChangeLaguage(language);
        // The layout does the capitalising, so the check reads the character of the glyph it chose
        // rather than the text.
        return TextLayout::Of("i", {.upperCase = true}, {}).glyphs.at(0).glyph->characters;
    };
    EXPECT_EQ(capitalIn(LanguageSetting::Turkish), U"İ");
    EXPECT_EQ(capitalIn(LanguageSetting::German), U"I");
}

TEST_F(LocalizationTest, NumbersAreGroupedAsEachLanguageWritesThem) {
    const std::pair<LanguageSetting, std::string_view> cases[] = {
        {LanguageSetting::English, "-1,234,567"},
        {LanguageSetting::German, "-1.234.567"},
        {LanguageSetting::French, "-1\u00a0234\u00a0567"},
    };
    for (const auto& [language, expected] : cases) {
        LocalizationManager::Instance().ChangeLaguage(language);
        EXPECT_EQ(Grouped(-1'234'567), expected);
    }
    // A table that lacks the mark still groups.
    UseOwnTables();
    LocalizationManager::Instance().ChangeLaguage(LanguageSetting::Portuguese);
    EXPECT_EQ(Grouped(12'345), "12,345");
}

TEST_F(LocalizationTest, TheChooserRedrawsOpenLabelsAndHiddenOnesCatchUp) {
    Run("open UIChooseLanguage");
    UseOwnTables();
    // Opening the chooser came before the switch of tables, so the manager is told to read the new
    // ones before the labels are made.
    LocalizationManager::Instance().ReloadLanguageData();
    const Text& open = AddHello();
    const Text& hidden = AddHello();
    hidden.Object().SetActive(false);

    // The third button stores 2. The visible label has to change at once, while the hidden one
    // takes the new text when it is activated below.
    Run("tap language3\nexpect Language 2");
    EXPECT_EQ(open.GetText(), "Olá");
    hidden.Object().SetActive(true);
    EXPECT_EQ(hidden.GetText(), "Olá");
}

}  // namespace
