// The main menu on its own: opening it sets its switches from the stored settings without an
// event, a switch stores its change and then reports it, every control does its action (a
// window asked for by id, a page opened, an event raised before), the achievements sign in
// first and ignore clicks while the sign-in runs, the cheat button is there on developer
// devices only, a missing control is skipped with its warning, the tall-screen and banner
// layouts come once each, and the tutorial's reduced menu comes and goes.

#include "screens/UIMain.h"

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "foundation/Links.h"
#include "foundation/Loading.h"
#include "screens/FPSMeter.h"
#include "screens/InfoBanner.h"
#include "screens/UISideGameplay.h"
#include "services/AnalyticsCollector.h"
#include "services/GameService.h"
#include "settings/Settings.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"
#include "ui/LanguageButtonIndicator.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/Toggle.h"
#include "ui/TouchItem.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using Marvolt::Brickmoor::UI::UIMain;

// A game-services account whose sign-in answers when the test says.
class PendingService : public Services::Service {
public:
    // The menu reads this to choose between signing in and showing the achievements at once.
    bool IsConnected() const override { return connected; }
    // Only counts the call and answers nothing, so the sign-in stays pending until the test calls
    // Answer.
    void Login() override { ++logins; }
    void ShowAchievementsUI() override { ++shown; }
    void ResetAchievements() override {}
    // Gives the sign-in's result. The connected state changes before the event is raised, so a
    // listener that asks IsConnected during the event already gets the new answer.
    void Answer(bool success) {
        connected = success;
        if (success)
            OnLoginSuccess();
        else
            OnLoginFailed();
    }
    // Open to the tests, which set it to false to sign the player out between attempts.
    bool connected = false;
    int logins = 0, shown = 0;
};

// The game screen under the menu, where the back button leads.
class GameScreen : public Marvolt::UI::Menu {};

// The rules window, keeping what it was opened with.
class RulesWindow : public Marvolt::UI::Window {
public:
    void Open(Marvolt::UI::ViewParamPtr viewParam) override {
        // The parameter is copied before it is moved on to the base class; the other way round,
        // `opened` would be left empty.
        opened = viewParam;
        Window::Open(std::move(viewParam));
    }
    Marvolt::UI::ViewParamPtr opened;
};

