/*
 * Checks that upper and lower case follow the rules of the language passed in, not one common
 * rule. A table of texts runs through both mappings, then each language value is turned into a
 * locale name that ICU must recognise, and last the languages offered by the shipped table are
 * tried. A language without a locale still gets its text mapped, by neutral rules.
 */
#include "localization/CaseMapping.h"
#include "localization/Texts.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

using Marvolt::Localization::LanguageId;
namespace L = Marvolt::Localization;

namespace {

class CaseMappingTest : public testing_support::EngineFixture {};

TEST_F(CaseMappingTest, EachLanguageFollowsItsOwnRules) {
    struct Case {
        const char* name;
        LanguageId language;
        const char* text;
        const char* upper;
        const char* lower;
    };
    // Both results are made from the original text, not from each other, since capitals can lose
    // information: "Straße" becomes "STRASSE" and could not be turned back. The bad bytes are an
    // ill-formed UTF-8 pair that comes out as one replacement character. That literal is split
    // because "b" is a hex digit and would otherwise join the escape before it.
    const Case cases[] = {
        {"English", LanguageId::English, "Brick Moor", "BRICK MOOR", "brick moor"},
        {"Russian", LanguageId::Russian, "Ёлка и Щит", "ЁЛКА И ЩИТ", "ёлка и щит"},
        {"Ukrainian", LanguageId::Ukrainian, "їжак Ґанок", "ЇЖАК ҐАНОК", "їжак ґанок"},
        {"Turkish dotted and dotless i", LanguageId::Turkish, "istanbul IŞIK", "İSTANBUL IŞIK",
         "istanbul ışık"},
        {"the same letters in English", LanguageId::English, "istanbul IŞIK", "ISTANBUL IŞIK",
         "istanbul işik"},
        {"German sharp s", LanguageId::German, "Straße", "STRASSE", "straße"},
        {"Greek final sigma", LanguageId::Greek, "ΟΔΟΣ", "ΟΔΟΣ", "οδος"},
        {"Greek accents drop in capitals", LanguageId::Greek, "άλφα", "ΑΛΦΑ", "άλφα"},
        {"Lithuanian keeps the dot", LanguageId::Lithuanian, "Ì", "Ì", "i̇̀"},
        {"Dutch", LanguageId::Dutch, "ijs", "IJS", "ijs"},
        {"French", LanguageId::French, "Élan œuvre", "ÉLAN ŒUVRE", "élan œuvre"},
        {"Japanese has no case", LanguageId::Japanese, "レンガ", "レンガ", "レンガ"},
        {"digits and signs", LanguageId::Unknown, "10 × 2 = 20!", "10 × 2 = 20!", "10 × 2 = 20!"},
        {"bad bytes", LanguageId::English,
         "a\xC0\xAF"
         "b",
         "A\uFFFDB", "a\uFFFDb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(L::ToUpper(c.text, c.language), c.upper) << c.name;
        EXPECT_EQ(L::ToLower(c.text, c.language), c.lower) << c.name;
    }
}

TEST_F(CaseMappingTest, EveryLanguageHasALocaleIcuKnows) {
    // Relies on Unknown standing after all real languages, so the loop ends just before it.
    for (int value = 0; value < static_cast<int>(LanguageId::Unknown); ++value) {
        const auto language = static_cast<LanguageId>(value);
        const std::string name = L::LocaleName(language);
        ASSERT_FALSE(name.empty()) << L::ToString(language);
        const icu::Locale locale(name.c_str());
        EXPECT_FALSE(locale.isBogus()) << L::ToString(language) << " " << name;
        // ICU can build a locale from a name it has no data for, and an empty three-letter code is
        // the sign of that.
        EXPECT_STRNE(locale.getISO3Language(), "") << L::ToString(language) << " " << name;
    }
    EXPECT_EQ(L::LocaleName(LanguageId::Unknown), "");
    // A number outside the enumeration is handled like Unknown: an empty locale name.
    EXPECT_EQ(L::LocaleName(static_cast<LanguageId>(99)), "");
    EXPECT_EQ(L::ToUpper("abc", static_cast<LanguageId>(99)), "ABC") << "the neutral rules";
}

TEST_F(CaseMappingTest, TheLanguagesOfTheShippedTableAllMapCase) {
    const auto& languages = L::Texts::GetAvailableLanguages();
    ASSERT_FALSE(languages.empty()) << "the shipped table offers languages";
    // A language added to the shipped table without a locale name fails here.
    for (LanguageId language : languages) {
        EXPECT_FALSE(L::LocaleName(language).empty()) << L::ToString(language);
        EXPECT_EQ(L::ToUpper("ab", language), "AB") << L::ToString(language);
    }
}

} // namespace
