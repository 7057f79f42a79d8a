/*
 * Drives a single Window through opening and closing, with the fixture's OpenAsManager and
 * CloseAsManager in the manager's place. The window's notices, the parameter's callbacks and the
 * completions go into one journal, so their order among each other is checked too. The main test
 * runs with and without an animator and expects the same sequence from both.
 */
#include "ui/Window.h"

#include "ViewTestScene.h"
#include "engine/Transform.h"
#include "foundation/Loading.h"

using engine::LogLevel;
using Marvolt::UI::Window;

namespace {

class WindowTest : public view_test::ViewScene {};

TEST_F(WindowTest, OpenAndCloseRunTheParametersOnceInOrderAroundTheAnimation) {
    struct Case {
        const char* name;
        bool animated;
    } cases[] = {{"with animator", true}, {"without animator", false}};
    for (const auto& c : cases) {
        auto* window = Make<Window>(std::string("Settings ") + c.name, c.animated);
        Record(window);
        auto param = RecordedParam();

        OpenAsManager(window, param);
        EXPECT_TRUE(window->gameObject()->activeSelf()) << c.name;
        EXPECT_FLOAT_EQ(window->transform()->position().y, 38) << c.name;
        // Taken before time advances: the first half of the sequence runs inside the call, the
        // second half after the animation.
        EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening", "param.Open"})) << c.name;
        Advance(2);
        EXPECT_EQ(TakeJournal(), view_test::Journal({"complete.open", "Opened", "param.Opened"})) << c.name;
        EXPECT_TRUE(window->isOpened) << c.name;

        CloseAsManager(window);
        EXPECT_EQ(TakeJournal(), view_test::Journal({"Closing", "param.Close"})) << c.name;
        Advance(2);
        EXPECT_EQ(TakeJournal(), view_test::Journal({"complete.close", "Closed", "param.Closed"})) << c.name;
        EXPECT_FALSE(window->isOpened) << c.name;
        EXPECT_FALSE(window->gameObject()->activeSelf()) << c.name;
        // A closed window is both deactivated and moved away to (1000, 1000).
        EXPECT_FLOAT_EQ(window->transform()->position().x, 1000) << c.name;
        EXPECT_FLOAT_EQ(window->transform()->position().y, 1000) << c.name;

        // The same parameters again: their callbacks have been used up.
        OpenAsManager(window, param);
        Advance(2);
        CloseAsManager(window);
        Advance(2);
        // No "param." entries this time, while the window's own notices and the completions come
        // as before.
        EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening", "complete.open", "Opened", "Closing",
                                                     "complete.close", "Closed"}))
            << c.name;
        // Without an animator every open and every close warns once: two rounds of both make 4.
        EXPECT_EQ(logs->Count(LogLevel::Warning, "Animator is missing"), c.animated ? 0 : 4) << c.name;
        logs->Clear();
    }
}

TEST_F(WindowTest, AnAnimatedWindowWaitsForItsShowAnimation) {
    auto* window = Make<Window>("Settings");
    Record(window);
    OpenAsManager(window, nullptr);
    // Two frames are too few for the show animation, so the window must not count as open yet.
    Step(2);
    EXPECT_FALSE(window->isOpened) << "the show animation still runs";
    Advance(2);
    EXPECT_TRUE(window->isOpened);
    EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening", "complete.open", "Opened"}))
        << "a null parameter";
}

TEST_F(WindowTest, ParkedOnCreationAndHiddenAtStartUpUnlessOpen) {
    auto* closed = Make<Window>("Closed");
    auto* open = Make<Window>("Open");
    EXPECT_EQ(closed->transform()->localPosition().x, 1000);
    EXPECT_EQ(closed->transform()->localPosition().y, 1000);
    EXPECT_EQ(closed->transform()->localPosition().z, -10);
    // Opened directly, with the state set by hand, because no manager is involved. It has to be
    // done before the signal below, which hides a window whose state is not Open.
    open->Open(nullptr);
    open->state = ViewState::Open;
    Marvolt::Brickmoor::Loading::Loading::Complete().SafeInvoke();
    EXPECT_FALSE(closed->gameObject()->activeSelf());
    EXPECT_TRUE(open->gameObject()->activeSelf());
}

} // namespace
