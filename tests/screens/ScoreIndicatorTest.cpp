/*
 * Checks how the score label follows a new score: a climb shows the halfway value at once and the
 * full score 0.2 s later, while a drop or a hidden indicator shows the score straight away. Value
 * holds the exact score from the start, and the label shows it shortened, as in "1.25K". Played
 * names the effects started since its last call and stops them, so the tests also call it to clear
 * away earlier ones.
 */
#include "screens/ScoreIndicator.h"

#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace {

class ScoreIndicatorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The place given here also becomes the flight target, which is why the last test expects
        // a y of 8.
        indicator = ScoreIndicator::Build(nullptr, {0, 8, 0});
        Step();
    }
    std::string Shown() const { return indicator->text->TextValue(); }
    // Effects that started since the last call: "first second star" in that order.
    std::string Played() {
        std::string out;
        // Each tuple carries a pointer to its counter, so the update below lasts until the next
        // call.
        for (auto [name, effect, seen] : {std::tuple{"first", indicator->FirstBoom.get(), &first},
                                          std::tuple{"second", indicator->SecondBoom.get(), &second},
                                          std::tuple{"star", indicator->StarBlink.get(), &star}}) {
            // A short burst may be over by now, so a risen particle count tells of it as well as
            // IsPlaying does. The count is read again after the stop, so that the next call does
            // not report the same effect.
            const int64_t emitted = effect->EmittedCount();
            if (effect->IsPlaying() || emitted > *seen)
                out += (out.empty() ? "" : " ") + std::string(name);
            effect->StopImmediately();
            *seen = effect->EmittedCount();
        }
        return out;
    }
    ScoreIndicator* indicator = nullptr;
    int64_t first = 0, second = 0, star = 0;
};

struct Climb {
    const char* name;
    uint64_t from, to;
    const char* atOnce;
    const char* effectsAtOnce;
    const char* later; // after 0.2 s
    const char* effectsLater;
};

TEST_F(ScoreIndicatorTest, AClimbShowsHalfTheWayAtOnceAndTheRestAfterAFifthOfASecondADropAtOnce) {
    const Climb cases[] = {
        {"1,000 to 1,500", 1000, 1500, "1.25K", "first star", "1.5K", "second star"},
        {"1,500 to 1,000", 1500, 1000, "1K", "first star", "1K", ""},
        {"0 to 7", 0, 7, "3", "first star", "7", "second star"},
        {"999 to 1,000,000", 999, 1000000, "500K", "first star", "1M", "second star"},
        {"the same score", 1500, 1500, "1.5K", "", "1.5K", ""},
    };
    for (const Climb& c : cases) {
        // A hidden indicator takes the starting score at once, so no climb to c.from is left
        // waiting when the case begins.
        indicator->SetIsVisible(false);
        indicator->SetValue(c.from);
        indicator->SetIsVisible(true);
        Advance(0.5f);
        Played();
        const int rebuilds = indicator->text->RebuildCount();
        indicator->SetValue(c.to);
        // From 0 to 7 the half, 3.5, shows as 3; from 999 to 1,000,000 it is 500,499, shown as
        // "500K".
        EXPECT_EQ(Shown(), c.atOnce) << c.name;
        EXPECT_EQ(Played(), c.effectsAtOnce) << c.name;
        EXPECT_EQ(indicator->Value(), c.to) << c.name << ": the new score is held at once";
        if (c.from == c.to) {
            EXPECT_EQ(indicator->text->RebuildCount(), rebuilds) << c.name << ": no redraw";
        }
        // 0.18 s and then 0.22 s in all lie on either side of the 0.2 s delay, with 0.02 s to
        // spare each way.
        Advance(0.18f);
        EXPECT_EQ(Shown(), c.atOnce) << c.name << ": still the first step just before 0.2 s";
        Advance(0.04f);
        EXPECT_EQ(Shown(), c.later) << c.name << ": 0.2 s later";
        EXPECT_EQ(Played(), c.effectsLater) << c.name;
    }
}

