/*
 * Checks text lookups, formatting and the random hint lists against small tables with known
 * contents. Reading a text settles the language if nothing has done so yet, and later reads follow
 * SetLanguage without a relaunch. Lookups and formatting report trouble through the log and still
 * return a string, so the tests check the result and the log together and clear the log before a
 * new case.
 */
#include "localization/Texts.h"
#include "localization/LocalizationFixture.h"
#include "localization/Settings.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace Marvolt::Localization;
using engine::LogLevel;

namespace {

class TextsTest : public testing_support::LocalizationFixture {};

class OneKey : public TextArray {
public:
    // Called here and not left to the base constructor: during that one, a virtual call would not
    // yet reach this class's Array().
    OneKey() { InitIndexes(); }
    std::span<const std::string_view> Array() const override { return array; }

private:
    // Static storage keeps the span returned by Array() valid and has the keys ready before the
    // constructor runs.
    static constexpr std::array<std::string_view, 1> array = {"dialog_yes"};
};

} // namespace

TEST_F(TextsTest, CurrencyCoinFillsTheAmountInTheCurrentLanguage) {
    EXPECT_EQ(Texts::Currency_coin(5), "5 coins");
    Settings::SetLanguage(LanguageId::Russian);
    EXPECT_EQ(Texts::Currency_coin(5), "5 монет");
    EXPECT_EQ(Texts::Currency_coin(1234567), "1234567 монет") << "integers in plain decimal";
    EXPECT_EQ(Texts::Dialog_yes(), "Да");
}

TEST_F(TextsTest, PropertyAccessorsSettleTheLanguageOnTheirFirstRead) {
    UseAssets("basic", "Russian");
    // Nothing has asked Settings for the language before this, so the stored 30 below shows that
    // reading a text is enough to settle it.
    EXPECT_EQ(Texts::Dialog_no(), "Нет");
    EXPECT_EQ(StoredLanguage(), 30);
}

TEST_F(TextsTest, FormatsTheCurrentLanguageOrItsEnglishFallBack) {
    Settings::SetLanguage(LanguageId::Russian);
    struct Case {
        const char* key;
        std::vector<FormatArg> args;
        std::string text;
    };
    // A key without a Russian text is filled from its English one, an argument the text does not
    // use is ignored, and "{{0}}" stays a literal {0}. None of these counts as an error.
    const Case cases[] = {
        {"format_english_only", {3, 7}, "Level 3 of 7"},
        {"format_no_placeholders", {1}, "Без подстановок"},
        {"format_braces", {"x"}, "{0} это x"},
        {"currency_coin", {2.5}, "2.5 монет"},
        {"currency_coin", {true}, "True монет"},
        {"currency_coin", {std::string("много")}, "много монет"},
    };
    for (const Case& c : cases) {
        logs->Clear();
        // The arguments are handed over by position as one or two, so a row with three would lose
        // its last.
        std::string text = c.args.size() == 1 ? Texts::FormatText(c.key, {c.args[0]})
                                              : Texts::FormatText(c.key, {c.args[0], c.args[1]});
        EXPECT_EQ(text, c.text) << c.key;
        EXPECT_TRUE(logs->Lines().empty()) << c.key;
    }
}

TEST_F(TextsTest, ATextThatDoesNotFitItsArgumentsIsLoggedAndComesBackUnformatted) {
    struct Case {
        const char* key;
        std::string english;
        std::string why;
    };
    // One argument is given, so only index 0 exists and "{1} only" is out of reach. The other
    // three texts are malformed whatever the arguments.
    const Case cases[] = {
        {"format_index_beyond", "{1} only", "placeholder {1} is beyond the arguments"},
        {"format_unclosed", "{0 left open", "is not closed"},
        {"format_stray_brace", "closing } alone", "has no opening brace"},
        {"format_not_index", "{name} is no index", "\"{name}\" is not a placeholder"},
    };
    for (const Case& c : cases) {
        logs->Clear();
        EXPECT_EQ(Texts::FormatText(c.key, {42}), c.english) << c.key;
        // Exactly one error per call, naming both the language and the key, so that the faulty
        // table row can be found.
        EXPECT_EQ(logs->Count(LogLevel::Error, std::string("English text of key \"") + c.key + "\""), 1)
            << c.key;
        EXPECT_TRUE(logs->Has(LogLevel::Error, c.why)) << c.key;
    }
}

