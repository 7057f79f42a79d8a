/*
 * Drives particle effects frame by frame and checks what they count, where they fly and what they
 * draw. An effect is made on a fresh object, given its settings and played, then moved on with the
 * fixture's Step or Advance before its particles or mesh are read. The plain fixture suits tests
 * of the simulation, since its headless engine leaves meshes empty. Tests of drawing and of seeds
 * first start the engine again with a back end that is not headless, and only then make the effect
 * they look at.
 */
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Screen.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

class ParticleTest : public testing_support::EngineFixture {
protected:
    ParticleSystem* Effect(const char* name, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        return go->AddComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, PlaysAtAPositionAndDiesOutAfterStopping) {
    auto* fx = Effect("ClickFX");
    fx->duration = 0.5f;
    fx->startLifetime = 0.4f;
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(fx->IsAlive());
    fx->PlayAt({2, 3, -1});
    EXPECT_EQ(fx->transform()->position(), (Vector3{2, 3, -1}));
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), fx->burstCount);
    Advance(0.5f, 0.05f);
    EXPECT_FALSE(fx->IsPlaying()); // a play lasts its duration
    EXPECT_TRUE(fx->IsAlive());
    EXPECT_EQ(fx->EmittedCount(), fx->burstCount + 10); // 20 a second for half a second
    // Particles born near the end of the play, at 0.5 s, live 0.4 s longer, so the last are gone
    // by about 0.9 s. Running on to 0.95 s leaves one frame to spare.
    Advance(0.45f, 0.05f);
    EXPECT_FALSE(fx->IsAlive());
    EXPECT_EQ(fx->ParticleCount(), 0);
}

TEST_F(ParticleTest, StopImmediatelyClearsAndLoopsKeepEmitting) {
    auto* confetti = Effect("Confetti");
    auto* child = Effect("Ribbons", confetti->transform());
    confetti->loop = true;
    confetti->Play();
    EXPECT_TRUE(child->IsPlaying()); // children play along
    Advance(3);
    EXPECT_TRUE(confetti->IsPlaying());
    confetti->Stop();
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_TRUE(confetti->IsAlive());
    // Stop lets live particles finish, so the effect is played again to give StopImmediately
    // something to remove, in the child as well.
    confetti->Play();
    confetti->StopImmediately();
    EXPECT_FALSE(confetti->IsAlive());
    EXPECT_EQ(child->ParticleCount(), 0);
    confetti->Play();
    // Clear takes the particles away but, unlike StopImmediately, leaves the effect playing.
    confetti->Clear();
    EXPECT_EQ(confetti->ParticleCount(), 0);
    EXPECT_TRUE(confetti->IsPlaying());
}

TEST_F(ParticleTest, FitsItsSpreadToTheScreenWidth) {
    auto* fx = Effect("Confetti");
    struct Case {
        int width;
        float expected;
    };
    // The spread keeps its base up to a width of 1125, then grows in proportion: 1687 gives 13.5 *
    // 1687 / 1125, about 20.24. It is capped at twice the base, so 3000 gives 27 where plain
    // proportion would give 36.
    for (Case c :
         {Case{1080, 13.5f}, Case{1125, 13.5f}, Case{1687, 13.5f * 1687 / 1125}, Case{3000, 27.0f}}) {
        SCOPED_TRACE(c.width);
        Screen::SetSize(c.width, 1920);
        fx->FitToScreenWidth(13.5f);
        EXPECT_FLOAT_EQ(fx->shapeScale.x, c.expected);
    }
}

TEST_F(ParticleTest, HeadlessRunsDrawNothing) {
    auto* fx = Effect("Dust");
    fx->Play();
    Step(3);
    EXPECT_GT(fx->ParticleCount(), 0);
    EXPECT_TRUE(fx->mesh->vertices.empty());
}

} // namespace

namespace {
// A back end that draws nothing but is not headless, so effects fill their meshes.
class MeshOnlyBackend final : public Backend {
public:
    bool Init(const EngineConfig&) override { return true; }
    void PollEvents() override {}
    bool Render() override { return true; }
    bool IsHeadless() const override { return false; }
    double NowSeconds() const override { return 0; }
};

class ParticleSeedTest : public ParticleTest {
protected:
    // The corners of every spark after a few frames of a burst, in a fresh run with the seed.
    std::vector<Vector3> SparksOfRun(uint64_t seed) {
        Engine::Stop();
        EngineConfig config = Config();
        config.seed = seed;
        // EXPECT is used because ASSERT macros return without a value, which a function returning
        // a vector cannot do.
        EXPECT_TRUE(Engine::Start(config, std::make_unique<MeshOnlyBackend>()));
        auto* fx = Effect("Sparks");
        fx->Play();
        Step(3);
        // The corners are returned by value, so they stay usable after the next run has stopped
        // this engine.
        return fx->mesh->vertices;
    }
};
} // namespace

