/*
 * Exercises what InstallGameHooks connects: the activation report on a resume, the fade shortcut,
 * the layout answers, the back action and the stored mute. The hooks are installed after the
 * fixture's own set-up; each test then drives the engine with pauses, keys or frames and reads the
 * effect on the game's side. The resume tests share one list, written by the fake SDK and by the
 * application's handlers, so comparing it checks the order across both. Restart drops the hooks,
 * so a test that needs them afterwards installs them again.
 */
#include "foundation/startup/GameHooks.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Rendering.h"
#include "foundation/Application.h"
#include "foundation/FadeScreen.h"
#include "foundation/GameAnswers.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Storage.h"
#include "screens/HintTemplates.h"
#include "screens/SettingsWindow.h"
#include "services/Facebook.h"
#include "settings/Settings.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/LayoutSignals.h"
#include "ui/PopupManager.h"
#include "ui/Toggle.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Marvolt::Brickmoor::App::Application;
using Marvolt::Brickmoor::Startup::InstallGameHooks;
using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

// Init runs its completion before it returns, so whatever the caller does on completion is
// recorded within the same resume. Log-in and requests do nothing, and their callbacks never run.
class RecordingSdk : public Facebook::Sdk {
public:
    explicit RecordingSdk(std::vector<std::string>& calls) : calls_(calls) {}
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> complete) override {
        // Set before the completion runs, so a completion that asks IsInitialized already gets
        // true. It stays set, which is why only the first reported resume lists "social init".
        initialized = true;
        calls_.push_back("social init");
        if (complete)
            complete();
    }
    void ActivateApp() override { calls_.push_back("social activate"); }
    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()>) override {}
    bool IsLoggedIn() const override { return false; }
    std::optional<std::string> UserId() const override { return std::nullopt; }
    void GraphRequest(const std::string&, HttpMethod, std::function<void(const GraphResult&)>) override {}
    void AppRequest(const std::string&, std::function<void(const AppRequestResult&)>) override {}
    void LogOut() override {}
    std::optional<std::string> PictureAddress(const std::string&, int, int) const override {
        return std::nullopt;
    }
    bool initialized = false;

private:
    std::vector<std::string>& calls_;
};

class GameHooksTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InstallGameHooks();
    }
    // The application object with its pause, resume and quit written to calls.
    Application* RecordedApplication() {
        Marvolt::MainThreadHelper::Instance()->Init();
        Facebook::SetSdk(sdk);
        Application* app = Application::Instance();
        // Written to the same list as the SDK's calls: "resumed" standing after "social activate"
        // shows that the SDK was told first.
        app->Paused.Add([this](bool paused) { calls.push_back(paused ? "paused" : "resumed"); });
        app->Quit.Add([this] { calls.push_back("quit"); });
        Step();
        return app;
    }
    std::vector<std::string> calls;
    // Declared after the list, because the SDK binds a reference to it while the fixture is being
    // constructed.
    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>(calls);
};

// The platform stays as the fixture leaves it, which counts as a phone here. The second pause and
// resume adds no "social init", as the SDK is initialised by then.
TEST_F(GameHooksTest, OnThePhonesEveryResumeReportsTheActivationBeforeTheGameHearsIt) {
    ASSERT_NE(RecordedApplication(), nullptr);
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    engine::Engine::Stop();
    EXPECT_EQ(calls, (std::vector<std::string>{"paused", "social init", "social activate", "resumed",
                                               "paused", "social activate", "resumed", "quit"}));
    // The test stopped the engine itself to record "quit", so it starts one again before the
    // fixture's teardown.
    ASSERT_TRUE(engine::Engine::Start(Config()));
}

TEST_F(GameHooksTest, OffThePhonePlayersTheActivationIsNotReported) {
    ASSERT_NE(RecordedApplication(), nullptr);
    // Switched after the hooks are installed and the application exists, so the missing report
    // shows that the platform is looked at on the resume and not once at start-up.
    engine::Platform::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"paused", "resumed"}));

    Facebook::SetSdk(nullptr); // no social service on the device: nothing to report to
    // Back on a phone, so only the absent SDK can account for the missing report.
    engine::Platform::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    calls.clear();
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"paused", "resumed"}));
}

// The swipe tutorial's flag as the previous run saved it decides.
TEST_F(GameHooksTest, AFadeWithAnActionFadesOnlyBeforeTheSwipeTutorialIsDone) {
    struct Case {
        const char* name;
        bool swipeCompleted;
        bool fades;
    };
    const Case cases[] = {
        {"first start: fades, then the action", false, true},
        {"swipe tutorial done: the action at once, nothing fades", true, false},
    };
    for (const auto& c : cases) {
        // Clears what the previous case left. The flag is then set in this run, and the second
        // Restart turns it into a value saved by an earlier launch; that Restart also drops the
        // hooks, hence the installation after it.
        Restart();
        Tutorial::SetSwipeCompleted(c.swipeCompleted);
        Restart(); // the next launch
        InstallGameHooks();
        auto* go = engine::GameObject::Create("FadeScreenFX", nullptr, false);
        go->AddComponent<engine::SpriteRenderer>()->sprite = "fade";
        auto* fade = go->AddComponent<FadeScreen>();
        go->SetActive(true);
        // Hides the fixture's list of the same name; here it counts runs of the fade's action.
        int calls = 0;
        engine::Tween tween = fade->In(1, 0.2f, engine::Color::White(), [&] { ++calls; });
        EXPECT_EQ(tween.IsActive(), c.fades) << c.name;
        EXPECT_EQ(calls, c.fades ? 0 : 1) << c.name;
        // Goes past the 0.2 s fade. Before the swipe tutorial is done the count goes from 0 to 1
        // here; afterwards it was 1 at once and must stay 1.
        Advance(0.3f);
        EXPECT_EQ(calls, 1) << c.name << ": once in all";
    }
}

