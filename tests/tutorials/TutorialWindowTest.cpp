// The "How to play" window in its help state: the swipe's threshold, the arrows at the ends,
// the dots' step-by-step jump, the back key before and after the first run, the rewind on
// every close and the swipe a pause cuts.

#include "tutorials/TutorialWindow.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Rendering.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "foundation/Application.h"
#include "support/EngineFixture.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Marvolt::Brickmoor::App::Application;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Brickmoor::Tutorials::TutorialWindow;

namespace {

// Drives one window in three ways: by calling its drag and release steps directly, by injecting
// touches and keys, and by raising the click events of its arrows, dots and close button. gtest
// makes a new fixture for each test, so SetUp builds a new window every time.
class TutorialWindowTest : public testing_support::EngineFixture {
protected:
    // The screen and the camera are sized before the window is built. 1920 pixels over 2 x 9.6
    // units make 100 pixels a unit, so the view is 10.8 units wide; the drags and positions below
    // are in these units.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        Tutorial::SetSwipeCompleted(true);
        TestCamera()->orthographicSize = 9.6f;
        window = TutorialWindow::Build(nullptr)->GetComponent<TutorialWindow>();
        Step(2);
    }
    // Opens the window through the manager and gives it 60 frames to come up. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void OpenIt() {
        WindowManager::Open(WindowID::Tutorial,
                            std::make_shared<Marvolt::UI::ViewParam>("notTutorial", true));
        Step(60);
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::Tutorial));
    }
    // A page's x within the row: 0 is the middle of the window, negative is to the left.
    float X(int page) const { return window->_tutorialPageList[page]->transform()->localPosition().x; }
    std::vector<bool> DotsEnabled() const {
        std::vector<bool> on;
        for (const auto& dot : window->_navigationElementList)
            on.push_back(dot->enabled());
        return on;
    }
    // Holds the key down for one frame, then releases it and runs 30 more for the window to react.
    void PressKey(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        Step();
        engine::Input::InjectKey(key, false);
        Step(30);
    }
    TutorialWindow* window = nullptr;
};

TEST_F(TutorialWindowTest, TheHelpStateShowsAllPagesButTheFirstRunsAndHidesItsPlates) {
    ASSERT_TRUE(window->IsInHelpState());
    EXPECT_EQ(window->_tutorialPageList.size(), 3u);
    EXPECT_EQ(window->_navigationElementList.size(), 3u);
    EXPECT_FALSE(window->gameObject()->transform()->Find("Dot4")->gameObject()->activeSelf());
    EXPECT_FALSE(window->_bottomPlate->gameObject()->activeSelf())
        << "the first run's buttons are out of reach";
    EXPECT_FALSE(window->_topPlate->gameObject()->activeSelf());
    EXPECT_TRUE(window->_iconSprite->enabled());
    EXPECT_FALSE(window->_leftButton->enabled()) << "no left arrow on the first page";
    EXPECT_TRUE(window->_rightButton->enabled());
}

TEST_F(TutorialWindowTest, OnA1080PixelScreenADragAtTheThresholdSnapsBackAndOneBeyondTurnsThePage) {
    EXPECT_FLOAT_EQ(window->_swipeCoff, 72);
    EXPECT_NEAR(window->SwipeThreshold(), 72.0f / 28, 1e-6);
    // Taken from the window itself, so the "exactly at it" cases use the very float the drag is
    // compared with. A literal such as 2.571 could land on either side of 72 / 28.
    const float at = window->SwipeThreshold();
    struct Case {
        const char* name;
        int from;
        float drag;
        int page;
    };
    // A positive drag pulls the row left, towards the next page. From page 0, a drag of about
    // 2.571 stays and 2.581 goes to page 1; on the end pages even a full unit beyond the threshold
    // has nowhere to go.
    for (const Case& c :
         {Case{"exactly at it, to the left", 0, at, 0}, Case{"beyond it, to the left", 0, at + 0.01f, 1},
          Case{"exactly at it, to the right", 1, -at, 1}, Case{"beyond it, to the right", 1, -at - 0.01f, 0},
          Case{"beyond it on the last page", 2, at + 1, 2},
          Case{"beyond it on the first page", 0, -at - 1, 0}}) {
        // The slide to the starting page must be over before the drag, or the position check would
        // measure both movements at once.
        window->Navigate(c.from);
        Advance(1);
        ASSERT_EQ(window->PageID(), c.from) << c.name;
        window->DragStep(c.drag);
        EXPECT_NEAR(X(c.from), -c.drag, 1e-5) << c.name << ": the page follows the finger";
        window->ReleaseStep();
        // With the steps called by hand, the test clears the drag itself so that none of it
        // carries into the next case.
        window->_deltaValue = 0;
        Advance(0.3f);
        EXPECT_EQ(window->PageID(), c.page) << c.name;
        EXPECT_NEAR(X(c.page), window->_centerPosition.x, 1e-4)
            << c.name << ": the page shown stands in the middle";
    }
}

TEST_F(TutorialWindowTest, ASwipeWithTheFingerTurnsThePageOnceTheTutorialIsComplete) {
    Tutorial::SetIsCompleted(true);
    OpenIt();
    // Each touch phase gets a frame of its own, so the window sees a press, a move and a release.
    // From x 3 to -1 is a drag of 4 units, well past the threshold of about 2.571.
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, WorldToScreen({3, 0}));
    Step();
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, WorldToScreen({-1, 0}));
    Step();
    EXPECT_NEAR(X(0), -4, 1e-3) << "the row follows the finger";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, WorldToScreen({-1, 0}));
    Step();
    Advance(0.3f);
    EXPECT_EQ(window->PageID(), 1);
    EXPECT_NEAR(X(1), 0, 1e-4);
    EXPECT_NEAR(window->_navigationItem->localPosition().x,
                window->_navigationElementList[1]->transform()->localPosition().x, 1e-4)
        << "the marker slid to the second dot";
}

