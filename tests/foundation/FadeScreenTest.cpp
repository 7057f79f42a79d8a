/*
 * Follows a full-screen sprite through fading in, fading out and the combined in-and-out run, by
 * advancing engine time in known steps and reading the sprite's colour, sorting and enabled state.
 * Fading in sets sorting and colour at once and then moves only alpha; fading out ends with the
 * caller's action and then a reset to rest values. The variant with an action first asks the game
 * whether to skip the fade. Without a sprite each call warns, starts no tween and drops the
 * action.
 */
#include "foundation/FadeScreen.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Tweens.h"
#include "foundation/GameAnswers.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::Color;

namespace {

class FadeScreenTest : public testing_support::EngineFixture {
protected:
    // A fade object with its full-screen sprite, drawn or not.
    FadeScreen* MakeFade(bool withSprite = true) {
        // The object stays inactive until its components are in place, so the fade wakes with its
        // sprite already there, or really without one.
        auto* go = engine::GameObject::Create("FadeScreenFX", nullptr, false);
        if (withSprite) {
            sprite = go->AddComponent<engine::SpriteRenderer>();
            sprite->sprite = "fade";
            sprite->SetEnabled(false);
        }
        auto* fade = go->AddComponent<FadeScreen>();
        go->SetActive(true);
        return fade;
    }
    // Set by the latest MakeFade that added a sprite; a fade made without one leaves this
    // unchanged.
    engine::SpriteRenderer* sprite = nullptr;
};

// Channels are compared with a small tolerance because a tween reaches its values through float
// arithmetic.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST_F(FadeScreenTest, InShowsTheColourAtAlphaZeroAndFadesToTheValue) {
    FadeScreen* fade = MakeFade();
    // The first argument is the alpha to reach, so the fade stops at 0.8 although the colour
    // itself has alpha 1.
    engine::Tween tween = fade->In(0.8f, 0.5f, {1, 0, 0, 1});
    ASSERT_TRUE(tween.IsActive());
    EXPECT_TRUE(sprite->enabled());
    ExpectColor(sprite->color, {1, 0, 0, 0}, "at once: the colour's red, green and blue at alpha 0");
    // This is 0.2 s of 0.5 s. Only bounds are checked part way, which leaves the easing curve
    // open; the three steps after it complete the duration.
    Step(2, 0.1f);
    EXPECT_GT(sprite->color.a, 0.0f) << "part way";
    EXPECT_LT(sprite->color.a, 0.8f) << "part way";
    Step(3, 0.1f);
    ExpectColor(sprite->color, {1, 0, 0, 0.8f}, "after the duration");
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(sprite->enabled()) << "a fade-in leaves the sprite drawn";
}

TEST_F(FadeScreenTest, InSetsTheSortingBeforeFading) {
    FadeScreen* fade = MakeFade();
    fade->In(1, 0.1f, Color::Black(), 7);
    EXPECT_EQ(sprite->sortingOrder, 7);
    // Giving only an order leaves the sorting layer as it was.
    EXPECT_EQ(sprite->sortingLayerName, "Default");
    fade->In(1, 0.1f, Color::Black(), 9, std::string("Fade"));
    EXPECT_EQ(sprite->sortingOrder, 9);
    EXPECT_EQ(sprite->sortingLayerName, "Fade");
    int calls = 0;
    fade->In(1, 0.1f, Color::Black(), 3, [&] { ++calls; });
    EXPECT_EQ(sprite->sortingOrder, 3) << "with an action";
    Advance(0.2f);
    EXPECT_EQ(calls, 1);
}

// The game's answer to the fade's gate.
struct FadeGate : Marvolt::GameAnswers {
    bool (*gate)() = nullptr;
    // The pointer is called without a check, so gate must be set before the object is installed.
    bool SkipFadeWithAction() override { return gate(); }
};

