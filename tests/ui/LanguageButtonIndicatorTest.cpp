/*
 * Checks the language button's flag picture against the current language, its click event, and its
 * subscription to language changes, which has to end with the button. The last test compares the
 * table of languages with the flag files on disk.
 */
#include "ui/LanguageButtonIndicator.h"

#include "TouchTestScene.h"
#include "engine/Resources.h"
#include "localization/Settings.h"
#include "localization/Texts.h"

#include <gtest/gtest.h>

namespace {

using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Settings;

class LanguageButtonIndicatorTest : public touch_test::TouchScene {
protected:
    // Reads the button, so a test has to build it first.
    std::string Flag() const { return button->Button->Icon()->sprite; }

    LanguageButtonIndicator* button = nullptr;
};

TEST_F(LanguageButtonIndicatorTest, TheFlagFollowsEveryLanguageChange) {
    // Set before the button exists, which shows that Build takes up the current language without
    // waiting for a change.
    Settings::SetLanguage(LanguageId::Russian);
    button = LanguageButtonIndicator::Build(nullptr);
    EXPECT_EQ(button->Language(), LanguageId::Russian);
    EXPECT_EQ(Flag(), "Flags/Russian");
    // Starting from Russian, the list alternates, so every pass is a real change of language.
    for (LanguageId language : {LanguageId::English, LanguageId::Russian, LanguageId::English}) {
        Settings::SetLanguage(language);
        EXPECT_EQ(Flag(), LanguageButtonIndicator::FlagOf(language));
        EXPECT_EQ(button->Language(), language);
    }
}

TEST_F(LanguageButtonIndicatorTest, ALanguageWithoutAFlagIsNamedAndTheFlagStays) {
    Settings::SetLanguage(LanguageId::English);
    button = LanguageButtonIndicator::Build(nullptr);
    // This goes to the button directly and leaves the global setting alone. The language is stored
    // even though no picture is found, so the flag and Language() differ afterwards.
    button->SetLanguage(LanguageId::Japanese);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Not found sprite - Japanese"));
    EXPECT_EQ(Flag(), "Flags/English");
    EXPECT_EQ(button->Language(), LanguageId::Japanese);
}

TEST_F(LanguageButtonIndicatorTest, ATapRaisesClickAndAGoneButtonHearsNoMoreChanges) {
    button = LanguageButtonIndicator::Build(nullptr);
    int clicks = 0;
    button->Click.Add([&] { ++clicks; });
    Step();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // Counted while the button is alive, so after its destruction exactly one listener fewer is
    // expected, however many others there are.
    const size_t listeners = Settings::ChangeLanguage().Count();
    engine::Destroy(button->gameObject());
    Step();
    EXPECT_EQ(Settings::ChangeLanguage().Count(), listeners - 1);
    // With the button gone, this change must pass without reaching it.
    Settings::SetLanguage(LanguageId::Russian);
}

TEST_F(LanguageButtonIndicatorTest, EveryLanguageOfTheTableHasItsFlagPicture) {
    const auto& languages = Marvolt::Localization::Texts::GetAvailableLanguages();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(languages.empty());
    for (LanguageId language : languages)
        EXPECT_TRUE(
            engine::Resources::Exists("Sprites/" + LanguageButtonIndicator::FlagOf(language) + ".png"))
            << Marvolt::Localization::ToString(language);
}

} // namespace
