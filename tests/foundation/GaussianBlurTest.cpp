/*
 * Checks a camera blur at three levels: the plan worked out from picture size and strength, the
 * timed fades that change strength and tint, and the pass the camera's effect hands on. Outside
 * the plan test, each test builds a blur with MakeBlur, brings it to a start state through a fade
 * call, moves time with Step or Advance, and compares through the two tolerant helpers. A timed
 * fade lasts 0.2 seconds, so one step of 0.1 lands midway and a second one reaches the end.
 * Callbacks write to local counters or lists, which show both when a completion runs and that it
 * is not repeated.
 */
#include "foundation/GaussianBlur.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ImageEffect.h"
#include "engine/Layers.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using Marvolt::ImageEffect::BlurPlan;
using Marvolt::ImageEffect::GaussianBlur;

namespace {

class GaussianBlurTest : public testing_support::EngineFixture {
protected:
    // Puts the camera and the blur on the same object, which is how the camera later finds its
    // effect. Each call makes a new object and points camera at the newest one.
    GaussianBlur* MakeBlur() {
        auto* go = engine::GameObject::Create("GameCamera");
        camera = go->AddComponent<engine::Camera>();
        return go->AddComponent<GaussianBlur>();
    }
    engine::Camera* camera = nullptr;
};

// Compares channel by channel with a small tolerance, because mixed and tweened tints are float
// results that need not match a literal exactly.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// The scale is a tweened float and gets a tolerance; the round count is an integer and must match
// exactly.
void ExpectBlur(const GaussianBlur& blur, float downScale, int iteration, const std::string& what) {
    EXPECT_NEAR(blur.downScale, downScale, 1e-4f) << what;
    EXPECT_EQ(blur.iteration, iteration) << what;
}

// Plan works from its arguments alone, so no blur object is built. Pass 0 comes once for the
// shrink, then passes 1 and 2 for each round: one round gives 0, 1, 2 and four rounds give nine
// entries.
TEST_F(GaussianBlurTest, PlanShrinksThePictureAndRunsTwoPassesPerRound) {
    struct Case {
        const char* name;
        int width, height;
        float downScale;
        int iteration;
        BlurPlan expected;
    };
    // Sizes are divided by the scale and cut, not rounded: 701 / 3 is 233.67 and gives 233, and
    // 1080 / 5.5 is 196.36 and gives 196. A scale of 1e-7 has to count as zero, since 1080 divided
    // by it is about 1.08e10, too large for a 32-bit int.
    const Case cases[] = {
        {"default on a phone screen", 1080, 1920, 10, 4, {true, 108, 192, {0, 1, 2, 1, 2, 1, 2, 1, 2}}},
        {"sizes are truncated", 1000, 701, 3, 1, {true, 333, 233, {0, 1, 2}}},
        {"no rounds still shrinks", 640, 480, 1, 0, {true, 640, 480, {0}}},
        {"half-way fade", 1080, 1920, 5.5f, 1, {true, 196, 349, {0, 1, 2}}},
        {"zero switches processing off", 1080, 1920, 0, 4, {false, 0, 0, {}}},
        {"almost zero too", 1080, 1920, 1e-7f, 4, {false, 0, 0, {}}},
    };
    for (const auto& c : cases) {
        BlurPlan plan = GaussianBlur::Plan(c.width, c.height, c.downScale, c.iteration);
        EXPECT_EQ(plan.process, c.expected.process) << c.name;
        EXPECT_EQ(plan.width, c.expected.width) << c.name;
        EXPECT_EQ(plan.height, c.expected.height) << c.name;
        EXPECT_EQ(plan.passes, c.expected.passes) << c.name;
    }
}

TEST_F(GaussianBlurTest, StartsStrongWithItsMaterialMadeOnce) {
    GaussianBlur* blur = MakeBlur();
    ExpectBlur(*blur, 10, 4, "initial values");
    auto material = blur->Material();
    // An assertion that ends the test, since the next line dereferences the material.
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader, "Marvolt/GaussianBlur");
    EXPECT_EQ(blur->Material(), material) << "made on first use only";
    ExpectColor(GaussianBlur::colorDefault, {0.89f, 0.82f, 0.82f, 0}, "the default tint");
    // PlanFor feeds the blur's own scale and rounds into a plan and also respects the enabled
    // flag, which the static Plan knows nothing of.
    EXPECT_TRUE(blur->PlanFor(1080, 1920).process);
    blur->SetEnabled(false);
    EXPECT_FALSE(blur->PlanFor(1080, 1920).process) << "a disabled blur leaves the picture alone";
}

TEST_F(GaussianBlurTest, ImmediateFadesSetTheBlurAtOnce) {
    GaussianBlur* blur = MakeBlur();
    // A grey that is neither white nor the default tint, so that a fade which touches the colour
    // can be told from one that leaves it.
    blur->Material()->color = {0.5f, 0.5f, 0.5f, 1};
    blur->FadeOut();
    ExpectBlur(*blur, 1, 0, "FadeOut");
    ExpectColor(blur->Material()->color, {0.5f, 0.5f, 0.5f, 1}, "FadeOut leaves the tint");
    blur->FadeIn();
    // A fade-in ends at one round, not at the four rounds a new blur starts with.
    ExpectBlur(*blur, 10, 1, "FadeIn");
    blur->FadeOutNow();
    ExpectBlur(*blur, 1, 0, "FadeOutNow");
    ExpectColor(blur->Material()->color, Color::White(), "FadeOutNow whitens");
}