TEST_F(TextsTest, LookupsReturnTheStoredTexts) {
    Settings::SetLanguage(LanguageId::Russian);
    EXPECT_EQ(Texts::GetTextByKey("spaces_only"), "   ");
    EXPECT_EQ(Texts::GetTextByKey("both_empty"), "");
    // The same address twice: a lookup hands out a reference to a stored string and builds no new
    // one.
    EXPECT_EQ(&Texts::GetTextByKey("dialog_yes"), &Texts::GetTextByKey("dialog_yes"));
    EXPECT_EQ(Texts::GetAvailableLanguages(),
              (std::vector<LanguageId>{LanguageId::English, LanguageId::Russian}));
    EXPECT_EQ(&Texts::GetAvailableLanguages(), &Texts::document()->Languages()) << "the table's own list";
    logs->Clear();
    EXPECT_EQ(Texts::GetTextByKey("no_such_key"), "");
    EXPECT_TRUE(logs->Has(LogLevel::Error, "\"no_such_key\""));
}

TEST_F(TextsTest, LoadingHintsGiveEveryTextOncePerPassInAFreshOrder) {
    auto& hints = Texts::loadingHints();
    ASSERT_EQ(hints.Count(), 14);
    std::vector<std::vector<std::string>> passes;
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<std::string> texts;
        for (int i = 0; i < 14; ++i)
            texts.push_back(hints.RandomNext());
        // Fourteen draws with fourteen different texts mean that no hint repeats before the pass
        // is over.
        EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 14u) << "pass " << pass;
        EXPECT_EQ(std::string(hints.RandomCurrentKey()).substr(0, 8), "loading_") << "pass " << pass;
        passes.push_back(texts);
    }
    // Fails only if all four passes have the same order. Two neighbouring passes may match by
    // chance, so each pair alone proves nothing.
    EXPECT_TRUE(passes[0] != passes[1] || passes[1] != passes[2] || passes[2] != passes[3])
        << "every pass takes a new order";
    // Dropping the 8 characters of "loading_" leaves the number: loading_10 must give "Loading
    // hint 10".
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(hints[i], "Loading hint " + std::string(hints.Array()[static_cast<size_t>(i)]).substr(8))
            << i;

    Settings::SetLanguage(LanguageId::Russian);
    // The length is taken from the string itself because size() counts bytes, and each Cyrillic
    // letter takes two in UTF-8.
    EXPECT_EQ(hints.RandomNext().substr(0, std::string("Подсказка").size()), "Подсказка");
}

TEST_F(TextsTest, HintListsFollowTheirOrderOfKeys) {
    auto& ingame = Texts::ingameHints();
    ASSERT_EQ(ingame.Count(), 17);
    EXPECT_EQ(ingame.Array()[0], "ingame_hint_builds_1");
    EXPECT_EQ(ingame.Array()[16], "ingame_hint_chests_hero");
    // The list keeps its own order and is not sorted by number: loading_10 stands second.
    EXPECT_EQ(Texts::loadingHints().Array()[1], "loading_10");
    std::string_view drawn = ingame.RandomNextKey();
    EXPECT_EQ(ingame.RandomCurrentKey(), drawn) << "the current key is the last drawn";
}

TEST_F(TextsTest, AListOfOneKeyAlwaysGivesThatKey) {
    OneKey list;
    // The current key is valid even before the first draw.
    EXPECT_EQ(list.RandomCurrentKey(), "dialog_yes");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.RandomNextKey(), "dialog_yes") << i;
    EXPECT_EQ(list.RandomNext(), "Yes");
}

TEST_F(TextsTest, WithoutATableTextsAreEmptyAndNothingFails) {
    UseAssets("no_table", "Russian");
    EXPECT_EQ(Texts::Dialog_yes(), "");
    EXPECT_EQ(Texts::Currency_coin(5), "");
    EXPECT_EQ(Texts::loadingHints().RandomNext(), "");
    EXPECT_EQ(Texts::document(), nullptr);
    // One error in total, although several reads have found no table by now.
    EXPECT_EQ(logs->Count(LogLevel::Error, "Text asset is missing"), 1);
    // The system language is Russian, but no table offers it, so the choice ends at English, and
    // the explicit switch below is refused too.
    EXPECT_EQ(Settings::Language(), LanguageId::English);
    EXPECT_TRUE(Texts::GetAvailableLanguages().empty());
    Settings::SetLanguage(LanguageId::Russian);
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "[Localization] Russian is unsupported language"));
}

TEST_F(TextsTest, RebuildLoadsTheTableAgain) {
    const auto* first = Texts::document();
    ASSERT_NE(first, nullptr);
    Texts::Rebuild_DontCall();
    // Only checks that a table is there again. The address proves nothing, since a new table may
    // land where the old one was.
    ASSERT_NE(Texts::document(), nullptr);
    EXPECT_EQ(Texts::GetTextByKey("dialog_yes"), "Yes");
}
