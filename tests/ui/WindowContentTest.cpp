/*
 * Opens windows through WindowManager with a window frame in the scene and checks what the frame
 * does around them: where it holds the window, the blur behind it, the blocking collider, the
 * sounds and the tall layout. SetUp builds one frame and two windows and records every open and
 * close notice in events. A test then asks for a change, checks what holds at once, advances time
 * and checks what the animations leave behind. Taking the played sounds also empties their record,
 * so a check sees the sounds since the last take.
 */
#include "ui/WindowContent.h"

#include "FrameTestScene.h"
#include "engine/Layers.h"
#include "foundation/GameAnswers.h"
#include "foundation/Loading.h"
#include "support/PlayedSounds.h"
#include "ui/LayoutSignals.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <string>
#include <vector>

using engine::LogLevel;
using namespace Marvolt::UI;
using testing_support::TakePlayedSounds;

namespace {

// The types add nothing to their bases, but ScopedScreen ties an id to a type, so each screen
// needs one of its own.
class SettingsWindow : public Window {};
class RateMeWindow : public Window {};
class QuestionPopup : public Popup {};

class WindowContentTest : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        frame = MakeWindowFrame();
        settings = MakeView<SettingsWindow>("SettingsWindow");
        rateMe = MakeView<RateMeWindow>("RateMe");
        // Both listeners write to the same vector, so events keeps the order between opens and
        // closes as well as their names.
        WindowManager::OnOpenWindow().Add(
            [this](WindowID id) { events.push_back("opened " + ToString(id)); });
        WindowManager::OnClose().Add([this](WindowID id) { events.push_back("closed " + ToString(id)); });
        // Drops the sounds of the set-up, so that a test's first check starts from an empty
        // record.
        TakePlayedSounds();
    }
    // Tells by name which camera draws the window: "Popup" lies over the blurred camera, "Default"
    // is drawn by it.
    std::string Layer(Window* window) const {
        return engine::LayerMask::LayerToName(window->gameObject()->layer());
    }

    // As members, the marks are constructed before SetUp runs and last until the fixture is
    // destroyed, so both ids are tied to their types before MakeView builds the windows.
    ScopedScreen<SettingsWindow> settingsMark{WindowRegisterAttribute(WindowID::SettingsWindow)};
    ScopedScreen<RateMeWindow> rateMeMark{WindowRegisterAttribute(WindowID::RateMe)};
    WindowContent* frame = nullptr;
    SettingsWindow* settings = nullptr;
    RateMeWindow* rateMe = nullptr;
    std::vector<std::string> events;
};

TEST_F(WindowContentTest, AWindowOpensInTheFrameOverTheStrongBlurAndLeavesItClean) {
    WindowManager::Open(WindowID::SettingsWindow, nullptr);
    // No time has passed since Open, so the frame must take the window in during the call itself.
    EXPECT_EQ(settings->transform()->parent(), frame->ContentParent.get());
    // The collider is put to use by moving it, not by switching it off: x is 0 while a window is
    // open and 1000 once the window has closed.
    EXPECT_FLOAT_EQ(frame->BlockingCollider->transform()->position().x, 0)
        << "the collider covers the screen";
    EXPECT_EQ(TakePlayedSounds(), "window_open");
    // A tenth of a second is too short for the blur and the show; the further second below is
    // enough for both.
    Advance(0.1f);
    EXPECT_TRUE(events.empty()) << "the blur and the show still run";
    Advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"opened SettingsWindow"});
    EXPECT_EQ(blur->NowLayer, BlurLayer::Menu);
    EXPECT_NEAR(blur->effect()->downScale, 23, 1e-3);
    EXPECT_EQ(Layer(settings), "Popup") << "drawn over the blurred camera";

    WindowManager::Close(WindowID::SettingsWindow);
    EXPECT_EQ(TakePlayedSounds(), "window_close");
    Advance(1);
    EXPECT_EQ(events.back(), "closed SettingsWindow");
    // The closed window has to leave the content parent, not just be deactivated inside it.
    EXPECT_EQ(frame->ContentParent->childCount(), 0);
    EXPECT_EQ(blur->NowLayer, BlurLayer::None);
    EXPECT_FALSE(blur->effect()->enabled());
    EXPECT_FLOAT_EQ(frame->BlockingCollider->transform()->position().x, 1000);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
}

TEST_F(WindowContentTest, ALightPopupOverAWindowBlursTheWindowTooAndGivesItBack) {
    ScopedScreen<QuestionPopup> mark{PopupRegisterAttribute(PopupID::Dialog)};
    MakePopupFrame();
    MakeView<QuestionPopup>("Dialog");
    WindowManager::Open(WindowID::SettingsWindow, nullptr);
    Advance(1);
    // The popup takes the window's place as the sharp layer: the window goes from "Popup" to
    // "Default" while the popup is open and back to "Popup" when it closes.
    PopupManager::Open(PopupID::Dialog, nullptr);
    Advance(1);
    EXPECT_EQ(Layer(settings), "Default") << "drawn by the blurred camera";
    PopupManager::CloseLast();
    Advance(1);
    EXPECT_EQ(Layer(settings), "Popup");
    EXPECT_EQ(blur->NowLayer, BlurLayer::Menu) << "the window keeps its blur";
    EXPECT_TRUE(blur->effect()->enabled());
}