// The share k sets the scale to 10 * k and mixes the tint from white towards the default: at 0.5,
// red is 1 - 0.11 * 0.5 = 0.945. Alpha stays 1 even at full share, although the default tint has
// alpha 0. A share of 0 takes another path: scale 1, no rounds, tint untouched.
TEST_F(GaussianBlurTest, ElasticFadeFollowsTheShareGiven) {
    struct Case {
        const char* name;
        float k;
        Color color;
        float downScale;
        int iteration;
    };
    // Differs from the mixed results in each channel, so the case with no share proves that the
    // tint was left alone.
    const Color keep{0.3f, 0.4f, 0.5f, 0.6f};
    const Case cases[] = {
        {"half way: between white and the default tint", 0.5f, {0.945f, 0.91f, 0.91f, 1}, 5, 1},
        {"all the way", 1, {0.89f, 0.82f, 0.82f, 1}, 10, 1},
        {"a little", 0.1f, {0.989f, 0.982f, 0.982f, 1}, 1, 1},
        {"none: no blur, tint left", 0, keep, 1, 0},
    };
    for (const auto& c : cases) {
        GaussianBlur* blur = MakeBlur();
        blur->Material()->color = keep;
        blur->FadeInElastic(c.k);
        ExpectColor(blur->Material()->color, c.color, c.name);
        ExpectBlur(*blur, c.downScale, c.iteration, c.name);
    }
}

TEST_F(GaussianBlurTest, FadeInTweensForAFifthOfASecondWithoutHoldingTheTweens) {
    GaussianBlur* blur = MakeBlur();
    blur->FadeOutNow();
    int calls = 0;
    // This overload takes the target tint, the completion and the target scale, here 6 instead of
    // the usual 10.
    blur->FadeIn(
        {0.2f, 0.4f, 0.6f, 0.8f}, [&] { ++calls; }, 6);
    EXPECT_FALSE(blur->IsFadingOut()) << "fade-in tweens are not held";
    Step(1, 0.1f);
    EXPECT_GT(blur->downScale, 1.0f) << "part way";
    EXPECT_LT(blur->downScale, 6.0f) << "part way";
    EXPECT_EQ(calls, 0);
    Step(1, 0.1f);
    ExpectBlur(*blur, 6, 1, "after 0.2 s");
    ExpectColor(blur->Material()->color, {0.2f, 0.4f, 0.6f, 0.8f}, "after 0.2 s");
    EXPECT_EQ(calls, 1);
    // Runs well past the end to show that the finished tween does not call its completion again.
    Advance(1);
    EXPECT_EQ(calls, 1) << "once";

    blur->FadeOutNow();
    // With a completion alone, the targets are scale 10 and the default tint. The tween takes
    // alpha along to 0, unlike FadeInElastic, which leaves it at 1.
    blur->FadeIn([&] { ++calls; });
    Advance(0.2f);
    ExpectBlur(*blur, 10, 1, "FadeIn(Complete) goes to full blur");
    ExpectColor(blur->Material()->color, GaussianBlur::colorDefault, "in the default tint");
    EXPECT_EQ(calls, 2);
}

TEST_F(GaussianBlurTest, FadeOutHoldsItsTweensUntilTheyEnd) {
    struct Case {
        const char* name;
        bool elastic;
    };
    for (const Case& c : {Case{"FadeOut", false}, Case{"FadeOutElastic", true}}) {
        Restart();
        GaussianBlur* blur = MakeBlur();
        // Starts from full blur and the default tint, so the checks for scale 1, no rounds and
        // white can pass only if the fade-out changed all three.
        blur->FadeInElastic(1);
        int calls = 0;
        if (c.elastic)
            blur->FadeOutElastic([&] { ++calls; });
        else
            blur->FadeOut([&] { ++calls; });
        // Tint, scale and rounds run as separate tweens, each held in its own field; a later
        // fade-in uses the held ones to end the fade-out early.
        EXPECT_TRUE(blur->colorSequence.IsActive()) << c.name;
        EXPECT_TRUE(blur->donwScaleSequence.IsActive()) << c.name;
        EXPECT_TRUE(blur->iterationSequance.IsActive()) << c.name;
        Step(1, 0.1f);
        EXPECT_TRUE(blur->IsFadingOut()) << c.name << ": half way";
        EXPECT_EQ(calls, 0) << c.name;
        Step(1, 0.1f);
        EXPECT_FALSE(blur->IsFadingOut()) << c.name << ": fields cleared at the end";
        ExpectBlur(*blur, 1, 0, c.name);
        ExpectColor(blur->Material()->color, Color::White(), c.name);
        EXPECT_EQ(calls, 1) << c.name;
        Advance(1);
        EXPECT_EQ(calls, 1) << c.name << ": once";
    }
}

