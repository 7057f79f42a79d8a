/*
 * Checks the countdown label by firing the tournament's static events at it, with no timer
 * running. Make builds the view by hand, with its two texts and, on request, the View that showing
 * depends on. Visibility is read from the renderers of the texts.
 */
#include "tournament/TournamentTimerView.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "tournament/Tournament.h"
#include "ui/View.h"

#include <gtest/gtest.h>

namespace {

class TournamentTimerViewTest : public testing_support::EngineFixture {
protected:
    TournamentTimerView* Make(bool withView) {
        // Created inactive, so that the texts and the view are wired before the component wakes.
        // Activation and one frame follow.
        auto* go = engine::GameObject::Create("Timer", nullptr, false);
        auto* timer = go->AddComponent<TournamentTimerView>();
        for (auto [name, slot] : {std::pair{"Time", &timer->_textTime}, std::pair{"Label", &timer->_label}}) {
            auto* label = engine::GameObject::Create(name, go->transform());
            label->AddComponent<engine::MeshRenderer>();
            *slot = label->AddComponent<Marvolt::Text>();
        }
        // Without this the field stays empty, which is the case the orphan below needs.
        if (withView)
            timer->_view = go->AddComponent<Marvolt::UI::View>();
        go->SetActive(true);
        Step();
        return timer;
    }
};

TEST_F(TournamentTimerViewTest, TicksShowTheTimeLeftWithWholeHoursAndTheEndShowsCompleted) {
    TournamentTimerView* timer = Make(true);
    // Hours are not folded into days: 90061 s is 25 hours, 1 minute and 1 second, and a full day
    // reads 24:00:00.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {90061, "25:01:01"}, {86400, "24:00:00"}, {3599, "00:59:59"}, {61, "00:01:01"}, {0, "00:00:00"}};
    for (const auto& c : cases) {
        Tournament::TimerTick().SafeInvoke(c.seconds);
        EXPECT_EQ(timer->_textTime->TextValue(), c.shown) << c.seconds << " s";
    }
    Tournament::Ended().SafeInvoke();
    EXPECT_EQ(timer->_textTime->TextValue(), "Completed!");
}

TEST_F(TournamentTimerViewTest, ItStartsHiddenAndShowsOnlyWithItsView) {
    TournamentTimerView* timer = Make(true);
    EXPECT_FALSE(timer->IsVisible());
    EXPECT_FALSE(timer->_textTime->MeshRender()->enabled());
    timer->Show();
    EXPECT_TRUE(timer->IsVisible());
    EXPECT_TRUE(timer->_textTime->MeshRender()->enabled());
    EXPECT_TRUE(timer->_label->MeshRender()->enabled());
    timer->Hide();
    EXPECT_FALSE(timer->_label->MeshRender()->enabled());

    TournamentTimerView* orphan = Make(false);
    // Showing without a view logs an error and leaves the timer hidden.
    orphan->Show();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Attached view is missing"));
    EXPECT_FALSE(orphan->IsVisible());
}

} // namespace
