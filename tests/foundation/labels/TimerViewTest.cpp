/*
 * Tests a countdown that writes the whole seconds left into a text label and raises OnComplete
 * when it runs out. View builds a label and a view on one object and counts completions, and the
 * tests then start the timer and move the clock by hand. They cover formatting, stopping and
 * restarting, visibility, a label that is absent or comes late, and destruction during a count.
 */
#include "foundation/labels/TimerView.h"

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/World.h"
#include "foundation/Utf8.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Marvolt::Text;
using Marvolt::TimerView;

namespace {

class TimerViewTest : public testing_support::EngineFixture {
protected:
    // A countdown label: the view and its text label on one object, the view finding the
    // label itself.
    TimerView* View() {
        // The object stays inactive until the label, its font and the completion handler are
        // attached, so the view can find the label when it wakes.
        auto* go = engine::GameObject::Create("Timer", nullptr, false);
        label = go->AddComponent<Text>();
        label->fontList.push_back(engine::Font::LoadAsset("Fonts/DejaVuSansMono"));
        auto* view = go->AddComponent<TimerView>();
        view->OnComplete.Add([this] { ++completions; });
        go->SetActive(true);
        return view;
    }
    // Reads the code points the label is set to draw, which shows that the text reached drawing
    // and not just the stored value.
    std::string Drawn() const { return Marvolt::Utf8::Encode(label->drawText); }

    Text* label = nullptr;
    int completions = 0;
};

struct FormatCase {
    const char* name;
    float secondsLeft; // after the first step
    const char* expected;
};

TEST_F(TimerViewTest, ShowsTheWholeSecondsLeftWithTheHoursInTotal) {
    // Hours do not wrap into days: 90000 s is 25 * 3600 and reads 25:00:00. Fractions are cut, so
    // 59.75 reads 59.
    const FormatCase cases[] = {
        {"hours, minutes and seconds", 3725.25f, "01:02:05"},
        {"25 hours read in full", 90000.25f, "25:00:00"},
        {"a hundred hours", 360000.25f, "100:00:00"},
        {"just under a day", 86399.5f, "23:59:59"},
        {"seconds are rounded down", 59.75f, "00:00:59"},
        {"under a second", 0.5f, "00:00:00"},
    };
    for (const auto& c : cases) {
        // Each case begins in a fresh engine; View then sets label to the new object's label.
        Restart();
        completions = 0;
        TimerView* view = View();
        ASSERT_EQ(view->timerText.get(), label) << c.name << ": the label on the same object is found";
        // The extra quarter second is used up by the single step, leaving exactly secondsLeft.
        // Quarters are exact in a float even at 360000, so no rounding disturbs the result.
        view->StartTimer(c.secondsLeft + 0.25f);
        Step(1, 0.25f);
        EXPECT_EQ(label->TextValue(), c.expected) << c.name;
        EXPECT_EQ(Drawn(), c.expected) << c.name << ": drawn";
        EXPECT_EQ(view->timeLeftTimeSpan.count(), view->timeLeftInt) << c.name;
        EXPECT_TRUE(view->IsRunning()) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
    }
}

TEST_F(TimerViewTest, CountsDownStepByStepAndCompletesOnce) {
    TimerView* view = View();
    view->StartTimer(3);
    std::vector<std::string> shown;
    std::vector<int> completedAt;
    // Steps of 0.3 s leave 2.7, 2.4, 2.1, 1.8 and so on. The label reads zero from the seventh
    // step, at 0.9 s left, but completion waits for the tenth, when the time is really used up.
    for (int i = 0; i < 10; ++i) {
        Step(1, 0.3f);
        shown.push_back(label->TextValue());
        completedAt.push_back(completions);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:02", "00:00:02", "00:00:02", "00:00:01", "00:00:01",
                                               "00:00:01", "00:00:00", "00:00:00", "00:00:00", "00:00:00"}));
    EXPECT_EQ(completedAt, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1})) << "on the tenth step, 3 s";
    EXPECT_FALSE(view->IsRunning());
    // Compared exactly: a finished count must rest at zero, with no rounding remainder or negative
    // time.
    EXPECT_EQ(view->timeLeft, 0.0f);
    Step(10, 0.3f);
    EXPECT_EQ(completions, 1) << "never again";

    view->StartTimer(1); // a stopped view starts again
    EXPECT_TRUE(view->IsRunning());
    Advance(1.1f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TimerViewTest, ASecondStartWhileRunningIsIgnored) {
    TimerView* view = View();
    view->StartTimer(10);
    Advance(2.5f);
    // About 7.5 s of the first count remain, so the label reads 7; a restart at 100 would show
    // more than a minute and a half.
    view->StartTimer(100);
    Step(2);
    EXPECT_EQ(label->TextValue(), "00:00:07");
    Advance(7.6f);
    EXPECT_EQ(completions, 1) << "the first count ends at 10 s";
    EXPECT_FALSE(view->IsRunning());
    // Long enough for a count of 100 s begun at the second start to have run out and raised
    // completions to 2.
    Advance(100);
    EXPECT_EQ(completions, 1) << "no second count was running";
    EXPECT_EQ(label->TextValue(), "00:00:00");
}

