// The ring of free-spin lights on a roulette button: two lit for every free spin, the lit ones
// blinking for 3 s and resting 20-29 s, set afresh at once when a spin is spent and at every
// game start.

#include "chests/RouletteButtonLightsController.h"

#include "RouletteScene.h"
#include "board/Board.h"
#include "chests/RouletteController.h"
#include "engine/GameObject.h"
#include "foundation/GlobalTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RouletteButtonLightsTest : public roulette_testing::RouletteScene {
protected:
    // The rest between two blinkings runs on the global tick.
    void SetUp() override {
        RouletteScene::SetUp();
        Marvolt::GlobalTimer::Start();
    }
    RouletteButtonLightsController* MakeRing() {
        auto* button = engine::GameObject::Create("RouletteButton");
        auto* ring = RouletteButtonLightsController::Build(button, 0.5f, 0.3f);
        Step(2);
        return ring;
    }
    static int Blinking(const RouletteButtonLightsController& ring) {
        int n = 0;
        for (const auto& light : ring.RouletteLights)
            if (light->IsAnimating())
                ++n;
        return n;
    }
};

TEST_F(RouletteButtonLightsTest, TwoLightsAreLitForEveryFreeSpinAndLitOnesBlinkThenRest) {
    RouletteButtonLightsController* ring = MakeRing();
    ASSERT_EQ(ring->RouletteLights.size(), 6u);
    struct Case {
        int spins, lit;
    };
    for (const Case& c : {Case{3, 6}, Case{1, 2}, Case{0, 0}, Case{2, 4}}) {
        Roulette().SetSpinForAdsCount(c.spins);
        EXPECT_EQ(ring->LitCount(), c.lit) << c.spins << " spins, at once";
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(ring->RouletteLights[i]->IsLit(), static_cast<int>(i) < c.lit)
                << c.spins << " light " << i;
            if (!ring->RouletteLights[i]->IsAnimating()) {
                EXPECT_EQ(ring->RouletteLights[i]->Sprite->sprite,
                          static_cast<int>(i) < c.lit ? RouletteLight::Lit : RouletteLight::Unlit);
            }
        }
        Advance(0.3f);
        EXPECT_EQ(Blinking(*ring), c.lit) << c.spins << ": the lit lights blink, the others not";
        Advance(3.7f);
        EXPECT_EQ(Blinking(*ring), 0) << c.spins << ": after 3 s the blinks under way end and they rest";
        EXPECT_EQ(ring->Resting(), c.lit > 0) << c.spins;
    }
    // The rest lasts 20 to 29 s, then they blink again.
    Advance(15);
    EXPECT_EQ(Blinking(*ring), 0);
    EXPECT_TRUE(ring->Resting());
    bool again = false;
    float since = 4 + 15; // seconds since the last change of the spins
    for (int i = 0; i < 60 * 15 && !again; ++i) {
        Step();
        since += 1.0f / 60.0f;
        again = Blinking(*ring) > 0;
    }
    EXPECT_TRUE(again) << "blinking again after the rest";
    EXPECT_GE(since, 3 + 20) << "3 s of blinking, then at least 20 s of rest";
    EXPECT_LE(since, 3 + 29 + 1.8f) << "at most 29 whole seconds of rest, and the blink's delay";
    for (const auto& light : ring->RouletteLights) {
        if (!light->IsAnimating()) {
            EXPECT_EQ(light->Sprite->sprite, light->IsLit() ? RouletteLight::Lit : RouletteLight::Unlit);
        }
    }
}

TEST_F(RouletteButtonLightsTest, ASpinChangesTheRingAtOnceAndAGameStartSetsItAfresh) {
    Roulette().SetIsRouletteTutorialComplete(true);
    RouletteButtonLightsController* ring = MakeRing();
    EXPECT_EQ(ring->LitCount(), 6);
    OpenWindow();
    ClickSpin();
    EXPECT_EQ(ring->LitCount(), 4) << "the free spin went at the video's end";
    ring->RouletteLights[5]->SetState(true);
    Board::GameStarting().SafeInvoke(GameStartEventArgs{});
    EXPECT_EQ(ring->LitCount(), 4);
}

} // namespace
