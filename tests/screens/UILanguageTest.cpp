// The language window: it shows the table's languages and those still to come, each card
// named after its language with its flag; a table language moves the tick and switches every
// label at once; any other shows the "coming soon" monolog, raises LanguageUnsupported and
// leaves the language; missing parts are logged and skipped.

#include "screens/UILanguage.h"

#include "MentorPopupsScene.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "foundation/Loading.h"
#include "localization/LanguageId.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "screens/Monolog.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Settings;
using Marvolt::Localization::Texts;

// Each test gets a fresh fixture, so `window` starts null and `unsupported` starts empty. The
// tests act as the player does, clicking a card found by name, then read the result from four
// places: the stored language, the tick's parent, the title label and the recorded event.
class UILanguageTest : public mentor_test::MentorPopupsScene {
protected:
    void SetUp() override {
        MentorPopupsScene::SetUp();
        // Every test starts from English: the title and tick checks compare with it, and the last
        // test needs a current language that has no card.
        Settings::SetLanguage(LanguageId::English);
        MakeWindowFrame();
        // Each raise adds one entry, so comparing the whole vector also catches an event raised
        // twice.
        UILanguage::LanguageUnsupported().Add(
            [this](const std::string& name) { unsupported.push_back(name); });
    }
    // Builds the real window, lets two frames pass so that it can start, then opens it. The last
    // test makes its window by hand and sets `window` itself instead.
    UILanguage* BuildAndOpen() {
        window = UILanguage::Build(nullptr)->GetComponent<UILanguage>();
        Step(2);
        Open();
        return window;
    }
    void Open() {
        WindowManager::Open(WindowID::Languages, nullptr);
        Advance(1);
        // A failed ASSERT in a helper leaves only this helper; the calling test is marked as
        // failed but goes on.
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::Languages));
    }
    // Finds a card by the name of its game object. Empty slots are stepped over, and a missing
    // card records a failure and gives null, which Click accepts, so the test ends with a message
    // and not a crash.
    TouchItem* Card(const std::string& language) {
        for (const auto& button : window->languageButtons)
            if (button && button->gameObject()->name() == language)
                return button.get();
        ADD_FAILURE() << "no card for " << language;
        return nullptr;
    }
    void Click(TouchItem* card) {
        if (card)
            card->OnClick.SafeInvoke();
    }
    // The tick hangs under the card it marks, so its parent's name is the marked language; without
    // a parent the result is an empty string. The pointer itself must be set.
    std::string PointerOn() const {
        engine::Transform* parent = window->languagePointer->parent();
        return parent ? parent->gameObject()->name() : std::string();
    }
    std::string Title() const {
        return window->transform()->Find("Title")->gameObject()->GetComponent<Marvolt::Text>()->TextValue();
    }

    UILanguage* window = nullptr;
    std::vector<std::string> unsupported;
};

TEST_F(UILanguageTest, ItOffersTheTablesLanguagesFirstThenTheOthersEachWithItsFlag) {
    const std::vector<std::string> offered = UILanguage::OfferedLanguages();
    const auto& table = Texts::GetAvailableLanguages();
    // At least one language beyond the table is needed, or the "coming soon" path would have no
    // card.
    ASSERT_GE(offered.size(), table.size() + 1) << "languages still to come are offered too";
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(offered[i], Marvolt::Localization::ToString(table[i])) << "table language " << i;
    BuildAndOpen();
    ASSERT_EQ(window->languageButtons.size(), offered.size());
    for (size_t i = 0; i < offered.size(); ++i) {
        const std::string& name = offered[i];
        EXPECT_EQ(std::count(offered.begin(), offered.end(), name), 1) << name << " is offered once";
        LanguageId parsed;
        // Only the answer matters here: each offered name must parse back to a language, since a
        // card is known by nothing but its name.
        EXPECT_TRUE(Marvolt::Localization::TryParseName(name, parsed)) << name << " names a language";
        EXPECT_EQ(window->languageButtons[i]->gameObject()->name(), name);
        EXPECT_TRUE(engine::Resources::Exists("Sprites/Flags/" + name)) << name << " has its flag";
        EXPECT_EQ(window->languageButtons[i]->Icon()->sprite, "Flags/" + name) << name;
        EXPECT_TRUE(window->languageButtonsDic.count(name)) << name << " is found by its name";
    }
}

