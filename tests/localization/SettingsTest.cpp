/*
 * Checks how the settings pick a language, keep it in the player preferences and tell handlers of
 * a change. The language is settled and stored on its first read after a launch, so each test puts
 * its table, system language and preferences in place before that read. UseAssets relaunches with
 * another table but leaves the preferences as they are, which lets one test play several launches
 * in a row. StoredLanguage looks at the raw preference, -1 when there is none, so what is stored
 * is checked apart from what Settings reports.
 */
#include "localization/Settings.h"
#include "engine/PlayerPrefs.h"
#include "localization/LocalizationFixture.h"
#include "localization/Texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Marvolt::Localization;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

class SettingsTest : public testing_support::LocalizationFixture {
protected:
    // Handlers add up within a run, so a second call would record each change twice. Call it once
    // the language is settled and right before the step to watch.
    void Record() {
        raised.clear();
        Settings::ChangeLanguage().Add([this](LanguageId language) { raised.push_back(language); });
    }
    std::vector<LanguageId> raised;
};

} // namespace

TEST_F(SettingsTest, FirstStartChoosesTheSystemLanguageWhenTheTableCarriesIt) {
    struct Case {
        const char* assets;
        const char* systemLanguage;
        LanguageId chosen;
    };
    // A system language found in the table wins. Otherwise the default of the settings asset
    // counts: German gives English with "basic" but Russian with "default_russian". A name that is
    // no language at all takes the same way, and without a settings asset the result is English.
    const Case cases[] = {
        {"basic", "Russian", LanguageId::Russian},          {"basic", "English", LanguageId::English},
        {"basic", "German", LanguageId::English},           {"basic", "Thai", LanguageId::English},
        {"basic", "not a language", LanguageId::English},   {"with_french", "French", LanguageId::French},
        {"default_russian", "German", LanguageId::Russian}, {"no_settings", "German", LanguageId::English},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.assets) + " / " + c.systemLanguage;
        // Preferences outlive the relaunch. Without this, the second row would find the Russian
        // stored by the first and never reach the automatic choice.
        PlayerPrefs::DeleteAll();
        UseAssets(c.assets, c.systemLanguage);
        // This read has to come before the check of the preference, because it is what makes the
        // choice and stores it.
        EXPECT_EQ(Settings::Language(), c.chosen) << name;
        EXPECT_EQ(StoredLanguage(), static_cast<int>(c.chosen)) << name;
    }
}

// The raw numbers are spelled out on purpose: they live in players' preferences. If LanguageId
// were renumbered, a check against the enum alone would still pass while old preferences changed
// their meaning.
TEST_F(SettingsTest, FirstStartStoresThirtyForRussianAndTenForALanguageTheTableLacks) {
    UseAssets("basic", "Russian");
    EXPECT_EQ(Settings::Language(), LanguageId::Russian);
    EXPECT_EQ(StoredLanguage(), 30);

    PlayerPrefs::DeleteAll();
    UseAssets("basic", "Japanese");
    EXPECT_EQ(Settings::Language(), LanguageId::English);
    EXPECT_EQ(StoredLanguage(), 10);
}

TEST_F(SettingsTest, TheStoredChoiceOutlivesARestartAndTheSystemLanguage) {
    UseAssets("basic", "English");
    Settings::SetLanguage(LanguageId::Russian);
    // The system language is English again, so only the stored 30 can lead to Russian here.
    UseAssets("basic", "English");
    EXPECT_EQ(Settings::Language(), LanguageId::Russian);
    EXPECT_EQ(StoredLanguage(), 30);
}

TEST_F(SettingsTest, AStoredLanguageTheTableDroppedIsReplacedByTheAutomaticChoice) {
    UseAssets("with_french", "English");
    Settings::SetLanguage(LanguageId::French);
    // The rest relies on 14 being stored as French, so the test stops here if it is not.
    ASSERT_EQ(StoredLanguage(), 14);

    UseAssets("basic", "Russian"); // the next version of the table has no French
    EXPECT_EQ(Settings::Language(), LanguageId::Russian);
    EXPECT_EQ(StoredLanguage(), 30);
    // 10 is English, yet the answer stays Russian: once settled, the language is not read from the
    // preference again until the next launch.
    PlayerPrefs::SetInt(Settings::LanguagePreferenceKey, 10);
    EXPECT_EQ(Settings::Language(), LanguageId::Russian) << "the language stays settled for the run";

    // 12345 matches no language and "basic" has no German, so both the stored value and the system
    // language are passed over for the table's default, and 10 replaces the bad number.
    PlayerPrefs::SetInt(Settings::LanguagePreferenceKey, 12345);
    UseAssets("basic", "German");
    EXPECT_EQ(Settings::Language(), LanguageId::English) << "a stored number that is no language";
    EXPECT_EQ(StoredLanguage(), 10);
}

TEST_F(SettingsTest, ChoosingALanguageStoresItAndThenRaisesTheChange) {
    // Settles English first, so that the later switch to Russian is a real change and not the
    // first choice.
    EXPECT_EQ(Settings::Language(), LanguageId::English);
    std::vector<std::string> calls;
    // The handler reads the language and the preference back while it runs. Its expected line,
    // "current Russian stored 30", holds only if both are updated before the first handler is
    // called.
    Settings::ChangeLanguage().Add([&](LanguageId language) {
        calls.push_back("first " + ToString(language) + " current " + ToString(Settings::Language()) +
                        " stored " + std::to_string(StoredLanguage()));
    });
    Settings::ChangeLanguage().Add(
        [&](LanguageId language) { calls.push_back("second " + ToString(language)); });
    Settings::SetLanguage(LanguageId::Russian);
    EXPECT_EQ(calls, (std::vector<std::string>{"first Russian current Russian stored 30", "second Russian"}));
    // Texts follow the new language at once, with no relaunch.
    EXPECT_EQ(Texts::GetTextByKey("dialog_yes"), "Да");
}