TEST_F(ParticleSeedTest, APictureParticleShowsItsSpriteInFullColourUntilItFades) {
    SparksOfRun(7); // a run whose effects fill their meshes
    auto* fx = Effect("Confetti");
    fx->sprite = "FX/confetti";
    fx->startColor = {1, 0.5f, 0, 1};
    fx->startLifetime = 1;
    fx->fadeStart = 0.8f;
    fx->burstCount = 1;
    // A burst of one and no further emission leave a single particle, hence one quad of four
    // corners.
    fx->emissionRate = 0;
    fx->Play();
    // 30 frames of 1/60 s make 0.5 s of a 1 s life, which is before the fade starts at 0.8.
    Step(30, 1.0f / 60);
    ASSERT_EQ(fx->materials.size(), 1u);
    EXPECT_EQ(fx->materials[0]->sprite, "FX/confetti") << "the picture is the particles' texture";
    ASSERT_EQ(fx->mesh->vertices.size(), 4u);
    EXPECT_EQ(fx->mesh->uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}})) << "the whole picture";
    EXPECT_EQ(fx->mesh->colors[0], fx->startColor) << "halfway through its life, still in full colour";
    float fullWidth = fx->mesh->vertices[1].x - fx->mesh->vertices[0].x;
    // Now 54 frames, or 0.9 s, have passed. The fade runs from 0.8 to 1, so (0.9 - 0.8) / 0.2
    // leaves half of the alpha.
    Step(24, 1.0f / 60);
    EXPECT_NEAR(fx->mesh->colors[0].a, 0.5f, 0.05f) << "half faded halfway through its last fifth";
    EXPECT_LT(fx->mesh->vertices[1].x - fx->mesh->vertices[0].x, fullWidth) << "and shrinking";
    fx->sprite.clear();
    Step();
    EXPECT_TRUE(fx->materials.empty()) << "without a picture, plain quads again";
}

TEST_F(ParticleSeedTest, TheRunsSeedDecidesWhereSparksFly) {
    std::vector<Vector3> first = SparksOfRun(7), again = SparksOfRun(7), other = SparksOfRun(8);
    // Two empty lists would also compare equal, so the run must have drawn something first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again) << "the same seed, the same sparks";
    EXPECT_NE(first, other) << "another seed, other sparks";
}

namespace {

TEST_F(ParticleTest, ParticlesStartInTheirDirectionInOneOfTheirColoursAndSpin) {
    auto* fx = Effect("Confetti");
    const std::vector<Color> paper{{1, 0, 0, 1}, {0, 0, 1, 1}};
    fx->startColors = paper;
    fx->startDirection = 270;
    fx->startSpread = 20;
    fx->startSpin = 300;
    fx->gravity = 0;
    fx->burstCount = 40;
    fx->emissionRate = 0;
    fx->Play();
    ASSERT_EQ(fx->Particles().size(), 40u);
    std::vector<float> angles;
    for (const auto& p : fx->Particles()) {
        EXPECT_LT(p.velocity.y, 0) << "down";
        // Sideways speed over downward speed is the tangent of the angle from straight down. One
        // degree is added to the spread of 20 to allow for rounding.
        EXPECT_LE(std::abs(p.velocity.x), std::abs(p.velocity.y) * std::tan(21 * Deg2Rad))
            << "within 20 degrees";
        EXPECT_TRUE(p.color == paper[0] || p.color == paper[1]) << "one of the given colours";
        EXPECT_LE(std::abs(p.spin), 300);
        angles.push_back(p.angle);
    }
    // Six frames of 0.05 s make 0.3 s, so a spin of 200 adds 60 degrees. Angles are matched by
    // index, which holds only while no particle dies or changes place.
    Step(6, 0.05f);
    for (size_t i = 0; i < fx->Particles().size(); ++i)
        EXPECT_NEAR(fx->Particles()[i].angle, angles[i] + fx->Particles()[i].spin * 0.3f, 1e-3f)
            << "it turns";
}

TEST_F(ParticleTest, WithoutColoursParticlesTakeTheStartColourAndKeepStill) {
    auto* fx = Effect("Sparks");
    fx->startColor = {0.5f, 0.25f, 1, 1};
    fx->Play();
    ASSERT_FALSE(fx->Particles().empty());
    for (const auto& p : fx->Particles()) {
        EXPECT_EQ(p.color, fx->startColor);
        EXPECT_EQ(p.spin, 0);
        EXPECT_GT(p.velocity.y, 0) << "up by default";
    }
}

} // namespace