TEST_F(TutorialWindowTest, ArrowsAtTheEndsDoNothingAndTheThirdDotStepsThroughTheSecondPage) {
    OpenIt();
    EXPECT_TRUE(window->SwipeHintShown()) << "the open window shows the swipe";
    window->StartSwipeHint(); // from its start: 5 s, the fade in, then the move
    Advance(6);
    auto* finger = Tutorial::Instance().Finger.get();
    ASSERT_NE(finger, nullptr);
    EXPECT_GT(finger->Sprite->color.a, 0.5f) << "the hand fades in after 5 s";
    EXPECT_LT(finger->transform()->position().x, 3.7f) << "and travels left along its path";
    // Raising the event reaches the handler although the arrow is disabled on the first page, so
    // the handler itself has to refuse the step.
    window->_leftButton->OnClick.SafeInvoke();
    Advance(0.5f);
    EXPECT_EQ(window->PageID(), 0) << "no page before the first";
    EXPECT_TRUE(window->SwipeHintShown()) << "an arrow that does nothing leaves the hint running";

    // From page 0 the third dot goes through page 1 rather than straight to 2, and
    // MoovingByNavigation() holds until the last step.
    window->_navigationElementList[2]->OnClick.SafeInvoke();
    EXPECT_TRUE(window->MoovingByNavigation());
    EXPECT_FALSE(window->SwipeHintShown()) << "a page change stops the hint";
    EXPECT_FLOAT_EQ(finger->transform()->position().x, 1000) << "and hides the hand";
    EXPECT_EQ(DotsEnabled(), (std::vector<bool>{false, false, false})) << "the dots are off on the way";
    // The checks fall at 0.1, 0.2 and 0.35 s after the click, on either side of the page changes
    // at 0.15 and 0.3 s.
    Advance(0.1f);
    EXPECT_EQ(window->PageID(), 0);
    Advance(0.1f);
    EXPECT_EQ(window->PageID(), 1) << "0.15 s later on the second page";
    Advance(0.15f);
    EXPECT_EQ(window->PageID(), 2) << "and 0.15 s after that on the third";
    EXPECT_FALSE(window->MoovingByNavigation());
    EXPECT_EQ(DotsEnabled(), (std::vector<bool>{true, true, true}));
    Advance(0.2f);
    EXPECT_NEAR(X(2), 0, 1e-4);
    // The page just left is parked at the left mask, out of the middle.
    EXPECT_NEAR(X(1), window->_leftMask->localPosition().x, 1e-4);

    window->_rightButton->OnClick.SafeInvoke();
    Advance(0.5f);
    EXPECT_EQ(window->PageID(), 2) << "no page after the last";
    EXPECT_FALSE(window->_rightButton->enabled());
}

TEST_F(TutorialWindowTest, TheBackKeyClosesItOnlyOnceTheTutorialIsCompleteAndEveryCloseRewinds) {
    OpenIt();
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::Tutorial)) << "the first run is not over";

    Tutorial::SetIsCompleted(true);
    // Leaves the first page before closing, since a rewind could not be seen from page 0. The 0.6
    // s cover both steps of the jump.
    window->_navigationElementList[2]->OnClick.SafeInvoke();
    Advance(0.6f);
    ASSERT_EQ(window->PageID(), 2);
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::Tutorial)) << "closed by the key";
    Advance(1);
    EXPECT_EQ(window->PageID(), 0) << "rewound for the next open";
    EXPECT_NEAR(X(0), 0, 1e-4);

    // The second round closes from page 1 with the button, so the rewind is shown not to depend on
    // the key or on the page.
    OpenIt();
    window->_rightButton->OnClick.SafeInvoke();
    Advance(0.5f);
    ASSERT_EQ(window->PageID(), 1);
    window->closeButton->OnClick.SafeInvoke();
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::Tutorial));
    EXPECT_EQ(window->PageID(), 0) << "the close button rewinds it too";
}

TEST_F(TutorialWindowTest, ASwipeCutByAPauseSettlesWhenTheGameResumes) {
    OpenIt();
    Application* app = Application::Instance();
    ASSERT_NE(app, nullptr);
    struct Case {
        float drag;
        int page;
    };
    // The same threshold of about 2.571 decides after a pause: a drag of 1 falls back to page 0,
    // one of 3 turns to page 1.
    for (const Case& c : {Case{1.0f, 0}, Case{3.0f, 1}}) {
        window->Navigate(0);
        Advance(1);
        // DragStep is called without a touch, so the flag that marks a swipe in progress is set by
        // hand.
        window->_mooving = true;
        window->DragStep(c.drag);
        app->Paused.SafeInvoke(true);
        EXPECT_NEAR(X(0), -c.drag, 1e-5) << c.drag << ": nothing moves while paused";
        // The resume does the work of the lost release: it settles the row, ends the swipe and
        // clears the drag, with no touch event to prompt it.
        app->Paused.SafeInvoke(false);
        Advance(0.3f);
        EXPECT_FALSE(window->_mooving);
        EXPECT_EQ(window->_deltaValue, 0);
        EXPECT_EQ(window->PageID(), c.page) << c.drag;
        EXPECT_NEAR(X(c.page), 0, 1e-4) << c.drag;
    }
}

} // namespace
