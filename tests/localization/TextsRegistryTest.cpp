// Checks the game's own localization table whole: its keys against Keys and the accessors
// of Texts, its English and Russian texts, and the placeholders of every format accessor.

#include "engine/Resources.h"
#include "localization/Keys.h"
#include "localization/LocalizationFixture.h"
#include "localization/Settings.h"
#include "localization/Texts.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

using namespace Marvolt::Localization;
using engine::LogLevel;

namespace {

// Launches with the shipped table and keeps an index of the accessors by key, so that tests can go
// from a table row to its accessor and back.
class TextsRegistryTest : public testing_support::LocalizationFixture {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which launches the engine with whatever table is named
        // at that moment; "basic" is the initial value.
        assets.clear(); // the game's assets
        LocalizationFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null document.
        if (!engine::Resources::Exists(Settings::AssetFilePath))
            FAIL() << "the game's localization table " << Settings::AssetFilePath << " is missing";
        document = Texts::document();
        ASSERT_NE(document, nullptr);
        // The map holds pointers into the accessor list and keeps the first accessor of a key. A
        // second one with the same key is dropped here and shows up later as a difference in
        // sizes.
        for (const auto& accessor : Texts::Accessors())
            accessors.emplace(accessor.key, &accessor);
    }

    // The full set of indexes below count: 2 gives {0, 1} and 0 gives an empty set.
    static std::set<int> Expected(int count) {
        std::set<int> indexes;
        for (int i = 0; i < count; ++i)
            indexes.insert(i);
        return indexes;
    }

    // The text with "{0}" and "{1}" replaced by the markers, as a format accessor fills it.
    static std::string Filled(std::string text) {
        text = std::regex_replace(text, std::regex(R"(\{0\})"), "<<first>>");
        text = std::regex_replace(text, std::regex(R"(\{1\})"), "<<second>>");
        // A doubled brace in the table stands for one literal brace in the finished text.
        text = std::regex_replace(text, std::regex(R"(\{\{)"), "{");
        return std::regex_replace(text, std::regex(R"(\}\})"), "}");
    }

    const LocalizationDocument* document = nullptr;
    std::map<std::string, const Texts::AccessorInfo*> accessors;
    const std::vector<LanguageId> languages{LanguageId::English, LanguageId::Russian};
};

} // namespace

TEST_F(TextsRegistryTest, TheTableLoadsWithoutAComplaint) {
    EXPECT_EQ(Texts::GetAvailableLanguages(), languages);
    // Any captured line fails the test, whatever its level, so even a warning about the table
    // counts.
    for (const auto& line : logs->Lines())
        ADD_FAILURE() << engine::ToString(line.level) << ": " << line.text;
}

// The loops look for missing entries in both directions, and the sizes at the end catch what they
// cannot see, such as an accessor whose key is not in the table.
TEST_F(TextsRegistryTest, EveryKeyOfKeysIsInTheTableAndEveryKeyOfTheTableHasAnAccessor) {
    for (std::string_view key : Keys::All) {
        EXPECT_TRUE(document->ContainsKey(key)) << key;
        EXPECT_EQ(accessors.count(std::string(key)), 1u) << key;
    }
    for (const auto& [key, texts] : document->Dictionary()) {
        auto it = accessors.find(key);
        if (it == accessors.end()) {
            ADD_FAILURE() << key << " has no accessor";
            // Without an accessor there is no name to compare, and reading through the end
            // iterator would be undefined.
            continue;
        }
        std::string name = it->second->name;
        // An accessor is named like its key with the first letter in upper case: currency_coin
        // becomes Currency_coin.
        EXPECT_EQ(name.substr(1), key.substr(1)) << key;
        EXPECT_EQ(name[0], std::toupper(static_cast<unsigned char>(key[0]))) << key;
    }
    EXPECT_EQ(Keys::All.size(), document->Dictionary().size());
    EXPECT_EQ(Texts::Accessors().size(), document->Dictionary().size());
}