// Everything a test observes goes into the info log as one journal: changes in the stored
// settings, the menu's own events and the window manager's messages. One shared list makes their
// order checkable, for example that a setting is stored before the menu reports it.
class UIMainTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The game screen must exist before any menu is opened, because the back button leads to
        // it.
        MakeGameScreen();
        using Marvolt::Brickmoor::Settings;
        Settings::ToggleMuteSound().Add(
            [this](bool v) { Note(std::string("store sound muted ") + (v ? "true" : "false")); });
        Settings::ToggleMuteMusic().Add(
            [this](bool v) { Note(std::string("store music muted ") + (v ? "true" : "false")); });
        // This event carries "shown", while the menu's MentorToggled below carries "off". Hiding
        // the mentor therefore gives "store mentor shown false" and then "MentorToggled(true)".
        Settings::ToggleMentorAll().Add(
            [this](bool shown) { Note(std::string("store mentor shown ") + (shown ? "true" : "false")); });
        // These three report the "off" side of a switch: true when the sound, the music or the
        // mentor has just been turned off.
        const std::pair<const char*, Marvolt::Event<bool>*> switches[] = {
            {"SoundToggled", &UIMain::SoundToggled()},
            {"MusicToggled", &UIMain::MusicToggled()},
            {"MentorToggled", &UIMain::MentorToggled()}};
        for (auto [name, event] : switches)
            event->Add(
                [this, name = std::string(name)](bool off) { Note(name + (off ? "(true)" : "(false)")); });
        const std::pair<const char*, Marvolt::Event<>*> events[] = {
            {"CrossPromoClicked", &UIMain::CrossPromoClicked()},
            {"AchievementsButtonPressed", &UIMain::AchievementsButtonPressed()},
            {"ClearDataSuccess", &UIMain::ClearDataSuccess()},
            {"LanguageButtonPressed", &UIMain::LanguageButtonPressed()},
            {"TutorialButtonClicked", &UIMain::TutorialButtonClicked()},
            {"FacebookButtonPressed", &UIMain::FacebookButtonPressed()},
            {"GameCenterButtonPressed", &UIMain::GameCenterButtonPressed()}};
        for (auto [name, event] : events)
            event->Add([this, name = std::string(name)] { Note(name); });
    }
    // The player's settings as stored before the menu opens (the log of storing them is
    // forgotten).
    void Stored(bool mutedSound, bool mutedMusic, bool mentorShown) {
        using Marvolt::Brickmoor::Settings;
        Settings::SetMuteSound(mutedSound);
        Settings::SetMuteMusic(mutedMusic);
        // The setter takes the opposite of "shown": passing true stores the mentor as hidden.
        // IsShowMentorAll, read in the switch test, is false once the mentor is hidden.
        Settings::Instance().SetIsShowMentorAll(!mentorShown);
        logs->Clear();
    }
    // The journal is the info log: what the menu and the managers say, and the test's notes.
    void Note(const std::string& line) { engine::Log::Info("> " + line); }
    // Picks out the test's own notes, marked with "> ", and the manager's lines about windows that
    // have no registration. Other info lines are left out, so unrelated logging cannot break a
    // comparison.
    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        for (const std::string& line : logs->Texts(LogLevel::Info))
            if (line.rfind("> ", 0) == 0 || line.rfind("Unregistered window", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // The notes alone, without their two-character mark: "> MusicToggled(false)" becomes
    // "MusicToggled(false)".
    std::vector<std::string> Notes() const {
        std::vector<std::string> lines;
        for (const std::string& line : Journal())
            if (line.rfind("> ", 0) == 0)
                lines.push_back(line.substr(2));
        return lines;
    }
    static void MakeGameScreen() { engine::GameObject::Create("GameScreen")->AddComponent<GameScreen>(); }
    // The engine starts again, with a game screen and an empty log.
    void Restart() {
        // A restart leaves no game screen behind, so one is made again. The log is cleared last,
        // so that warnings from the previous round or from the restart are not counted in the next
        // one.
        EngineFixture::Restart();
        MakeGameScreen();
        logs->Clear();
    }
    // Only warnings with "not found" count, the wording the menu uses for a missing control.
    std::vector<std::string> MenuWarnings() const {
        std::vector<std::string> lines;
        for (const std::string& line : logs->Texts(LogLevel::Warning))
            if (line.find("not found") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
    // Builds the menu and applies the edit before the root is made active, so a control removed by
    // the edit is already gone when the menu first looks for it. Two frames then let it start.
    UIMain* Build(const std::function<void(UIMain&)>& edit = nullptr) {
        engine::GameObject* root = UIMain::Build(nullptr);
        auto* menu = root->GetComponent<UIMain>();
        if (edit)
            edit(*menu);
        root->SetActive(true);
        Step(2);
        return menu;
    }
    // Sixty frames give the opening time to finish, so that the menu counts as open and its
    // controls can be clicked. CloseMenu waits as long for the same reason.
    void OpenMenu() {
        MenuManager::Open(MenuID::Main);
        Step(60);
        ASSERT_TRUE(MenuManager::IsOpen(MenuID::Main));
    }
    void CloseMenu() {
        MenuManager::Close(MenuID::Main);
        Step(60);
    }
    // There is no null check here: the caller must pass a control that exists.
    static void Click(TouchItem* item) { item->OnClick.SafeInvoke(); }

    // As a member it is set up before SetUp runs, so the game menu is already registered when its
    // screen is created, and it stays registered until the fixture is destroyed.
    Marvolt::UI::ScopedScreen<GameScreen> gameScreenMark{
        Marvolt::UI::MenuRegisterAttribute(MenuID::Game, true)};
};

TEST_F(UIMainTest, EveryOpenSetsTheSwitchesAsStoredWithoutAnEvent) {
    struct Case {
        const char* name;
        bool mutedSound, mutedMusic, mentorShown;
    };
    // One menu serves all the cases: the switches must be set again on each opening, not only when
    // the menu is built. The last case returns to "all on" to show that nothing stays off from the
    // cases before it.
    UIMain* menu = Build();
    for (const Case& c :
         {Case{"all on", false, false, true}, Case{"sound muted elsewhere", true, false, true},
          Case{"music muted", false, true, true}, Case{"mentor hidden", false, false, false},
          Case{"all off", true, true, false}, Case{"all back on", false, false, true}}) {
        // Changes the settings while the menu is closed and clears the log, so any note found at
        // the end of the turn comes from opening or closing the menu.
        Stored(c.mutedSound, c.mutedMusic, c.mentorShown);
        OpenMenu();
        // A switch shows "on" while the setting says "muted", so sound and music are compared with
        // the negated value. The mentor's setting is already "shown" and is compared as it is.
        EXPECT_EQ(menu->SoundToggle->currentState, !c.mutedSound) << c.name;
        EXPECT_EQ(menu->MusicToggle->currentState, !c.mutedMusic) << c.name;
        EXPECT_EQ(menu->MentorToggle->currentState, c.mentorShown) << c.name;
        EXPECT_EQ(menu->SoundToggle->background->sprite,
                  c.mutedSound ? "Settings/track_off" : "Settings/track_on")
            << c.name << ": the track shows the state";
        CloseMenu();
        EXPECT_TRUE(Notes().empty()) << c.name << ": opening stores nothing and raises nothing: "
                                     << testing::PrintToString(Notes());
    }
}

TEST_F(UIMainTest, ASwitchStoresItsChangeAndThenReportsIt) {
    UIMain* menu = Build();
    Stored(false, true, true); // muted elsewhere: a tap turns it on, never stores the opposite
    OpenMenu();
    // The music starts muted, so this tap turns it on. Turning on is reported within two frames;
    // only turning off waits for SwitchOffDelay.
    menu->MusicToggle->Switch();
    Step(2);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"store music muted false", "MusicToggled(false)"}));
    logs->Clear();
    menu->MentorToggle->Switch();
    // Stops 0.1 seconds short of the delay, when nothing may be stored or raised yet; the next 0.2
    // seconds pass it by 0.1.
    Advance(Toggle::SwitchOffDelay - 0.1f);
    EXPECT_TRUE(Notes().empty()) << "switching off reports after its delay";
    Advance(0.2f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"store mentor shown false", "MentorToggled(true)"}));
    EXPECT_FALSE(Marvolt::Brickmoor::Settings::Instance().IsShowMentorAll());
    logs->Clear();
    menu->SoundToggle->Switch();
    Advance(Toggle::SwitchOffDelay + 0.1f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"store sound muted true", "SoundToggled(true)"}));
}