TEST_F(TimerViewTest, ForceStopHaltsTheCountWithoutCompletion) {
    TimerView* view = View();
    view->StartTimer(5);
    Advance(1.5f);
    view->ForceStop();
    EXPECT_FALSE(view->IsRunning());
    // Only 3.5 s were left, so a count still running would have completed within these 6 s.
    Advance(6);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(label->TextValue(), "00:00:03") << "the label stays where the count stopped";
    view->StartTimer(2);
    Advance(2.1f);
    EXPECT_EQ(completions, 1) << "a stopped view starts again";
}

TEST_F(TimerViewTest, ShowAndHideSwitchTheLabelsRenderer) {
    TimerView* view = View();
    engine::MeshRenderer* renderer = label->MeshRender();
    ASSERT_NE(renderer, nullptr);
    view->Hide();
    EXPECT_FALSE(renderer->enabled());
    view->Show();
    EXPECT_TRUE(renderer->enabled());
    // Hidden again so that the next check shows StartTimer itself turning the renderer on.
    view->Hide();
    view->StartTimer(1);
    EXPECT_TRUE(renderer->enabled()) << "starting shows the label";
}

TEST_F(TimerViewTest, WithoutALabelItWarnsOnceAndStillCounts) {
    auto* view = engine::GameObject::Create("Bare")->AddComponent<TimerView>();
    view->OnComplete.Add([this] { ++completions; });
    // Starting, hiding and counting all do without the label. The whole warning list is compared
    // at the end, so a second warning from any of them would fail the test.
    view->StartTimer(2);
    view->Hide();
    Advance(0.5f);
    EXPECT_EQ(view->TimeText(), "00:00:01");
    Advance(1.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(logs->Texts(engine::LogLevel::Warning), (std::vector<std::string>{"Text is missing"}));
}

TEST_F(TimerViewTest, ALabelAttachedLaterIsWrittenAtTheNextStep) {
    auto* go = engine::GameObject::Create("Late");
    auto* view = go->AddComponent<TimerView>();
    view->StartTimer(90000);
    Step(1, 0.5f);
    label = go->AddComponent<Text>();
    label->fontList.push_back(engine::Font::LoadAsset("Fonts/DejaVuSansMono"));
    // The first step ran without a label. After this one 89999 s are left, which is 24 hours and
    // 3599 s, or 24:59:59.
    Step(1, 0.5f);
    EXPECT_EQ(label->TextValue(), "24:59:59");
}

TEST_F(TimerViewTest, ADestroyedViewEndsItsCountSilently) {
    TimerView* view = View();
    view->StartTimer(1);
    Advance(0.5f);
    // Half a second remains at this point, so the following second would complete the count if it
    // outlived its object.
    engine::World::Destroy(view->gameObject());
    Advance(1);
    EXPECT_EQ(completions, 0);
}

} // namespace
