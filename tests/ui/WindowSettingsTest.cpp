/*
 * Checks how WindowSettings dresses a window frame: a preset shows or hides the background and the
 * close button together and may move the frame to a set place. Frame builds the object with its
 * sprites and wakes it, and the tests then disturb the look and see what a first step or a preset
 * makes of it. A frame without a background must be reported and still obey its presets.
 */
#include "ui/WindowSettings.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <functional>

using engine::GameObject;
using engine::LogLevel;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

class WindowSettingsTest : public testing_support::EngineFixture {
protected:
    // A window frame with its background and close button, set up before it wakes.
    WindowSettings* Frame(bool withBackground = true) {
        // Created inactive, so that the sprites can be assigned first; SetActive below wakes the
        // settings, which look for the background at that moment.
        auto* frame = GameObject::Create("WindowContent", nullptr, false);
        settings = frame->AddComponent<WindowSettings>();
        // When left out, the fixture's background pointer stays null, so such a test may look at
        // the close button alone.
        if (withBackground) {
            background = GameObject::Create("Background", frame->transform())->AddComponent<SpriteRenderer>();
            settings->BackgroundSprite = background;
        }
        closeButton = GameObject::Create("Close", frame->transform())->AddComponent<SpriteRenderer>();
        settings->BackgroundCloseButton = closeButton;
        frame->SetActive(true);
        return settings;
    }

    WindowSettings* settings = nullptr;
    SpriteRenderer* background = nullptr;
    SpriteRenderer* closeButton = nullptr;
};

} // namespace

TEST_F(WindowSettingsTest, TheFrameStartsInItsDefaultLook) {
    auto* s = Frame();
    // Moved and hidden after waking but before the first step, which shows that the default look
    // is applied when the frame starts.
    s->transform()->SetLocalPosition({2, 3, 4});
    background->SetEnabled(false);
    closeButton->SetEnabled(false);
    Step();
    // x and y go back to 0 while the depth is kept: (2, 3, 4) becomes (0, 0, 4).
    EXPECT_EQ(s->transform()->localPosition(), Vector3(0, 0, 4));
    EXPECT_TRUE(background->enabled());
    EXPECT_TRUE(closeButton->enabled());
    EXPECT_TRUE(logs->Lines().empty());
}

TEST_F(WindowSettingsTest, EachPresetDrawsAndPlacesTheFrame) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop call every preset on the same frame.
        void (WindowSettings::*preset)();
        bool drawn;
        bool moves;
        Vector3 position; // when it moves
    };
    const Case cases[] = {
        {"SetDefault", &WindowSettings::SetDefault, true, true, {0, 0, 7}},
        {"SetResult", &WindowSettings::SetResult, true, true, {0, 0, 7}},
        {"SetMiniDefault", &WindowSettings::SetMiniDefault, true, true, {0, 0, 7}},
        {"SetCup", &WindowSettings::SetCup, true, true, {0, -1, 7}},
        {"SetReward", &WindowSettings::SetReward, false, false, {}},
    };
    auto* s = Frame();
    Step();
    for (const auto& c : cases) {
        // Set anew for each case, with no zero in it, so any coordinate a preset changes shows.
        // SetCup turns (5, 6, 7) into (0, -1, 7), and SetReward leaves it as it is.
        const Vector3 before{5, 6, 7};
        s->transform()->SetLocalPosition(before);
        // Starts from the opposite of what is expected, so a preset that leaves the sprites alone
        // fails.
        background->SetEnabled(!c.drawn);
        closeButton->SetEnabled(!c.drawn);
        (s->*c.preset)();
        EXPECT_EQ(background->enabled(), c.drawn) << c.name;
        EXPECT_EQ(closeButton->enabled(), c.drawn) << c.name;
        EXPECT_EQ(s->transform()->localPosition(), c.moves ? c.position : before) << c.name;
    }
}

TEST_F(WindowSettingsTest, AFrameWithoutBackgroundIsReportedAndStillWorks) {
    auto* s = Frame(false);
    // Counted before any step, so the warning comes as the frame wakes.
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Background sprite is missing"), 1);
    Step();
    s->SetReward();
    EXPECT_FALSE(closeButton->enabled());
    s->SetCup();
    EXPECT_TRUE(closeButton->enabled());
    EXPECT_EQ(s->transform()->localPosition(), Vector3(0, -1, 0));
}