TEST_F(UIMainTest, EachControlDoesItsAction) {
    struct Case {
        const char* name;
        std::function<void(UIMain&)> click;
        // The exact lines expected, in order. A case with an event lists it before the window, so
        // raising it after the window is asked for would fail.
        std::vector<std::string> journal;
        std::string url; // the page opened, if any
    };
    // No window is registered in this test, so asking for one only logs "Unregistered window" and
    // its id. That is enough to prove which window each control asks for, without building it.
    const std::vector<Case> cases = {
        {"heroes", [](UIMain& m) { Click(m.CharactersButton.get()); }, {"Unregistered window HeroMenu"}, ""},
        {"daily reward",
         [](UIMain& m) { Click(m.ButtonDailyReward.get()); },
         {"Unregistered window DailyRewardWindow"},
         ""},
        {"roulette",
         [](UIMain& m) { Click(m.ButtonRoulete.get()); },
         {"Unregistered window RouletteWindow"},
         ""},
        {"buildings",
         [](UIMain& m) { Click(m._buildingsButton.get()); },
         {"Unregistered window Buildings"},
         ""},
        {"rules",
         [](UIMain& m) { Click(m.TutorialButton.get()); },
         {"> TutorialButtonClicked", "Unregistered window Tutorial"},
         ""},
        {"language",
         [](UIMain& m) { m._languageButton->OnClick(); },
         {"> LanguageButtonPressed", "Unregistered window Languages"},
         ""},
        {"membership",
         [](UIMain& m) { Click(m.ButtonBuySubscribe.get()); },
         {"Unregistered window MembershipPositive"},
         ""},
        {"support",
         [](UIMain& m) { Click(m.ContactButton.get()); },
         {},
         Marvolt::Links::Address(Marvolt::LinkPage::Support)},
        {"cross promotion",
         [](UIMain& m) { Click(m.CrossPromoButton.get()); },
         {"> CrossPromoClicked"},
         Marvolt::Links::Address(Marvolt::LinkPage::CrossPromo)},
    };
    UIMain* menu = Build();
    OpenMenu();
    for (const Case& c : cases) {
        logs->Clear();
        // Forgets the pages opened by earlier cases, so that each case is held to its own page or
        // to none.
        engine::Platform::Reset();
        c.click(*menu);
        Step(2);
        EXPECT_EQ(Journal(), c.journal) << c.name;
        if (c.url.empty())
            EXPECT_TRUE(engine::Platform::openedUrls().empty()) << c.name;
        else
            EXPECT_EQ(engine::Platform::openedUrls(), std::vector<std::string>{c.url}) << c.name;
        EXPECT_TRUE(MenuManager::IsOpen(MenuID::Main)) << c.name << ": the menu stays open";
    }
    const auto& sent = Services::AnalyticsCollector::Instance().Sent();
    // Must hold before the line below, as back() on an empty list is undefined. The membership
    // case is followed by two more, so its report being last also shows that support and cross
    // promotion report nothing.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "sub_view_shown") << "the membership window is reported";

    Click(menu->ButtonBack.get());
    Step(60);
    EXPECT_FALSE(MenuManager::IsOpen(MenuID::Main)) << "back leaves the menu for the game";
    EXPECT_TRUE(MenuManager::IsStackEmpty());
}