TEST_F(WindowContentTest, ATapOutsideClosesTheWindowUnlessItIsOnTheListWithoutTapClose) {
    struct Case {
        const char* name;
        WindowID id;
        bool closes;
    } cases[] = {{"the settings window closes", WindowID::SettingsWindow, true},
                 {"the rate-me window stays", WindowID::RateMe, false}};
    for (const auto& c : cases) {
        WindowManager::Open(c.id, nullptr);
        Advance(1);
        // Removes the opening sound, so that the check after the tap hears the tap alone.
        TakePlayedSounds();
        Tap({0, 9});
        // A tap that closes plays two sounds, listed in order with a space between; a tap that is
        // ignored must not even click.
        EXPECT_EQ(TakePlayedSounds(), c.closes ? "click_back window_close" : "") << c.name;
        Advance(1);
        EXPECT_EQ(WindowManager::IsStackEmpty(), c.closes) << c.name;
        // For the rate-me window this does the closing that the tap did not; for the settings
        // window the stack is already empty.
        WindowManager::CloseLast();
        Advance(1);
    }
}

struct TallScreen : Marvolt::GameAnswers {
    bool IsSabre() override { return true; }
};

TEST_F(WindowContentTest, TheTallLayoutScalesTheFrameAlsoWhenTheScreenWasFoundTallBefore) {
    using Marvolt::Brickmoor::Loading::Loading;
    EXPECT_FALSE(frame->IsTallLayout());
    // A frame that already exists learns of the tall screen through this signal.
    Loading::SabreAspectRatio().SafeInvoke();
    EXPECT_TRUE(frame->IsTallLayout());
    EXPECT_FLOAT_EQ(frame->WindowContainer->localScale().x, 0.8f);
    // A frame built later gets no further signal, so it has to ask the game answers as it starts;
    // with IsSabre true it must come up tall by itself.
    Marvolt::GameAnswers::Install(std::make_shared<TallScreen>());
    WindowContent* later = MakeWindowFrame();
    EXPECT_TRUE(later->IsTallLayout());
    EXPECT_FLOAT_EQ(later->WindowContainer->localScale().y, 0.8f);
}

TEST_F(WindowContentTest, AWindowOpenedInTheFramesFirstFrameShowsAndClosesAsEver) {
    class Early : public Window {};
    ScopedScreen<Early> mark{WindowRegisterAttribute(WindowID::Credits)};
    // The fixture's frame goes first, and a step passes before the next one is built, so that the
    // window opens in the fresh frame.
    engine::Destroy(frame->gameObject());
    Step();
    // The blur, the frame, a window in it and its open, all before their first frame.
    auto* blurObject = engine::GameObject::Create("FreshBlur", nullptr, false);
    // The object is still inactive here, which leaves time to set the camera before SetActive
    // wakes the blur.
    auto* freshBlur = blurObject->AddComponent<Blur>();
    freshBlur->cameraMenu = menuCamera;
    blurObject->SetActive(true);
    engine::Ref<Blur> scene(freshBlur);
    Blur::SetSceneProvider([scene] { return scene.get(); });
    auto* fresh = ScreenFrames::BuildWindowFrame(nullptr);
    auto* go = engine::GameObject::Create("Credits", nullptr, false);
    go->AddComponent<Early>();
    go->SetActive(true);
    // There is no Step between building these objects and this call. Adding one would give them
    // their first frame and the test would lose its point.
    WindowManager::Open(WindowID::Credits, nullptr);
    Advance(1);
    EXPECT_EQ(fresh->GetComponent<engine::Animator>()->currentState(), "Shown");
    WindowManager::Close(WindowID::Credits);
    Advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened Credits", "closed Credits"}));
    EXPECT_TRUE(WindowManager::IsStackEmpty());
}

TEST_F(WindowContentTest, AFrameWithoutItsAnimatorStillOpensAndClosesItsWindows) {
    engine::Destroy(frame->gameObject());
    Step();
    logs->Clear();
    auto* bare = engine::GameObject::Create("BackgroundWindow", nullptr, false);
    // None of the frame's fields is filled in, so each of the four parts is reported missing,
    // once.
    bare->AddComponent<WindowContent>();
    bare->SetActive(true);
    Step();
    for (const char* warning : {"Window settings is missing", "Animator is missing",
                                "Window container transform is missing", "Blocking collider is missing"})
        EXPECT_EQ(logs->Count(LogLevel::Warning, warning), 1) << warning;
    class Plain : public Window {};
    ScopedScreen<Plain> mark{WindowRegisterAttribute(WindowID::Credits)};
    MakeView<Plain>("Credits");
    WindowManager::Open(WindowID::Credits, nullptr);
    // Opening must still reach its end with no animator to wait for, and within a shorter time
    // than the other tests allow.
    Advance(0.3f);
    EXPECT_EQ(events, std::vector<std::string>{"opened Credits"});
    WindowManager::Close(WindowID::Credits);
    Advance(0.3f);
    EXPECT_EQ(events.back(), "closed Credits");
}

} // namespace