TEST_F(FadeScreenTest, InWithAnActionFadesUnlessTheGameSaysToSkip) {
    struct Case {
        const char* name;
        bool (*gate)(); // the game's answer; null: no gate set
        bool skip;
        int callsAtOnce;
        bool drawnAtOnce;
    };
    const Case cases[] = {
        {"no gate: fades, then the action", nullptr, false, 0, true},
        {"the game says fade: fades, then the action", [] { return false; }, false, 0, true},
        {"the game says skip: the action at once, nothing fades", [] { return true; }, true, 1, false},
    };
    for (const auto& c : cases) {
        // Each case starts from a restarted engine, so no tween or object of the previous one can
        // affect its counts.
        Restart();
        if (c.gate) {
            auto answers = std::make_shared<FadeGate>();
            answers->gate = c.gate;
            Marvolt::GameAnswers::Install(answers);
        }
        FadeScreen* fade = MakeFade();
        // An unusual colour makes the two outcomes distinct: a skipped fade must leave it alone, a
        // real one must overwrite it.
        sprite->color = {0, 1, 0, 0.25f};
        int calls = 0;
        engine::Tween tween = fade->In(1, 0.2f, Color::White(), [&] { ++calls; });
        EXPECT_EQ(calls, c.callsAtOnce) << c.name;
        EXPECT_EQ(sprite->enabled(), c.drawnAtOnce) << c.name;
        EXPECT_EQ(tween.IsActive(), !c.skip) << c.name;
        // Half of the 0.2 s has passed, so the count must still be what it was at once; the next
        // 0.2 s goes beyond the end.
        Advance(0.1f);
        EXPECT_EQ(calls, c.callsAtOnce) << c.name << ": half way";
        Advance(0.2f);
        EXPECT_EQ(calls, 1) << c.name << ": once in all";
        if (c.skip)
            ExpectColor(sprite->color, {0, 1, 0, 0.25f}, std::string(c.name) + ": screen left as it was");
        else
            ExpectColor(sprite->color, Color::White(), c.name);
    }
    // The installed answers are shared state, so they are removed to keep this gate from answering
    // in later tests.
    Marvolt::GameAnswers::Install(nullptr);
}

TEST_F(FadeScreenTest, OutRunsTheActionWhileStillDrawnThenPutsTheSpriteToRest) {
    FadeScreen* fade = MakeFade();
    fade->In(1, 0.1f, Color::Black(), 5, std::string("Fade"));
    Advance(0.2f);
    int calls = 0;
    bool drawnDuringAction = false;
    float alphaDuringAction = -1;
    // Reset follows the action within the same frame, so the sprite's state at that moment can be
    // seen only from inside the action.
    engine::Tween tween = fade->Out(0.3f, [&] {
        ++calls;
        drawnDuringAction = sprite->enabled();
        alphaDuringAction = sprite->color.a;
    });
    ASSERT_TRUE(tween.IsActive());
    // Two of the three steps in 0.3 s have run, so the action must still be waiting.
    Step(2, 0.1f);
    EXPECT_EQ(calls, 0) << "before the end";
    EXPECT_GT(sprite->color.a, 0.0f);
    Step(1, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(drawnDuringAction) << "the action runs before Reset";
    EXPECT_NEAR(alphaDuringAction, 0.0f, 1e-4f);
    ExpectColor(sprite->color, {1, 1, 1, 0}, "after Reset");
    EXPECT_EQ(sprite->sortingLayerName, "Dialogs");
    EXPECT_EQ(sprite->sortingOrder, 0);
    EXPECT_FALSE(sprite->enabled());
    Advance(1);
    EXPECT_EQ(calls, 1) << "once";

    // The order is set to 4 so that its return to 0 after the plain Out can be noticed.
    fade->In(1, 0.1f, Color::Black(), 4);
    Advance(0.2f);
    fade->Out(0.2f);
    Advance(0.3f);
    EXPECT_FALSE(sprite->enabled()) << "Out without an action rests too";
    EXPECT_EQ(sprite->sortingOrder, 0);
}

TEST_F(FadeScreenTest, InOutFadesInLinearlyAfterTheDelayThenOut) {
    FadeScreen* fade = MakeFade();
    std::string order;
    // The arguments are alpha 0.8, 0.1 s to fade in, a 0.05 s delay before it and 0.2 s to fade
    // out.
    fade->InOut(
        0.8f, 0.1f, 0.05f, 0.2f, Color::White(), [&] { order += "in;"; }, [&] { order += "out;"; });
    EXPECT_TRUE(sprite->enabled());
    ExpectColor(sprite->color, {1, 1, 1, 0}, "at once");
    Step(2, 0.025f);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-4f) << "during the delay";
    // Two steps of 0.025 s are half of the 0.1 s fade-in, and half of 0.8 is 0.4.
    Step(2, 0.025f);
    EXPECT_NEAR(sprite->color.a, 0.4f, 1e-3f) << "half way, linear";
    Step(2, 0.025f);
    EXPECT_NEAR(sprite->color.a, 0.8f, 1e-3f);
    EXPECT_EQ(order, "in;");
    // This is half of the 0.2 s fade-out; the 0.15 s after it crosses the end, where the second
    // action runs.
    Advance(0.1f);
    EXPECT_GT(sprite->color.a, 0.0f) << "fading out over 0.2 s";
    EXPECT_EQ(order, "in;");
    Advance(0.15f);
    EXPECT_EQ(order, "in;out;");
    EXPECT_FALSE(sprite->enabled()) << "rested after the fade-out";
    Advance(1);
    EXPECT_EQ(order, "in;out;") << "each once";

    fade->InOut(1, 0.1f, 0, 0.1f, Color::Black());
    // The whole run takes 0.1 + 0 + 0.1 = 0.2 s, so 0.35 s is enough for it to come to rest.
    Advance(0.35f);
    EXPECT_FALSE(sprite->enabled()) << "without callbacks";
}