TEST_F(UIMainTest, TheRulesOpenInTheirReferenceForm) {
    // With the id registered and a window present, the request reaches a real window that keeps
    // its parameters; in the test above the same click only logs a line.
    Marvolt::UI::ScopedScreen<RulesWindow> mark{Marvolt::UI::WindowRegisterAttribute(WindowID::Tutorial)};
    auto* rules = engine::GameObject::Create("Tutorial")->AddComponent<RulesWindow>();
    UIMain* menu = Build();
    OpenMenu();
    Click(menu->TutorialButton.get());
    Step(2);
    // These are ASSERTs because the lines after them read through the pointer and the key; going
    // on without them could crash.
    ASSERT_TRUE(rules->opened) << "the rules window opens";
    ASSERT_TRUE(rules->opened->ContainsKey("notTutorial"));
    EXPECT_TRUE(rules->opened->Get<bool>("notTutorial")) << "the rules pages, not the tutorial";
    EXPECT_EQ(Notes(), std::vector<std::string>{"TutorialButtonClicked"});
}

TEST_F(UIMainTest, TheAchievementsSignInFirstAndIgnoreClicksWhileItRuns) {
    auto owned = std::make_unique<PendingService>();
    // The plain pointer is taken before ownership moves to GameService. It stays good only while
    // that service is the installed one.
    PendingService* service = owned.get();
    Services::GameService::Replace(std::move(owned));
    UIMain* menu = Build();
    OpenMenu();
    Click(menu->GoogleAchievementsButton.get());
    EXPECT_EQ(service->logins, 1);
    EXPECT_TRUE(menu->ServiceLoginInProgress());
    // The first sign-in is still unanswered, so this click must start no second one and show
    // nothing.
    Click(menu->GoogleAchievementsButton.get());
    EXPECT_EQ(service->logins, 1) << "a second click during the sign-in does nothing";
    EXPECT_EQ(service->shown, 0);
    service->Answer(true);
    EXPECT_EQ(service->shown, 1) << "after the sign-in the achievements show without a second click";
    EXPECT_FALSE(menu->ServiceLoginInProgress());
    // One note after two clicks: the event belongs to showing the achievements, not to the click.
    EXPECT_EQ(Notes(), std::vector<std::string>{"AchievementsButtonPressed"});
    // A second success with no click in between. If the menu still listened, the count would rise
    // to 2.
    service->Answer(true);
    EXPECT_EQ(service->shown, 1) << "the menu no longer listens to the sign-in";
    // The account is connected now, so the click goes straight to the achievements: `shown` rises
    // to 2 while `logins` stays at 1.
    Click(menu->GoogleAchievementsButton.get());
    EXPECT_EQ(service->logins, 1) << "signed in, a click shows the achievements at once";
    EXPECT_EQ(service->shown, 2);

    // A failed sign-in shows nothing and lets the player try again.
    service->connected = false;
    logs->Clear();
    Click(menu->GoogleAchievementsButton.get());
    service->Answer(false);
    EXPECT_FALSE(menu->ServiceLoginInProgress());
    EXPECT_EQ(service->shown, 2);
    // A failed sign-in raises no AchievementsButtonPressed, as nothing was shown.
    EXPECT_TRUE(Notes().empty());
    Click(menu->GoogleAchievementsButton.get());
    // The third login: one that succeeded, one that failed and this new one. Had the failure left
    // the menu waiting, the click would be ignored and the count would stay at 2.
    EXPECT_EQ(service->logins, 3) << "a new attempt after a failure";
}