TEST_F(GaussianBlurTest, FadeInDuringAFadeOutEndsTheFadeOutFirst) {
    GaussianBlur* blur = MakeBlur();
    blur->FadeInElastic(1);
    std::vector<std::string> order;
    blur->FadeOut([&] { order.push_back("out complete"); });
    Step(1, 0.1f);
    // Disabled mid-fade on purpose, so that the check below shows the fade-in switching the blur
    // on again.
    blur->SetEnabled(false);
    blur->FadeIn(
        {0.5f, 0.5f, 0.5f, 1}, [&] { order.push_back("in complete"); }, 8);
    ASSERT_EQ(order, std::vector<std::string>{"out complete"})
        << "the fade-out's own completion runs at once";
    EXPECT_TRUE(blur->enabled()) << "the blur is switched back on";
    EXPECT_FALSE(blur->IsFadingOut());
    // No frame has run since FadeIn was called, so scale 1, no rounds and white show that the
    // fade-out jumped to its end values instead of stopping midway.
    ExpectBlur(*blur, 1, 0, "the fade-in starts from the fade-out's end");
    ExpectColor(blur->Material()->color, Color::White(), "from white");
    Advance(0.2f);
    ExpectBlur(*blur, 8, 1, "after the fade-in");
    EXPECT_EQ(order, (std::vector<std::string>{"out complete", "in complete"}));
    Advance(1);
    EXPECT_EQ(order.size(), 2u) << "each once";
}

// The fade-outs overlap: the first runs from 0 to 0.2 s, the second from 0.1 to 0.3 s, and the
// second takes over the held fields. When the first ends it must not clear them, or the fade-in
// could no longer find and end the second.
TEST_F(GaussianBlurTest, ASecondFadeOutKeepsItsTweensHeldWhenTheFirstEnds) {
    GaussianBlur* blur = MakeBlur();
    blur->FadeInElastic(1);
    int first = 0, second = 0;
    blur->FadeOut([&] { ++first; });
    Step(1, 0.1f);
    blur->FadeOut([&] { ++second; });
    Step(1, 0.1f);
    EXPECT_EQ(first, 1) << "the first fade-out ends on time";
    EXPECT_TRUE(blur->IsFadingOut()) << "the second is still held";
    int in = 0;
    blur->FadeIn(
        Color::Black(), [&] { ++in; }, 10);
    EXPECT_EQ(second, 1) << "a fade-in ends the held fade-out";
    Advance(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(in, 1);
    ExpectBlur(*blur, 10, 1, "the fade-in wins");
}

TEST_F(GaussianBlurTest, AWindowBuildBlursWhatTheCameraDrewAsStronglyAsTheBlurIsSet) {
    GaussianBlur* blur = MakeBlur();
    blur->Material()->color = {0.2f, 0.3f, 0.4f, 1};
    blur->FadeInElastic(1);
    // FadeInElastic(1) has just written the default tint, whose green is 0.82; the colour is set
    // again so that the pass can be checked for 0.3.
    blur->Material()->color = {0.2f, 0.3f, 0.4f, 1};
    EXPECT_EQ(engine::ImageEffect::Of(*camera), blur) << "the camera's effect";
    engine::BlurPass full = blur->PassFor(1080, 1920);
    EXPECT_TRUE(full.active);
    EXPECT_EQ(full.width, 108);
    EXPECT_EQ(full.height, 192);
    EXPECT_EQ(full.rounds, 1);
    EXPECT_NEAR(full.tint.g, 0.3f, 1e-4f) << "in the tint";

    blur->FadeInElastic(0.5f);
    engine::BlurPass half = blur->PassFor(1080, 1920);
    // Half the share gives scale 5, and 1080 / 5 is 216, against 108 at scale 10.
    EXPECT_EQ(half.width, 216) << "shrunk half as much";

    blur->FadeOutNow();
    EXPECT_FALSE(blur->PassFor(1080, 1920).active) << "no shrink, no round, white: the picture as it is";
    blur->FadeIn();
    EXPECT_TRUE(blur->PassFor(1080, 1920).active);
    blur->SetEnabled(false);
    EXPECT_FALSE(blur->PassFor(1080, 1920).active) << "a disabled blur leaves the picture alone";
    // Disabling also takes the blur away as the camera's effect, so a lookup yields null, not an
    // inactive blur.
    EXPECT_EQ(engine::ImageEffect::Of(*camera), nullptr);
}

TEST_F(GaussianBlurTest, DestroyedMidFadeStopsQuietly) {
    GaussianBlur* blur = MakeBlur();
    int calls = 0;
    blur->FadeOut([&] { ++calls; });
    // Ends the held fade-out at once, which accounts for the single completion. The fade-in and
    // the next fade-out are both still running when the object is destroyed, and neither may
    // complete.
    blur->FadeIn(
        Color::Black(), [&] { ++calls; }, 10);
    blur->FadeOut([&] { ++calls; });
    engine::Destroy(blur->gameObject());
    Advance(1);
    EXPECT_EQ(calls, 1) << "only the fade-out ended by the fade-in completed";
}

} // namespace