TEST_F(FadeScreenTest, HideStopsDrawingTheSprite) {
    FadeScreen* fade = MakeFade();
    fade->In(1, 0.1f, Color::Black());
    // The fade-in is still under way here, and Hide must stop the drawing without waiting for it.
    fade->Hide();
    EXPECT_FALSE(sprite->enabled());
}

TEST_F(FadeScreenTest, WithoutItsSpriteEveryFadeWarnsAndRunsNoAction) {
    struct Case {
        const char* name;
        // One signature serves all the overloads; entries whose call takes no action ignore the
        // second parameter.
        std::function<engine::Tween(FadeScreen&, std::function<void()>)> run;
    };
    const Case cases[] = {
        {"In",
         [](FadeScreen& f, auto) {
             return f.In(1, 0.1f, Color::Black());
         }},
        {"In with order",
         [](FadeScreen& f, auto) {
             return f.In(1, 0.1f, Color::Black(), 2);
         }},
        {"In with layer",
         [](FadeScreen& f, auto) {
             return f.In(1, 0.1f, Color::Black(), 2, std::string("Fade"));
         }},
        {"In with action",
         [](FadeScreen& f, auto a) {
             return f.In(1, 0.1f, Color::Black(), a);
         }},
        {"In with order and action",
         [](FadeScreen& f, auto a) {
             return f.In(1, 0.1f, Color::Black(), 2, a);
         }},
        {"InOut",
         [](FadeScreen& f, auto a) {
             f.InOut(1, 0.1f, 0, 0.1f, Color::Black(), a, a);
             // InOut is called here for its effects alone, so an empty, inactive tween stands in
             // for a result.
             return engine::Tween();
         }},
        {"Out",
         [](FadeScreen& f, auto) {
             return f.Out(0.1f);
         }},
        {"Out with action",
         [](FadeScreen& f, auto a) {
             return f.Out(0.1f, a);
         }},
    };
    for (const auto& c : cases) {
        Restart();
        // Clearing the log ties the single warning to this case; InOut too must warn once, not
        // once for each half.
        logs->Clear();
        FadeScreen* fade = MakeFade(false);
        int calls = 0;
        engine::Tween tween = c.run(*fade, [&] { ++calls; });
        EXPECT_FALSE(tween.IsActive()) << c.name;
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Screen sprite not found"), 1) << c.name;
        // Half a second outlasts every duration in the table, so an action that was merely delayed
        // would have run by now.
        Advance(0.5f);
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << c.name;
    }
}

} // namespace