TEST_F(UIMainTest, TheLocalAccountSignsInAtOnceAndTheAchievementsStillShow) {
    UIMain* menu = Build();
    OpenMenu();
    // The default account answers inside the Login call, so the menu has to listen before it calls
    // Login. Listening afterwards would miss the answer and leave the sign-in marked as running.
    Click(menu->GoogleAchievementsButton.get());
    EXPECT_FALSE(menu->ServiceLoginInProgress()) << "an account that answers within Login is heard";
    EXPECT_TRUE(Services::GameService::Service().IsConnected());
    EXPECT_EQ(Notes(), std::vector<std::string>{"AchievementsButtonPressed"});
}

TEST_F(UIMainTest, TheCheatButtonWorksOnDeveloperDevicesOnly) {
    for (bool developer : {false, true}) {
        // Each turn starts the engine again, so the cheat setting and the frame meter do not carry
        // over. Cheats are enabled before the menu is built, because the button's visibility is
        // checked without a further signal.
        Restart();
        if (developer)
            Marvolt::Brickmoor::App::Application::Instance()->EnableCheats();
        UIMain* menu = Build();
        OpenMenu();
        const char* name = developer ? "developer" : "player";
        EXPECT_EQ(menu->CheatsButton->gameObject()->activeSelf(), developer) << name;
        logs->Clear();
        // Even a button the design left visible does nothing for a player.
        menu->CheatsButton->gameObject()->SetActive(true);
        Click(menu->CheatsButton.get());
        Step(2);
        EXPECT_EQ(logs->Has(LogLevel::Info, "Unregistered window Cheats"), developer) << name;
        EXPECT_EQ(Marvolt::EngineDebug::FPSMeter::Instance()->show, developer)
            << name << ": the frame meter comes with the cheat window";
    }
}

TEST_F(UIMainTest, AMissingControlIsSkippedWithItsWarning) {
    struct Case {
        const char* warning;
        // Clears one control on the built but not yet started menu, see Build.
        std::function<void(UIMain&)> remove;
    };
    const std::vector<Case> cases = {
        {"Button cross promo not found.",
         [](UIMain& m) {
             m.CrossPromoButton = nullptr;
         }},
        {"Sound toggle not found",
         [](UIMain& m) {
             m.SoundToggle = nullptr;
         }},
        {"Music toggle not found",
         [](UIMain& m) {
             m.MusicToggle = nullptr;
         }},
        {"Mentor toggle not found",
         [](UIMain& m) {
             m.MentorToggle = nullptr;
         }},
        {"Button subscription not found",
         [](UIMain& m) {
             m.ButtonBuySubscribe = nullptr;
         }},
        {"Button google achievements not found",
         [](UIMain& m) {
             m.GoogleAchievementsButton = nullptr;
         }},
        {"Button clear data not found",
         [](UIMain& m) {
             m.ClearDataButton = nullptr;
         }},
        {"Button buildings not found",
         [](UIMain& m) {
             m._buildingsButton = nullptr;
         }},
        {"Button tutorial not found",
         [](UIMain& m) {
             m.TutorialButton = nullptr;
         }},
        {"Button contact not found",
         [](UIMain& m) {
             m.ContactButton = nullptr;
         }},
    };
    for (const Case& c : cases) {
        Restart();
        UIMain* menu = Build(c.remove);
        // The whole list is compared: the missing control warns once, and none of the controls
        // that are present may warn.
        EXPECT_EQ(MenuWarnings(), std::vector<std::string>{c.warning}) << c.warning;
        OpenMenu();
        engine::Platform::Reset();
        // Uses the contact button, or cross promotion in the one case where contact is the control
        // removed. Both open exactly one page, so the same count fits every case.
        Click(menu->ContactButton ? menu->ContactButton.get() : menu->CrossPromoButton.get());
        EXPECT_EQ(engine::Platform::openedUrls().size(), 1u) << c.warning << ": the rest of the menu works";
    }
}

