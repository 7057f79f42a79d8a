// The settings window: its switches show the stored settings on every open without an event,
// a switch's change goes to analytics and then to the settings, the language button opens
// the language window, and the cheat button is there on developer devices only.

#include "screens/SettingsWindow.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "foundation/GameSoundManager.h"
#include "services/AnalyticsCollector.h"
#include "settings/Settings.h"
#include "support/EngineFixture.h"
#include "ui/LanguageButtonIndicator.h"
#include "ui/Toggle.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::Settings;

// Setting changes and analytics reports land in one journal in order of arrival, so a test can
// compare the sequence across both sources and not just what each one said.
class SettingsWindowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The value passed is the muted flag, the opposite of what the switch shows: turning the
        // sound on is written as "store sound muted false".
        Settings::ToggleMuteSound().Add([this](bool v) {
            journal.push_back(std::string("store sound muted ") + (v ? "true" : "false"));
        });
        Settings::ToggleMuteMusic().Add([this](bool v) {
            journal.push_back(std::string("store music muted ") + (v ? "true" : "false"));
        });
        Services::AnalyticsCollector::NewAnalyticsCreated().Add(
            [this](const std::string& name, const Services::AnalyticsCollector::Params& params) {
                // The event and its parameters become one line, such as "analytics
                // onboarding_menu_sound action=on", which lets a plain string comparison check
                // name, key and value together.
                std::string line = "analytics " + name;
                for (const auto& [key, value] : params)
                    line += " " + key + "=" + Services::ToString(value);
                journal.push_back(line);
            });
    }
    // The player's settings as stored before the window opens (what storing them says is
    // forgotten).
    void Stored(bool mutedSound, bool mutedMusic) {
        Settings::SetMuteSound(mutedSound);
        Settings::SetMuteMusic(mutedMusic);
        // Clearing comes after both setters, because the listeners from SetUp hear them as well.
        journal.clear();
    }
    SettingsWindow* Build() {
        auto* window = SettingsWindow::Build(nullptr)->GetComponent<SettingsWindow>();
        Step(2);
        return window;
    }
    void OpenWindow() {
        WindowManager::Open(WindowID::SettingsWindow, nullptr);
        Step(60);
        // A failed ASSERT returns from this helper alone; the calling test carries on after it.
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::SettingsWindow));
    }
    void CloseWindow() {
        WindowManager::Close(WindowID::SettingsWindow);
        Step(60);
    }
    // Filled by the listeners of SetUp; a test clears it to start a new stretch of checking.
    std::vector<std::string> journal;
};

// One window is built and then reopened for the five cases, so a switch that read the settings
// just once, when built, would fail from the second case on. The last case repeats the first to
// show that both switches also come back on.
TEST_F(SettingsWindowTest, EveryOpenShowsTheStoredSwitchesWithoutAnEvent) {
    struct Case {
        const char* name;
        bool mutedSound, mutedMusic;
    };
    SettingsWindow* window = Build();
    for (const Case& c : {Case{"nothing muted", false, false}, Case{"sound muted", true, false},
                          Case{"music muted", false, true}, Case{"both muted", true, true},
                          Case{"both back on", false, false}}) {
        Stored(c.mutedSound, c.mutedMusic);
        OpenWindow();
        // The switch means "on" while the setting means "muted", hence the negation: stored true
        // must show as false.
        EXPECT_EQ(window->_soundToggle->currentState, !c.mutedSound) << c.name;
        EXPECT_EQ(window->_musicToggle->currentState, !c.mutedMusic) << c.name;
        EXPECT_EQ(window->_soundToggle->background->sprite,
                  c.mutedSound ? "Settings/track_off" : "Settings/track_on")
            << c.name << ": the track shows the state";
        CloseWindow();
        // Stored emptied the journal just before the opening, so an entry here could come only
        // from opening or closing the window.
        EXPECT_TRUE(journal.empty()) << c.name << ": opening stores nothing and reports nothing";
    }
}

TEST_F(SettingsWindowTest, ASwitchReportsToAnalyticsThenStoresWhatThePlayerSees) {
    SettingsWindow* window = Build();
    Stored(true, false); // muted elsewhere: the switch must not store the opposite on a tap
    OpenWindow();
    // The sound is stored as muted, so the switch stands off and this turns it on: analytics hears
    // action=on first, then muted false is stored. Two steps are enough, as switching on has no
    // delay to wait for.
    window->_soundToggle->Switch();
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"analytics onboarding_menu_sound action=on",
                                                 "store sound muted false"}));
    journal.clear();
    window->_musicToggle->Switch();
    // The music is not muted, so this switch goes from on to off, which is reported late. The
    // first check falls 0.1 s before the delay ends, and the next 0.2 s bring the clock to 0.1 s
    // past it.
    Advance(Toggle::SwitchOffDelay - 0.1f);
    EXPECT_TRUE(journal.empty()) << "switching off reports after its delay";
    Advance(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"analytics onboarding_menu_music action=off",
                                                 "store music muted true"}));
    // Read back from the settings themselves, since the journal shows just what was announced.
    EXPECT_FALSE(Settings::MuteSound());
    EXPECT_TRUE(Settings::MuteMusic());
}

TEST_F(SettingsWindowTest, TheLanguageButtonOpensTheLanguageWindow) {
    SettingsWindow* window = Build();
    OpenWindow();
    // The handler is called directly, so this checks what the button is wired to and not how a
    // touch reaches it.
    window->_languageButton->OnClick();
    Step(2);
    // No language window is in this scene: the manager says it was asked for that one.
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Unregistered window Languages"));
}

TEST_F(SettingsWindowTest, TheCheatButtonIsThereOnDeveloperDevicesOnly) {
    for (bool developer : {false, true}) {
        // Both passes restart and build their own window, with the player's pass first, so cheats
        // are not yet enabled when it runs.
        Restart();
        // Cheats are enabled before the window is built and opened, so the button's state is right
        // whichever of the two steps reads it.
        if (developer)
            Marvolt::Brickmoor::App::Application::Instance()->EnableCheats();
        SettingsWindow* window = Build();
        OpenWindow();
        EXPECT_EQ(window->_cheatsButton->gameObject()->activeSelf(), developer)
            << (developer ? "developer" : "player");
    }
}

} // namespace