TEST_F(TextsRegistryTest, EveryRowHasEnglishAndRussianTexts) {
    for (const auto& [key, texts] : document->Dictionary())
        for (LanguageId language : languages)
            EXPECT_FALSE(document->IsEmptyText(key, language))
                << key << " has no " << ToString(language) << " text";
}

TEST_F(TextsRegistryTest, EveryTextFitsItsAccessorInEveryLanguage) {
    int oneArgument = 0;
    int twoArguments = 0;
    for (const auto& [key, accessor] : accessors) {
        // Each comparison adds 1 when true and 0 when false.
        oneArgument += accessor->argumentCount == 1;
        twoArguments += accessor->argumentCount == 2;
        for (LanguageId language : languages) {
            const std::string& text = (*document)(key, language);
            const std::string where = key + " in " + ToString(language) + ": \"" + text + "\"";
            if (accessor->argumentCount == 0) {
                // An accessor without arguments returns the text as it stands, so a "{0}" in it
                // would reach the player's screen.
                EXPECT_FALSE(std::regex_search(text, std::regex(R"(\{\d+\})")))
                    << where << " has a placeholder that its accessor never fills";
                continue;
            }
            auto placeholders = FormatPlaceholders(text);
            // Malformed braces give no set at all, so the test must stop before the value is read
            // below.
            ASSERT_TRUE(placeholders.has_value()) << where << " has malformed braces";
            // The sets must be equal, so for two arguments a text with only {0} fails just as one
            // with {2} does. Order and repeats are free, which lets a translation turn the words
            // around.
            EXPECT_EQ(*placeholders, Expected(accessor->argumentCount))
                << where << " must use each of its " << accessor->argumentCount << " arguments";
        }
    }
    // Adding or removing a format accessor means changing these totals as well.
    EXPECT_EQ(oneArgument, 77) << "every one-argument accessor has its key in the table";
    EXPECT_EQ(twoArguments, 12) << "every two-argument accessor has its key in the table";
}

TEST_F(TextsRegistryTest, EveryAccessorReadsItsOwnKey) {
    for (LanguageId language : languages) {
        Settings::SetLanguage(language);
        for (const auto& accessor : Texts::Accessors()) {
            const std::string& text = (*document)(accessor.key, language);
            const std::string where = std::string(accessor.name) + " in " + ToString(language);
            switch (accessor.argumentCount) {
            case 0:
                // Compares addresses, not contents: the accessor must return the table's own
                // string. Two keys that share a wording would otherwise hide an accessor that
                // reads the wrong one.
                EXPECT_EQ(&accessor.property(), &text) << where;
                break;
            case 1:
                // The markers are unlikely in real texts, so swapped or lost arguments show in the
                // result.
                EXPECT_EQ(accessor.format1("<<first>>"), Filled(text)) << where;
                break;
            default:
                EXPECT_EQ(accessor.format2("<<first>>", "<<second>>"), Filled(text)) << where;
                break;
            }
        }
    }
    // A text that cannot be filled is logged as an error and returned unformatted, so the log is
    // checked in addition to the results.
    for (const std::string& line : logs->Texts(LogLevel::Error))
        ADD_FAILURE() << line;
}

TEST_F(TextsRegistryTest, EveryHintKeyIsInTheTable) {
    for (std::string_view key : Texts::ingameHints().Array())
        EXPECT_TRUE(document->ContainsKey(key)) << key;
    for (std::string_view key : Texts::loadingHints().Array())
        EXPECT_TRUE(document->ContainsKey(key)) << key;
}

TEST_F(TextsRegistryTest, CurrencyCoinWithTheGamesTexts) {
    for (LanguageId language : languages) {
        Settings::SetLanguage(language);
        std::string text = Texts::Currency_coin(5);
        // Looks only for the amount and for a leftover placeholder, so the wording of the game's
        // text can change freely.
        EXPECT_NE(text.find('5'), std::string::npos) << ToString(language) << ": " << text;
        EXPECT_EQ(text.find("{0}"), std::string::npos) << ToString(language) << ": " << text;
    }
}
