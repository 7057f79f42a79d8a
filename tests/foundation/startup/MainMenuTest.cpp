// The main menu in the started game: the game screen's menu button opens it over the board,
// its switches show the player's stored settings without an event, the mentor switch stores
// its change in the player's settings (kept over a relaunch) before it reports it, and the
// reset of all saved data raises its event, asks the next start for the wipe and quits, so
// that the next start is a first start with an empty data folder; declined, it changes no file.

#include "StartupFixture.h"

#include "chests/RouletteButtonLightsController.h"
#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "foundation/startup/SplashScreen.h"
#include "localization/Texts.h"
#include "screens/UIGameplay.h"
#include "screens/UIMain.h"
#include "screens/UISideGameplay.h"
#include "services/AnalyticsCollector.h"
#include "services/GameService.h"
#include "settings/Settings.h"
#include "tutorials/TutorialWindow.h"
#include "ui/DialogBase.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/Toggle.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Marvolt::Brickmoor::Settings;
using Marvolt::Brickmoor::SplashScreen;
using Marvolt::Brickmoor::UI::UIMain;
using startup_testing::Journal;

// The local account, telling the journal what the preference and the quit stand at when the
// menu resets its achievements.
class JournalService : public Services::Service {
public:
    explicit JournalService(std::function<void(const std::string&)> note) : note_(std::move(note)) {}
    bool IsConnected() const override { return true; }
    void Login() override { OnLoginSuccess(); }
    void ShowAchievementsUI() override {}
    void ResetAchievements() override { note_("ResetAchievements " + State()); }
    // Static, so that the ClearDataSuccess hook can note the same state. A preference never
    // written reads as 0: the text is "reset=0" before the menu stores its request, "reset=1"
    // after it, and "reset=1 quitting" once the quit is asked too.
    static std::string State() {
        return "reset=" + std::to_string(engine::PlayerPrefs::GetInt(SplashScreen::ResetKey, 0)) +
               (engine::Platform::quitRequested() ? " quitting" : "");
    }

private:
    std::function<void(const std::string&)> note_;
};

// Each test calls StartAndPlay and then clears the journal or the logs before the step it checks,
// so that its comparisons cover that step alone. The helpers invoke a button's OnClick directly,
// so no pointer position matters.
class MainMenuTest : public startup_testing::StartupFixture {
protected:
    // A later start to a playable board, with a move saved.
    void StartAndPlay() {
        ASSERT_TRUE(LaterStartToBoard());
        ASSERT_TRUE(PlayOneMove());
        Services::GameService::Replace(
            std::make_unique<JournalService>([this](const std::string& s) { Note(s); }));
        // Holds the events' addresses, as Hook has to work on the menu's own events; the braced
        // list needs one type for all its pairs, so only events of the same type fit in.
        for (auto [name, event] : {std::pair{"SoundToggled", &UIMain::SoundToggled()},
                                   std::pair{"MusicToggled", &UIMain::MusicToggled()},
                                   std::pair{"MentorToggled", &UIMain::MentorToggled()}})
            unhook.push_back(Hook(*event, [this, name = std::string(name)](bool off) {
                // Reads the setting while the event runs, which lets a test tell storing before
                // the event from storing after it. The bool says off: a switch turned off gives
                // "SoundToggled(true)".
                Note(name + (off ? "(true)" : "(false)") + " mentor shown " +
                     (Settings::Instance().IsShowMentorAll() ? "true" : "false"));
            }));
        unhook.push_back(Hook(UIMain::ClearDataSuccess(),
                              [this] { Note("ClearDataSuccess " + JournalService::State()); }));
    }
    // The player taps the game screen's menu button; the menu has opened.
    UIMain* OpenMenu() {
        UIGameplay* game = UIGameplay::Instance();
        if (!game || !game->MenuButton)
            return nullptr;
        game->MenuButton->OnClick.SafeInvoke();
        // The result is dropped, since the state is asked again after five further steps: a menu
        // that opened and closed again within them counts as not opened.
        RunUntil([] { return MenuManager::IsOpen(MenuID::Main); }, 2);
        Step(5);
        return MenuManager::IsOpen(MenuID::Main) ? UIMain::Instance() : nullptr;
    }
    // The reset's dialog, open.
    Marvolt::UI::DialogBase* OpenResetDialog(UIMain* menu) {
        // Uses the menu unchecked, so callers assert it first; they also check the dialog and its
        // button for null, as a wait that ran out is not reported here.
        menu->ClearDataButton->OnClick.SafeInvoke();
        RunUntil([] { return PopupManager::Opened() == PopupID::Dialog; }, 2);
        Step(40);
        return PopupManager::Get<Marvolt::UI::DialogBase>(PopupID::Dialog);
    }
    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        // The keys are paths relative to the folder, so two results are equal only if the same
        // files hold the same bytes: a new, missing or changed file makes them differ. An empty
        // file has an entry with an empty string.
        for (const auto& e : fs::recursive_directory_iterator(dataDir->path()))
            if (e.is_regular_file()) {
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                files[fs::relative(e.path(), dataDir->path()).string()] = bytes.str();
            }
        return files;
    }
    // Sorted, as the map hands out its keys in order; a test can thus compare with a list written
    // in that order, "analytics.log" before "prefs.json".
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : Files())
            names.push_back(name);
        return names;
    }
};

