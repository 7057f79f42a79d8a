// The booster help window: the one page of the booster it is opened for, hidden again once it
// has closed, and the opener's continuation once it has closed, by either button.

#include "tutorials/ConsumableTutorialWindow.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "tutorials/TutorialPage.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Marvolt::Brickmoor::Tutorials::TutorialPage;

namespace {

// Each test gets a window built anew in SetUp and drives it through WindowManager or its buttons,
// then reads the window's own page list to see what is on show.
class ConsumableTutorialWindowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        window = ConsumableTutorialWindow::Build(nullptr)->GetComponent<ConsumableTutorialWindow>();
        Step(2);
    }
    // The names of the pages shown.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The pages themselves are asked, not the window, so a page left switched on is still
        // reported. The names come in the order of the page list.
        for (const auto& page : window->_pageList)
            if (page->gameObject()->activeSelf())
                names.push_back(page->gameObject()->name());
        return names;
    }
    // Opens the window with a ViewParam and steps 60 times before it answers whether the window is
    // open. The Closed callback holds a reference to the caller's counter, so the counter must
    // live until the window has closed.
    int OpenFor(const char* consumable, int& closed) {
        auto param = std::make_shared<Marvolt::UI::ViewParam>("consumable", consumable);
        param->Closed = [&closed] {
            ++closed;
        };
        WindowManager::Open(WindowID::ConsumableTutorialWindow, param);
        Step(60);
        return WindowManager::IsOpen(WindowID::ConsumableTutorialWindow);
    }
    ConsumableTutorialWindow* window = nullptr;
};

TEST_F(ConsumableTutorialWindowTest, ShowsOnlyTheNamedBoostersPageAndHidesItOnceClosedByEitherButton) {
    struct Case {
        const char* consumable;
        const char* title;
        bool continueButton;
    };
    ASSERT_EQ(window->_pageList.size(), 4u);
    EXPECT_TRUE(Shown().empty()) << "every page starts hidden";
    // One window serves the four cases in turn, so each case also shows that the one before left
    // nothing behind. The continue button ends Shuffle and Destroy, the close button Undo and
    // Change.
    for (const Case& c : {Case{"Shuffle", "Shuffle", true}, Case{"Undo", "Undo", false},
                          Case{"Destroy", "Destroy", true}, Case{"Change", "Change", false}}) {
        int closed = 0;
        ASSERT_TRUE(OpenFor(c.consumable, closed)) << c.consumable;
        // The whole list is compared: for Undo, {"Shuffle", "Undo"} would fail as surely as an
        // empty list.
        EXPECT_EQ(Shown(), std::vector<std::string>{c.consumable});
        ASSERT_NE(window->CurrentPage(), nullptr) << c.consumable;
        EXPECT_EQ(window->CurrentPage()->TextList.front()->TextValue(), c.title);
        EXPECT_EQ(window->CurrentPage()->SpriteList.front()->sprite,
                  std::string("Tutorial/booster_") + c.consumable);
        EXPECT_EQ(closed, 0) << c.consumable << ": not before it closes";
        (c.continueButton ? window->_continueButton : window->closeButton)->OnClick.SafeInvoke();
        Step(60);
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::ConsumableTutorialWindow)) << c.consumable;
        // The counter starts from 0 in each case, so a 2 here would mean that the continuation ran
        // twice.
        EXPECT_EQ(closed, 1) << c.consumable;
        EXPECT_TRUE(Shown().empty()) << c.consumable << ": hidden again after the close";
        EXPECT_EQ(window->CurrentPage(), nullptr) << c.consumable;
    }
}

TEST_F(ConsumableTutorialWindowTest, AnUnknownNameOpensTheWindowWithNoPageAndAWarning) {
    int closed = 0;
    ASSERT_TRUE(OpenFor("Hammer", closed));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "No booster help page named \"Hammer\""));
    EXPECT_TRUE(Shown().empty());
    // This close goes through WindowManager with neither button pressed, and the continuation
    // still has to run once although no page was shown.
    WindowManager::Close(WindowID::ConsumableTutorialWindow);
    Step(60);
    EXPECT_EQ(closed, 1);
}

} // namespace
