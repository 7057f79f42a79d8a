/*
 * Builds the confetti effect and checks its width, its place, how it plays and stops, and when it
 * is made. The effect hangs on a shared instance and a static effector, which Initialize makes
 * once and then keeps. A test that needs a fresh one therefore destroys the instance's object and
 * steps a frame first. The particle systems are read directly through the effector.
 */
#include "screens/Confetti.h"

#include "board/Board.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Marvolt::Brickmoor::Confetti;

class ConfettiTest : public testing_support::EngineFixture {
protected:
    // Needs an effector that has been made and holds at least one system, so call it only after
    // Initialize.
    static engine::ParticleSystem* First() { return Confetti::effector->particles.front().get(); }
};

// The expected widths fit 0.012 units a pixel, held between 13.5 and 27: 1800 pixels give 21.6,
// while 750 would give 9 and 3000 would give 36.
TEST_F(ConfettiTest, TheRainIsSpreadToTheScreenWidth) {
    struct Case {
        int width;
        float expected;
    } cases[] = {{750, 13.5f}, {1125, 13.5f}, {1800, 21.6f}, {3000, 27.0f}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, 1920);
        // Initialize keeps an effector that exists, so without this each later case would measure
        // the first case's width.
        engine::Destroy(Confetti::Instance()->gameObject());
        Step();
        Confetti::Instance()->Initialize();
        ASSERT_TRUE(Confetti::effector) << c.width;
        EXPECT_NEAR(First()->shapeScale.x, c.expected, 1e-4f) << c.width << " pixels";
        EXPECT_FLOAT_EQ(First()->shapeScale.y, 0.6f) << c.width << ": height and depth kept";
    }
    // The screen size is global, so the last case's 3000 pixels must not stay behind for other
    // tests.
    engine::Screen::SetSize(1080, 1920);
}

TEST_F(ConfettiTest, ItHangsAboveTheScreenUnderThePoolAndWaitsStopped) {
    Confetti* confetti = Confetti::Instance();
    confetti->Initialize();
    ASSERT_TRUE(Confetti::effector);
    EXPECT_EQ(confetti->transform()->parent(), Marvolt::PoolObjects::poolTransform());
    engine::Vector3 at = Confetti::effector->transform()->position();
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.y, 13, 1e-3f);
    EXPECT_EQ(Confetti::effector->particles.size(), 5u);
    for (auto& system : Confetti::effector->particles) {
        ASSERT_TRUE(system);
        EXPECT_FALSE(system->IsPlaying());
    }
    EXPECT_FALSE(confetti->IsPlaying);
    auto* first = Confetti::effector.get();
    confetti->Initialize();
    EXPECT_EQ(Confetti::effector.get(), first) << "made once";
}

TEST_F(ConfettiTest, PlayStopAndClearReachEverySystem) {
    Confetti* confetti = Confetti::Instance();
    confetti->Initialize();
    confetti->Play();
    EXPECT_TRUE(confetti->IsPlaying);
    for (size_t i = 0; i < Confetti::effector->particles.size(); ++i)
        EXPECT_TRUE(Confetti::effector->particles[i]->IsPlaying()) << "system " << i;
    // Read before any frame passes, so the count holds the opening burst and nothing the rain adds
    // later.
    int burst = First()->ParticleCount();
    EXPECT_EQ(burst, First()->burstCount) << "played once, not once more as a child";
    Advance(2);
    EXPECT_TRUE(First()->IsPlaying()) << "it rains until stopped";
    EXPECT_GT(First()->ParticleCount(), burst);
    // Stop ends the emission but leaves the slips already falling; Clear then removes those.
    // StopImmediately, further down, has to do both in one call.
    confetti->Stop();
    EXPECT_FALSE(confetti->IsPlaying);
    for (size_t i = 0; i < Confetti::effector->particles.size(); ++i)
        EXPECT_FALSE(Confetti::effector->particles[i]->IsPlaying()) << "system " << i;
    EXPECT_GT(First()->ParticleCount(), 0) << "the slips in the air fall on";
    confetti->Clear();
    for (size_t i = 0; i < Confetti::effector->particles.size(); ++i)
        EXPECT_EQ(Confetti::effector->particles[i]->ParticleCount(), 0) << "system " << i;
    // Plays again so that slips are in the air; otherwise the zero counts after StopImmediately
    // would prove nothing.
    confetti->Play();
    Advance(1);
    ASSERT_GT(First()->ParticleCount(), 0);
    confetti->StopImmediately();
    EXPECT_FALSE(confetti->IsPlaying);
    for (size_t i = 0; i < Confetti::effector->particles.size(); ++i) {
        EXPECT_FALSE(Confetti::effector->particles[i]->IsPlaying()) << "system " << i;
        EXPECT_EQ(Confetti::effector->particles[i]->ParticleCount(), 0)
            << "system " << i << ": no slip falls on over the next board";
    }
}

TEST_F(ConfettiTest, PreloadWaitsForTheBoardsGameUnlessItIsLoaded) {
    Board* board = Board::Instance();
    Confetti::Instance()->Preload();
    EXPECT_FALSE(Confetti::effector) << "the board's game is not loaded yet";
    // The event is fired by hand here and once more below, where the same pointer shows that a
    // second load does not build the effect again.
    board->OnGameLoaded.SafeInvoke();
    ASSERT_TRUE(Confetti::effector) << "made when it loads";
    auto* made = Confetti::effector.get();
    board->OnGameLoaded.SafeInvoke();
    EXPECT_EQ(Confetti::effector.get(), made) << "and only then";

    engine::Destroy(Confetti::Instance()->gameObject());
    Step();
    // Only the flag is set and no event follows, so Preload itself has to make the effect.
    board->IsGameLoaded = true;
    Confetti::Instance()->Preload();
    EXPECT_TRUE(Confetti::effector) << "a loaded game makes it at once";
}

} // namespace