TEST_F(MainMenuTest, TheMenuButtonOpensTheMenuWithTheStoredSwitchesAndNoEvent) {
    StartAndPlay();
    // Stored past the switch itself, so the sound switch has to take it from the setting. Mute is
    // the reverse of the switch: true must show as a currentState of false.
    Settings::SetMuteSound(true); // muted elsewhere (the settings window)
    Settings::Instance().SetIsShowMentorAll(true);
    // Drops the notes of the start and the move. The comparison below takes in the whole journal,
    // so a single extra switch event would fail it.
    journal.clear();
    UIMain* menu = OpenMenu();
    ASSERT_TRUE(menu) << "the menu button opens the main menu";
    EXPECT_FALSE(menu->SoundToggle->currentState) << "the sound switch shows the stored mute";
    EXPECT_TRUE(menu->MusicToggle->currentState);
    EXPECT_FALSE(menu->MentorToggle->currentState) << "the mentor switch shows the hidden mentor";
    EXPECT_EQ(journal, Journal{"analytics menu_shown"})
        << "opening raises no switch event, only analytics hears the menu shown";
    EXPECT_FALSE(Board::CanTap) << "the board takes no taps under the menu";
    menu->ButtonBack->OnClick.SafeInvoke();
    // Both conditions must hold at the same moment: a board that takes taps while the menu still
    // counts as open is not enough.
    EXPECT_TRUE(RunUntil([] { return Board::CanTap && !MenuManager::IsOpen(MenuID::Main); }, 2))
        << "back leads to the game, whose board takes taps again";
}

TEST_F(MainMenuTest, TheHeroesAndTutorialButtonsOpenTheirWindowsAndTheGameGoesOn) {
    StartAndPlay();
    UIMain* menu = OpenMenu();
    ASSERT_TRUE(menu);
    logs->Clear();
    for (TouchItem* button : {menu->CharactersButton.get(), menu->TutorialButton.get()}) {
        button->OnClick.SafeInvoke();
        Step(10);
        EXPECT_TRUE(MenuManager::IsOpen(MenuID::Main)) << button->gameObject()->name();
    }
    EXPECT_EQ(logs->Count(engine::LogLevel::Info, "Unregistered window"), 0) << "both windows stand";
    ASSERT_TRUE(RunUntil([] { return WindowManager::IsOpen(WindowID::Tutorial); }, 2));
    auto* rules = WindowManager::Get<Marvolt::Brickmoor::Tutorials::TutorialWindow>(WindowID::Tutorial);
    ASSERT_TRUE(rules);
    EXPECT_TRUE(rules->IsInHelpState());
    EXPECT_EQ(rules->_tutorialPageList.size(), 3u) << "the help's three pages";
    WindowManager::Close(WindowID::Tutorial);
    Step(60);
    // The text after << is evaluated only when the check fails, that is when the list has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty())
        << logs->Texts(engine::LogLevel::Warning).front();
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Error).empty()) << logs->Texts(engine::LogLevel::Error).front();
    while (!WindowManager::IsStackEmpty()) {
        WindowManager::CloseLast();
        Step(60);
    }
    menu->ButtonBack->OnClick.SafeInvoke();
    EXPECT_TRUE(RunUntil([] { return Board::CanTap; }, 2)) << "the board plays on";
    EXPECT_TRUE(PlayOneMove());
}