TEST_F(UIMainTest, TheTallScreenLayoutComesOnceEvenWhenAnnouncedBeforeTheMenu) {
    // The two turns cover both orders. When announced early, no menu hears the event, so the menu
    // has to read the IsSabre flag as it starts; when announced later, it has to react to the
    // event.
    for (bool early : {true, false}) {
        // The second turn expects an unscaled menu at first, so it relies on the restart to drop
        // the flag set in the first.
        Restart();
        const char* name = early ? "announced before the menu" : "announced after";
        if (early) {
            Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre = true;
            Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
        }
        UIMain* menu = Build();
        if (!early) {
            EXPECT_FLOAT_EQ(menu->transform()->localScale().x, 1.0f) << name;
            Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre = true;
        }
        // In the early turn this announcement is a repeat and must not shrink the menu again: 0.85
        // applied twice would give 0.7225. In the late turn it is the one that applies the layout.
        Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio(); // the second check of a run
        EXPECT_FLOAT_EQ(menu->transform()->localScale().x, 0.85f) << name;
        EXPECT_FLOAT_EQ(menu->transform()->localScale().y, 0.85f) << name;
        EXPECT_FLOAT_EQ(menu->_backgroundSprite->transform()->localScale().x, 1.2f) << name;
        // Puts the scale back by hand, so that a layout applied again would show even if it set a
        // fixed value and did not multiply.
        menu->transform()->SetLocalScale({1, 1, 1});
        Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
        EXPECT_FLOAT_EQ(menu->transform()->localScale().x, 1.0f) << name << ": the layout is applied once";
    }
}

TEST_F(UIMainTest, TheBannerLiftsTheBackButtonOnceUnlessTheScreenIsHigh) {
    struct Case {
        const char* name;
        bool high;
        // How far the back button is expected to rise in total, after both banner events.
        float lift;
    };
    for (const Case& c :
         {Case{"a normal screen", false, UIMain::BannerLift}, Case{"a high screen", true, 0}}) {
        Restart();
        // A static flag, set after the restart and before the menu is built, so that the menu sees
        // the same value throughout.
        UISideGameplay::HighScreen = c.high;
        UIMain* menu = Build();
        const float before = menu->ButtonBack->transform()->localPosition().y;
        InfoBanner::BannerShown().SafeInvoke();
        // Raised twice on purpose: a second lift would leave the button at `before` plus twice
        // BannerLift.
        InfoBanner::BannerShown().SafeInvoke();
        EXPECT_FLOAT_EQ(menu->ButtonBack->transform()->localPosition().y, before + c.lift) << c.name;
    }
    // The flag is shared by the whole program, so it is put back for the tests that follow.
    UISideGameplay::HighScreen = false;
}

TEST_F(UIMainTest, TheTutorialsReducedMenuHidesSixControlsAndMovesTheLanguageButton) {
    UIMain* menu = Build();
    OpenMenu();
    // Kept before anything moves, to check later that the button returns to exactly this place.
    const engine::Vector3 languageAt = menu->_languageButton->transform()->position();
    const std::vector<engine::Component*> hidden = {
        menu->CharactersButton.get(),         menu->MentorToggle.get(),     menu->TutorialButton.get(),
        menu->GoogleAchievementsButton.get(), menu->_buildingsButton.get(), menu->ClearDataButton.get()};
    menu->HideAllForTutorial();
    for (engine::Component* control : hidden)
        EXPECT_FALSE(control->gameObject()->activeSelf()) << control->gameObject()->name();
    EXPECT_TRUE(menu->SoundToggle->gameObject()->activeSelf());
    EXPECT_TRUE(menu->ContactButton->gameObject()->activeSelf());
    // The language button takes the place left free by the hidden mentor switch. World positions
    // are compared, so the two controls need not share a parent.
    EXPECT_EQ(menu->_languageButton->transform()->position(), menu->MentorToggle->transform()->position());
    menu->ShowAllAfterTutorial();
    for (engine::Component* control : hidden)
        EXPECT_TRUE(control->gameObject()->activeSelf()) << control->gameObject()->name();
    EXPECT_EQ(menu->_languageButton->transform()->position(), languageAt);
}

} // namespace