TEST_F(UILanguageTest, ALanguageStillToComeShowsTheComingSoonMonologAndKeepsTheLanguage) {
    BuildAndOpen();
    // The collector is set up before loading starts and completes, and both come before the first
    // click; otherwise the reports expected at the end would not be heard.
    Services::AnalyticsCollector::Instance().Initialize();
    // Analytics listens to the game once loading has completed.
    Marvolt::Brickmoor::Loading::Loading::OnStarted();
    Marvolt::Brickmoor::Loading::Loading::OnComplete();
    std::vector<std::string> reports;
    Services::AnalyticsCollector::NewAnalyticsCreated().Add(
        [&reports](const std::string& name, const Services::AnalyticsCollector::Params& params) {
            // Other reports may pass through the same event, so all but this one are dropped.
            if (name != "menu_lang_unsupported")
                return;
            // Every parameter becomes one "key=value" entry, so a report with an extra parameter
            // would also break the final comparison.
            for (const auto& [key, value] : params)
                reports.push_back(key + "=" + Services::ToString(value));
        });
    const std::string englishTitle = Title();
    for (const char* language : {"German", "Portuguese"}) {
        // Cleared for each language, so the check below expects exactly one name. `reports` is
        // kept across both turns and compared once at the end, in click order.
        unsupported.clear();
        Click(Card(language));
        Advance(1);
        EXPECT_EQ(PopupManager::Opened(), PopupID::Monolog) << language;
        auto* monolog = PopupManager::Get<Monolog>(PopupID::Monolog);
        ASSERT_NE(monolog, nullptr) << language;
        EXPECT_EQ(monolog->message->TextValue(), Texts::Monolog_coming_soon()) << language;
        EXPECT_EQ(unsupported, std::vector<std::string>{language})
            << language << ": raised once, with its name";
        EXPECT_EQ(Settings::Language(), LanguageId::English) << language << ": the language stays";
        EXPECT_EQ(PointerOn(), "English") << language << ": the tick stays";
        EXPECT_EQ(Title(), englishTitle) << language;
        // The monolog is closed before the next turn; left open, it would satisfy the next
        // language's popup check by itself.
        PopupManager::CloseLast();
        Advance(1);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"lang_name=German", "lang_name=Portuguese"}))
        << "analytics hears of each";
}

TEST_F(UILanguageTest, ATableLanguageMovesTheTickAndChangesEveryLabelAtOnce) {
    BuildAndOpen();
    ASSERT_EQ(PointerOn(), "English") << "the tick starts on the current language";
    EXPECT_EQ(window->languagePointer->localPosition(), UILanguage::PointerOffset);
    // Read before the click, since the same label is read again after the switch.
    const std::string englishTitle = Title();

    Click(Card("Russian"));
    // No frame has passed: the labels follow the change itself.
    EXPECT_EQ(Settings::Language(), LanguageId::Russian);
    EXPECT_EQ(PointerOn(), "Russian");
    EXPECT_EQ(window->languagePointer->localPosition(), UILanguage::PointerOffset);
    // The expected text is looked up after the switch, so it is already the new language's. The
    // next check rules out a label and a lookup that both stayed English.
    EXPECT_EQ(Title(), Texts::GetTextByKey("languages_label"));
    EXPECT_NE(Title(), englishTitle);
    EXPECT_TRUE(unsupported.empty());
    // Time passes first, so that a monolog wrongly asked for would have opened by now.
    Advance(1);
    EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered) << "no monolog for a table language";

    // The same language again: the tick stays on its card and the language is set again.
    Click(Card("Russian"));
    EXPECT_EQ(PointerOn(), "Russian");
    EXPECT_EQ(Settings::Language(), LanguageId::Russian);
    EXPECT_TRUE(unsupported.empty());
}

TEST_F(UILanguageTest, EveryOpeningPutsTheTickOnTheCurrentLanguage) {
    BuildAndOpen();
    WindowManager::Close(WindowID::Languages);
    Advance(1);
    Settings::SetLanguage(LanguageId::Russian); // changed elsewhere while the window was closed
    // The same window is opened a second time without being built again, so the tick must be
    // placed on opening and not only at the start.
    Open();
    EXPECT_EQ(PointerOn(), "Russian");
}

TEST_F(UILanguageTest, MissingPartsAreLoggedAndSkipped) {
    // A window made by hand: one empty button slot, a Russian card, a card that names no
    // language, and no English card for the current language.
    auto* russian = MakeItem("Russian", {0, 0, 0});
    // This name parses to no language. Its click raises the event with "Unknown", not with the
    // card's own name.
    auto* klingon = MakeItem("Klingon", {2, 0, 0});
    auto* pointer = engine::GameObject::Create("Pointer");
    window = MakeView<UILanguage>("Languages", [&](UILanguage* w) {
        w->languageButtons = {engine::Ref<TouchItem>(), russian, klingon};
        w->languagePointer = pointer->transform();
    });
    // The empty slot is reported while the window starts, before it is opened.
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Language button not found"));
    Open();
    // English is current but has no card, so opening finds no place for the tick and warns.
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Not exist buttons name - English"));
    Click(klingon);
    EXPECT_EQ(unsupported, std::vector<std::string>{"Unknown"}) << "a name that is no language";
    EXPECT_EQ(Settings::Language(), LanguageId::English);

    window->languagePointer = engine::Ref<engine::Transform>();
    EXPECT_FALSE(window->IsPointerValid());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Pointer not found."));
    // Called directly with no pointer set: it must return without touching the missing tick. The
    // click after it shows that the language change does not depend on the tick.
    window->MovePointer(russian->transform());
    Click(russian);
    EXPECT_EQ(Settings::Language(), LanguageId::Russian) << "without a tick the language still changes";
}

} // namespace