TEST_F(MainMenuTest, TheRouletteButtonOpensTheWheelAndBothRingsShowTheThreeFreeSpins) {
    StartAndPlay();
    auto* hud = UISideGameplay::Instance();
    ASSERT_TRUE(hud && hud->RouletteButton);
    auto* hudRing =
        hud->RouletteButton->gameObject()->GetComponentInChildren<RouletteButtonLightsController>();
    ASSERT_TRUE(hudRing);
    // Both buttons have to give the same count for the three free spins: six lit lights here, and
    // six on the menu's ring below.
    EXPECT_EQ(hudRing->LitCount(), 6) << "the game screen's button: 3 free spins";
    UIMain* menu = OpenMenu();
    ASSERT_TRUE(menu);
    auto* menuRing =
        menu->ButtonRoulete->gameObject()->GetComponentInChildren<RouletteButtonLightsController>();
    ASSERT_TRUE(menuRing);
    EXPECT_EQ(menuRing->LitCount(), 6) << "the main menu's button";
    logs->Clear();
    menu->ButtonRoulete->OnClick.SafeInvoke();
    EXPECT_TRUE(RunUntil([] { return WindowManager::Opened() == WindowID::RouletteWindow; }, 3));
    // The first opening with every free spin there teaches the wheel.
    EXPECT_TRUE(RunUntil(
        [] {
            // The head may be another popup or carry no monolog; the checks run left to right, so
            // Message is read only once the id, the param and the monolog are there.
            const PopupContainer head = PopupManager::Head();
            return head.id() == PopupID::Monolog && head.param() && head.param()->Monolog() &&
                   head.param()->Monolog()->Message == Marvolt::Localization::Texts::Roulette_tutorial_1();
        },
        3));
    EXPECT_EQ(logs->Count(engine::LogLevel::Info, "Unregistered window"), 0);
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty())
        << logs->Texts(engine::LogLevel::Warning).front();
}

TEST_F(MainMenuTest, TheBuildingsButtonOpensTheBuildingsWindowOverTheMenu) {
    StartAndPlay();
    UIMain* menu = OpenMenu();
    ASSERT_TRUE(menu);
    logs->Clear();
    menu->_buildingsButton->OnClick.SafeInvoke();
    Step(60);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::Buildings));
    const auto& sent = Services::AnalyticsCollector::Instance().Sent();
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(),
                            [](const auto& r) { return r.name == "buildings_popup_shown"; }));
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty())
        << logs->Texts(engine::LogLevel::Warning).front();
    WindowManager::Close(WindowID::Buildings);
    Step(60);
    EXPECT_TRUE(MenuManager::IsOpen(MenuID::Main)) << "the menu stays under the window";
}