TEST_F(ScoreIndicatorTest, ANewScoreDuringTheDelayCancelsTheWaitingStep) {
    // The new score is compared with the 1,500 already held, not with the "1.25K" on screen. So
    // 1,200 is a drop and shows at once, while 2,000 is a climb whose half is (1,500 + 2,000) / 2
    // = 1,750.
    struct Case {
        const char* name;
        uint64_t next;      // given 0.1 s after 1,000 -> 1,500
        const char* atOnce; // on the new score
        const char* end;    // long after
    };
    const Case cases[] = {
        {"an undo back to 1,200", 1200, "1.2K", "1.2K"},
        {"an undo back to the start", 1000, "1K", "1K"},
        {"a further climb to 2,000", 2000, "1.75K", "2K"},
    };
    for (const Case& c : cases) {
        indicator->SetIsVisible(false);
        indicator->SetValue(1000);
        indicator->SetIsVisible(true);
        indicator->SetValue(1500);
        ASSERT_EQ(Shown(), "1.25K") << c.name;
        Advance(0.1f);
        indicator->SetValue(c.next);
        EXPECT_EQ(Shown(), c.atOnce) << c.name;
        // Long enough for a step that was not cancelled to run and put "1.5K" back.
        Advance(1.0f);
        EXPECT_EQ(Shown(), c.end) << c.name << ": the label ends on the score given last";
        EXPECT_EQ(indicator->Value(), c.next) << c.name;
        EXPECT_FALSE(indicator->SecondStepPending()) << c.name;
    }
}

TEST_F(ScoreIndicatorTest, AHiddenIndicatorTakesScoresAtOnceWithoutEffects) {
    indicator->SetIsVisible(false);
    // Hiding switches off the renderers, and the label's text goes on changing underneath.
    EXPECT_FALSE(indicator->text->MeshRender()->enabled());
    EXPECT_FALSE(indicator->background->enabled());
    indicator->SetValue(1500);
    EXPECT_EQ(Shown(), "1.5K");
    EXPECT_EQ(Played(), "");
    Advance(0.5f);
    EXPECT_EQ(Shown(), "1.5K");
    indicator->SetIsVisible(true);
    EXPECT_TRUE(indicator->text->MeshRender()->enabled());
}

TEST_F(ScoreIndicatorTest, ATapDoesNothingAndTheDelayedStarBlinksOnItsHost) {
    indicator->SetValue(40);
    // Lets the climb to 40 end and clears its effects, so that only the delayed star can be
    // reported below.
    Advance(0.5f);
    Played();
    indicator->item->OnClick.SafeInvoke();
    EXPECT_EQ(Shown(), "40");
    // The routine runs on another object's component, yet the star that blinks is the indicator's
    // own.
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::ParticleSystem>();
    engine::Routines::Start(host, indicator->MakeScoreIndicatorFX(0.3f));
    // 0.25 s is still before the 0.3 s delay; the next 0.1 s passes it.
    Advance(0.25f);
    EXPECT_EQ(Played(), "");
    Advance(0.1f);
    EXPECT_EQ(Played(), "star");
}

TEST_F(ScoreIndicatorTest, TheFlightTargetIsWhereTheIndicatorWasMadeUntilTheHudMovesIt) {
    EXPECT_FLOAT_EQ(ScoreIndicator::IndicatorPosition().y, 8);
    indicator->transform()->SetPosition({1, 6, 0});
    EXPECT_FLOAT_EQ(ScoreIndicator::IndicatorPosition().y, 8) << "kept, not followed";
    // The target is a stored copy, so whoever moves the indicator has to set it again.
    ScoreIndicator::SetIndicatorPosition(indicator->transform()->position());
    EXPECT_FLOAT_EQ(ScoreIndicator::IndicatorPosition().x, 1);
    EXPECT_FLOAT_EQ(ScoreIndicator::IndicatorPosition().y, 6);
}

} // namespace
