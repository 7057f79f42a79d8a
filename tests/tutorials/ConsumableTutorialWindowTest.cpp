// The booster help window: the page of the booster it is opened for, and the opener's
// continuation once it has closed.

#include "tutorials/ConsumableTutorialWindow.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ConsumableTutorialWindowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        window = ConsumableTutorialWindow::Build(nullptr)->GetComponent<ConsumableTutorialWindow>();
        Step(2);
    }
    ConsumableTutorialWindow* window = nullptr;
};

TEST_F(ConsumableTutorialWindowTest, ShowsTheNamedBoostersPageAndRunsTheClosedCallbackOnceItHasClosed) {
    struct Case {
        const char* consumable;
        const char* title;
    };
    for (const Case& c : {Case{"Shuffle", "Shuffle"}, Case{"Undo", "Undo"}, Case{"Destroy", "Destroy"},
                          Case{"Change", "Change"}}) {
        int closed = 0;
        auto param = std::make_shared<Marvolt::UI::ViewParam>("consumable", c.consumable);
        param->Closed = [&] {
            ++closed;
        };
        WindowManager::Open(WindowID::ConsumableTutorialWindow, param);
        Step(60);
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::ConsumableTutorialWindow)) << c.consumable;
        EXPECT_EQ(window->Page(), c.consumable);
        EXPECT_EQ(window->Title->TextValue(), c.title);
        EXPECT_EQ(window->Picture->sprite, std::string("UI/booster_help_") + c.consumable);
        EXPECT_EQ(closed, 0) << c.consumable << ": not before it closes";
        WindowManager::Close(WindowID::ConsumableTutorialWindow);
        Step(60);
        EXPECT_EQ(closed, 1) << c.consumable;
    }
}

TEST_F(ConsumableTutorialWindowTest, AnUnknownPageIsReportedAndTheWindowStillOpensAndCloses) {
    int closed = 0;
    auto param = std::make_shared<Marvolt::UI::ViewParam>("consumable", "Hammer");
    param->Closed = [&] {
        ++closed;
    };
    WindowManager::Open(WindowID::ConsumableTutorialWindow, param);
    Step(60);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "No booster help page named \"Hammer\""));
    WindowManager::Close(WindowID::ConsumableTutorialWindow);
    Step(60);
    EXPECT_EQ(closed, 1);
}

} // namespace