TEST_F(SettingsTest, ChoosingTheCurrentLanguageAgainWritesThePreferenceAndRaisesNothing) {
    ASSERT_EQ(Settings::Language(), LanguageId::English);
    // With the key gone StoredLanguage gives -1, so the 10 below can only come from SetLanguage
    // writing it again, though the language did not change.
    PlayerPrefs::DeleteKey(Settings::LanguagePreferenceKey);
    Record();
    Settings::SetLanguage(LanguageId::English);
    EXPECT_EQ(StoredLanguage(), 10);
    EXPECT_TRUE(raised.empty());
}

TEST_F(SettingsTest, AnUnsupportedLanguageIsRefusedWithAWarning) {
    ASSERT_EQ(Settings::Language(), LanguageId::English);
    Record();
    // Thai is a known LanguageId, but the table has no such column. The refusal must leave the
    // language, the preference and the handlers untouched.
    Settings::SetLanguage(LanguageId::Thai);
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "[Localization] Thai is unsupported language"));
    EXPECT_EQ(Settings::Language(), LanguageId::English);
    EXPECT_EQ(StoredLanguage(), 10);
    EXPECT_TRUE(raised.empty());

    Settings::SetLanguage(LanguageId::Unknown);
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "[Localization] Unknown is unsupported language"));
    EXPECT_EQ(Settings::Language(), LanguageId::English);
}

// Button names must match the language names exactly, case included. "Thai" is recognised but not
// in the table, so it is refused with language set to Thai and no error. "english" and "Русский"
// are not recognised, which gives Unknown and, through Texts, an error line.
TEST_F(SettingsTest, TheLanguageWindowsRoadFromAButtonName) {
    struct Case {
        const char* button;
        bool accepted;
        LanguageId language;
        bool errorLine;
    };
    const Case cases[] = {
        {"Russian", true, LanguageId::Russian, false}, {"English", true, LanguageId::English, false},
        {"Thai", false, LanguageId::Thai, false},      {"english", false, LanguageId::Unknown, true},
        {"Русский", false, LanguageId::Unknown, true},
    };
    for (const Case& c : cases) {
        logs->Clear();
        // No row expects Afrikaans, so a matching result proves that the out parameter is written
        // even when the name is refused.
        LanguageId language = LanguageId::Afrikaans;
        EXPECT_EQ(Texts::ContainsLanguage(c.button, language), c.accepted) << c.button;
        EXPECT_EQ(language, c.language) << c.button;
        EXPECT_EQ(logs->Has(LogLevel::Error, c.button), c.errorLine) << c.button;

        // Cleared again so that the check for an empty log covers just the two calls on the
        // settings below.
        logs->Clear();
        LanguageId parsed = LanguageId::Afrikaans;
        EXPECT_EQ(Settings::SupportLanguage().Contains(c.button, parsed), c.accepted) << c.button;
        EXPECT_EQ(parsed, c.language) << c.button;
        EXPECT_EQ(Settings::SupportLanguage().Contains(std::string_view(c.button)), c.accepted) << c.button;
        EXPECT_TRUE(logs->Lines().empty()) << c.button << ": the settings' own check logs nothing";
    }
}

TEST_F(SettingsTest, TheSettingsAssetGivesTheDefaultLanguage) {
    EXPECT_EQ(Settings::SupportLanguage().Default(), LanguageId::English);
    EXPECT_EQ(Settings::SupportLanguage().DefaultName(), "English");
    EXPECT_EQ(Settings::SupportLanguage().List(),
              (std::vector<LanguageId>{LanguageId::English, LanguageId::Russian}));
    EXPECT_EQ(Settings::SupportLanguage().All(),
              (std::vector<LanguageId>{LanguageId::English, LanguageId::Russian}));
    EXPECT_TRUE(Settings::IsFoldingLocalizationKeyList());

    // A second table with another default shows that the value is read from the asset, since a
    // fixed English would pass the checks above.
    UseAssets("default_russian");
    EXPECT_EQ(Settings::SupportLanguage().Default(), LanguageId::Russian);
    EXPECT_TRUE(logs->Texts(LogLevel::Error).empty());
}

// Losing the settings asset costs only the default language; the texts themselves are still found.
TEST_F(SettingsTest, AMissingSettingsAssetLogsAnErrorAndUsesEnglish) {
    UseAssets("no_settings", "German");
    EXPECT_EQ(Settings::SupportLanguage().Default(), LanguageId::English);
    EXPECT_TRUE(logs->Has(LogLevel::Error, "settings asset \"Localization/Settings\" is not found"));
    EXPECT_EQ(Settings::Language(), LanguageId::English);
    EXPECT_EQ(Texts::GetTextByKey("dialog_yes"), "Yes");
}

TEST_F(SettingsTest, ARestartForgetsHandlersAndTheSettledLanguage) {
    Settings::SetLanguage(LanguageId::Russian);
    Record();
    UseAssets("basic");
    EXPECT_FALSE(Settings::ChangeLanguage().HasHandlers());
    // Nothing has read the language since the relaunch, so it is still open, and this 10 wins over
    // the 30 stored before it. After a read the same write would have no effect.
    PlayerPrefs::SetInt(Settings::LanguagePreferenceKey, 10);
    EXPECT_EQ(Settings::Language(), LanguageId::English);
}