TEST_F(MainMenuTest, TurningTheMentorSwitchOffStoresFalseThenRaisesMentorToggledTrue) {
    StartAndPlay();
    UIMain* menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->MentorToggle->currentState);
    journal.clear();
    menu->MentorToggle->Switch();
    // The switch reports only after SwitchOffDelay; the extra 0.1 s carries the clock past that
    // point, without which the journal could still lack the event.
    Advance(Toggle::SwitchOffDelay + 0.1f);
    EXPECT_EQ(journal, (Journal{"analytics menu_tips_pressed", "MentorToggled(true) mentor shown false"}))
        << "stored before the event, as the switch shows";
    journal.clear();
    // The hook notes the mentor setting for each switch, so the sound's line reads "mentor shown
    // false" because of the step before, not because of the sound.
    menu->SoundToggle->Switch();
    Advance(Toggle::SwitchOffDelay + 0.1f);
    EXPECT_TRUE(engine::Audio::EffectsMuted()) << "the sound switch mutes what the player hears";
    EXPECT_EQ(journal, (Journal{"analytics menu_sound_pressed", "SoundToggled(true) mentor shown false"}));

    Launch(true);
    ASSERT_TRUE(RunToPlayableBoard());
    EXPECT_FALSE(Settings::Instance().IsShowMentorAll()) << "kept over a relaunch";
    EXPECT_TRUE(Settings::MuteSound());
    // A new start has a menu of its own, so the pointer from before the relaunch must not be used
    // any more.
    menu = OpenMenu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->MentorToggle->currentState);
    EXPECT_FALSE(menu->SoundToggle->currentState);
}

TEST_F(MainMenuTest, AConfirmedResetQuitsAndTheNextStartIsAFirstStartWithAnEmptyDataFolder) {
    StartAndPlay();
    UIMain* menu = OpenMenu();
    ASSERT_TRUE(menu);
    // Lets the pending saves reach the disk first, so that the count of files below does not
    // depend on timing.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    ASSERT_GT(Names().size(), 4u) << testing::PrintToString(Names());
    Marvolt::UI::DialogBase* dialog = OpenResetDialog(menu);
    ASSERT_TRUE(dialog && dialog->positiveButton) << "the reset asks first";
    journal.clear();
    dialog->positiveButton->OnClick.SafeInvoke();
    RunUntil([] { return engine::Platform::quitRequested(); }, 2);
    // Neither note ends in " quitting", so this comparison also proves that the quit is asked only
    // after the event, the stored preference and the reset of the achievements.
    EXPECT_EQ(journal, (Journal{"analytics settings_trash_success", "ClearDataSuccess reset=0",
                                "ResetAchievements reset=1"}))
        << "the event first, then the stored preference, then the achievements";
    EXPECT_TRUE(engine::Platform::quitRequested()) << "the game quits";
    EXPECT_GT(Names().size(), 4u) << "nothing is deleted while the game runs";

    // The wipe belongs to this start: the preference stood at 1 when the game quit, and the files
    // were still there.
    Launch(true);
    ASSERT_TRUE(RunUntil(&ComicsOpen, 5)) << "the next start is a first start";
    EXPECT_EQ(Names(), (std::vector<std::string>{"analytics.log", "prefs.json"}))
        << "the data folder was wiped (the analytics log is this start's)";
    // The fallback is -1 and not 0, so a missing key fails the check: the start has to leave the
    // key in the preferences with the value 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashScreen::ResetKey, -1), 0);
}

TEST_F(MainMenuTest, ADeclinedResetLeavesEveryFileUntouched) {
    StartAndPlay();
    UIMain* menu = OpenMenu();
    ASSERT_TRUE(menu);
    // Without this wait a save of the move that reaches the disk later would look like a change
    // made by declining. The snapshot comes before the dialog, so opening that must write nothing
    // either.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    const auto before = Files();
    Marvolt::UI::DialogBase* dialog = OpenResetDialog(menu);
    ASSERT_TRUE(dialog && dialog->negativeButton);
    journal.clear();
    dialog->negativeButton->OnClick.SafeInvoke();
    Step(60);
    // The counterpart of the first wait: a write started by the decline has to be on the disk
    // before the files are compared.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    EXPECT_TRUE(journal.empty()) << testing::PrintToString(journal);
    EXPECT_FALSE(engine::Platform::quitRequested());
    EXPECT_EQ(Files(), before) << "every saved file, the preferences too, as it was";
    EXPECT_TRUE(MenuManager::IsOpen(MenuID::Main)) << "the menu stays";

    Launch(true);
    ASSERT_TRUE(RunToPlayableBoard()) << "a later start: the saves are kept";
    EXPECT_FALSE(ComicsOpen());
}

} // namespace