TEST_F(GameHooksTest, TheFramesReadTheTallScreenAnswerTheTutorialManagerKeeps) {
    using Marvolt::UI::LayoutSignals;
    EXPECT_FALSE(LayoutSignals::Tall());
    Tutorial::Instance().IsSabre = true;
    EXPECT_TRUE(LayoutSignals::Tall());
}

TEST_F(GameHooksTest, TheFramesKnowWhetherTheHintStripHasShown) {
    using Marvolt::UI::LayoutSignals;
    Marvolt::MainThreadHelper::Instance()->Init();
    EXPECT_FALSE(LayoutSignals::BannerWasShown()) << "no strip";
    HintTemplates::Banner();
    Step();
    Board::Instance()->OnGameLoaded.SafeInvoke();
    EXPECT_FALSE(LayoutSignals::BannerWasShown())
        << "before the tutorial's gift the strip only announces itself";
    // The game-loaded event before the gift left the answer false; the new game raised after it
    // turns the answer true.
    Tutorial::SetIsGiftGiven(true);
    Board::GameStart().SafeInvoke(*Board::Instance(), GameStartEventArgs::NewGame());
    EXPECT_TRUE(LayoutSignals::BannerWasShown());
}

TEST_F(GameHooksTest, TheBackActionKnowsTheFirstRunTutorialAndHearsTheBackKey) {
    // Without hooks this answer is true, as the reset test shows, so false already proves that the
    // tutorial is being asked.
    EXPECT_FALSE(Marvolt::GameAnswers::Current().IsTutorialCompleted());
    Tutorial::SetIsCompleted(true);
    EXPECT_TRUE(Marvolt::GameAnswers::Current().IsTutorialCompleted());
    // Gives the back action something to close; an empty queue would prove nothing about the key.
    PopupManager::Open(PopupID::ChestPopup, nullptr);
    ASSERT_FALSE(PopupManager::IsQueueEmpty());
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    Step(2);
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "Escape went back";
}

TEST_F(GameHooksTest, TheSettingsWindowsSwitchesMuteAndShowTheStoredStatesAfterARelaunch) {
    using Marvolt::Brickmoor::Settings;
    Settings::Instance().Preload();
    auto open = [this] {
        auto* window = SettingsWindow::Build(nullptr)->GetComponent<SettingsWindow>();
        Step(2);
        WindowManager::Open(WindowID::SettingsWindow, nullptr);
        Step(60);
        return window;
    };
    SettingsWindow* window = open();
    ASSERT_TRUE(window->_soundToggle->currentState);
    window->_soundToggle->Switch();
    // Switching off is given the switch's own delay plus 0.1 s, while switching on further down is
    // checked after two frames.
    Advance(Toggle::SwitchOffDelay + 0.1f);
    EXPECT_TRUE(Settings::MuteSound());
    EXPECT_TRUE(engine::Audio::EffectsMuted()) << "switched off, the sound is muted at once";
    EXPECT_FALSE(engine::Audio::MusicMuted());

    // The relaunch reads the mute from storage, so pending writes must land before Restart.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    InstallGameHooks();
    Settings::Instance().Preload();
    window = open();
    EXPECT_FALSE(window->_soundToggle->currentState) << "after a relaunch the switch shows the stored mute";
    EXPECT_TRUE(window->_musicToggle->currentState);
    window->_soundToggle->Switch();
    Step(2);
    EXPECT_FALSE(Settings::MuteSound()) << "a tap on the switch shown off turns the sound on";
    EXPECT_FALSE(engine::Audio::EffectsMuted());
}

// Start-up installs its answers once; a second installation (a second start in the same
// process) replaces them, so each event still reaches the game once.
TEST_F(GameHooksTest, AHandlerInstalledAtStartUpIsCalledOncePerEvent) {
    // SetUp made the first installation. Handlers that piled up instead of being replaced would
    // list "social activate" twice in one resume.
    InstallGameHooks(); // the second time
    ASSERT_NE(RecordedApplication(), nullptr);
    for (int resume = 1; resume <= 3; ++resume) {
        calls.clear();
        engine::Engine::SetPaused(true);
        engine::Engine::SetPaused(false);
        const std::vector<std::string> once =
            resume == 1 ? std::vector<std::string>{"paused", "social init", "social activate", "resumed"}
                        : std::vector<std::string>{"paused", "social activate", "resumed"};
        EXPECT_EQ(calls, once) << "resume " << resume;
    }
}

TEST_F(GameHooksTest, AResetRemovesTheHooks) {
    Tutorial::Instance().IsSabre = true;
    Tutorial::SetIsCompleted(false);
    ASSERT_TRUE(Marvolt::GameAnswers::Installed());
    Restart();
    EXPECT_FALSE(Marvolt::GameAnswers::Installed());
    // Both flags are set again after the restart to the opposite of the answers expected below, so
    // those answers can only come from the defaults.
    Tutorial::Instance().IsSabre = true;
    Tutorial::SetIsCompleted(false);
    EXPECT_FALSE(Marvolt::UI::LayoutSignals::Tall()) << "the defaults answer: not tall";
    EXPECT_TRUE(Marvolt::GameAnswers::Current().IsTutorialCompleted());
    EXPECT_FALSE(Marvolt::GameAnswers::Current().SkipFadeWithAction());
}

} // namespace
