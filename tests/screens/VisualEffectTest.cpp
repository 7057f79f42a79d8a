/*
 * Drives the effects object as the game would and reads the outcome from what it touches: particle
 * positions, the fade sprite's alpha and the captured log. Presses come in through View::FXOnDown
 * or straight through ClickFX. Two tests take the bare instance, whose parts are unset, and the
 * other two the instance that EffectTemplates builds. Warnings about missing parts come when the
 * object starts, so a Step has to pass before the log is judged. Fade times run on the steps the
 * tests give them.
 */
#include "screens/VisualEffect.h"

#include "board/CameraShake.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/FadeScreen.h"
#include "screens/EffectTemplates.h"
#include "screens/TextLevelUp.h"
#include "support/EngineFixture.h"
#include "ui/TouchItem.h"
#include "ui/View.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::LogLevel;
using Marvolt::UI::View;

namespace {

class VisualEffectTest : public testing_support::EngineFixture {};

TEST_F(VisualEffectTest, WhileInTheSceneItIsTheClickEffectOfEveryPress) {
    auto* view = engine::GameObject::Create("Menu")->AddComponent<View>();
    auto* button = engine::GameObject::Create("Button")->AddComponent<TouchItem>();
    button->transform()->SetPosition({2, 3, 0});

    VisualEffect* effects = VisualEffect::Instance();
    ASSERT_NE(effects, nullptr);
    view->FXOnDown(button);
    EXPECT_TRUE(logs->Has(LogLevel::Info, "Click fx is missing")) << "no effect set";

    auto* fx = engine::GameObject::Create("ClickFX")->AddComponent<engine::ParticleSystem>();
    effects->clickFX = fx;
    // The button stands at (2, 3, 0), so the press must carry the effect to (2, 3, -1).
    view->FXOnDown(button);
    EXPECT_FLOAT_EQ(fx->transform()->position().x, 2);
    EXPECT_FLOAT_EQ(fx->transform()->position().y, 3);
    EXPECT_FLOAT_EQ(fx->transform()->position().z, -1) << "one unit nearer the viewer";

    engine::Destroy(effects->gameObject());
    Step();
    // Only the effects object was destroyed, not the particle system. Back at the origin, the
    // particles would jump to x 2 again if a press still reached them.
    fx->transform()->SetPosition({0, 0, 0});
    // The first press logged the same message, so without this the last check would find the old
    // line.
    logs->Clear();
    view->FXOnDown(button);
    EXPECT_FLOAT_EQ(fx->transform()->position().x, 0) << "gone from the scene, it plays no more";
    EXPECT_FALSE(logs->Has(LogLevel::Info, "Click fx is missing"));
}

TEST_F(VisualEffectTest, EffectsMissingTheirDesignSayWhatIsMissingWhenTheyStart) {
    VisualEffect::Instance();
    Step();
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Main camera don't have CameraShake component"));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Click fx is missing"));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Level 24 building particles are missing"));
    logs->Clear();
    // The same missing part is a warning at the start but only an info line when the effect is
    // asked for, hence the cleared log in between.
    VisualEffect::Instance()->DestroyBrickmoorBuilding({0, 0, 0});
    EXPECT_TRUE(logs->Has(LogLevel::Info, "Level 24 building particles are missing"));
}

TEST_F(VisualEffectTest, TheGameScreensEffectsHaveEveryPartAndStartQuietly) {
    engine::Camera* camera = TestCamera();
    VisualEffect* effects = EffectTemplates::Effects();
    Step();
    EXPECT_EQ(VisualEffect::Instance(), effects);
    EXPECT_TRUE(effects->clickFX);
    EXPECT_TRUE(effects->Destroy24LevelBuilding);
    EXPECT_TRUE(effects->cameraShake);
    EXPECT_TRUE(effects->fadeScreen);
    ASSERT_TRUE(effects->blur);
    EXPECT_EQ(Marvolt::UI::Blur::Scene(), effects->blur.get()) << "the frames blur through the effects' blur";
    EXPECT_EQ(VisualEffect::Blur(), effects->blur.get());
    EXPECT_EQ(effects->blur->cameraMenu.get(), camera);
    ASSERT_TRUE(effects->levelUpTextFX);
    EXPECT_EQ(effects->levelUpTextFX->TextCount(), EffectTemplates::LevelUpTextCount);
    EXPECT_EQ(effects->levelUpTextFX->FreeCount(), EffectTemplates::LevelUpTextCount);
    EXPECT_EQ(logs->Count(LogLevel::Warning, ""), 0) << "an ordinary start logs no warning";

    effects->ClickFX({1, 2, 0});
    EXPECT_EQ(effects->clickFX->transform()->position(), (engine::Vector3{1, 2, -1}));
    EXPECT_EQ(effects->clickFX->ParticleCount(), effects->clickFX->burstCount) << "the sparks fly";
    Advance(0.6f);
    EXPECT_FALSE(effects->clickFX->IsAlive()) << "and are gone";

    effects->DestroyBrickmoorBuilding({-2, 5, 0});
    EXPECT_EQ(effects->Destroy24LevelBuilding->transform()->position(), (engine::Vector3{-2, 5, -1}));
    EXPECT_TRUE(effects->Destroy24LevelBuilding->IsPlaying());
}

TEST_F(VisualEffectTest, FadesFollowTheirTimesAndTheirActionsAlwaysCome) {
    VisualEffect* effects = EffectTemplates::Effects();
    Step();
    engine::SpriteRenderer* screen = effects->fadeScreen->screenSprite();
    ASSERT_NE(screen, nullptr);
    int done = 0;
    // The action is due after 0.2 s: at 0.1 s it has not run, at 0.22 s it has, with the alpha at
    // 0.8.
    effects->FadeScreenIn(0.8f, 0.2f, engine::Color::White(), [&] { ++done; });
    EXPECT_TRUE(screen->enabled());
    Advance(0.1f);
    EXPECT_EQ(done, 0);
    Advance(0.12f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(screen->color.a, 0.8f, 1e-4f);
    effects->FadeScreenOut(0.3f, [&] { ++done; });
    Advance(0.32f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(screen->enabled()) << "the clear screen is put away";

    effects->FadeScteenInOut(0.8f, 0.1f, 0, 0.2f, engine::Color::White());
    float brightest = 0;
    // 25 frames of 0.015 s cover 0.375 s, past the 0.3 s of the flash. The maximum is kept because
    // no frame lands on the peak at 0.1 s; the nearest fall at 0.09 and 0.105 s.
    for (int frame = 0; frame < 25; ++frame) {
        Step(1, 0.015f);
        brightest = std::max(brightest, screen->color.a);
    }
    EXPECT_NEAR(brightest, 0.8f, 0.02f) << "the flash of an explosion";
    EXPECT_FALSE(screen->enabled()) << "gone after 0.1 s in and 0.2 s out";

    // Without a fade screen a call that waits is not left waiting.
    effects->fadeScreen = nullptr;
    // No step follows these three calls, so each action must run inside its call: done goes from 2
    // to 5, with one warning for each.
    effects->FadeScreenIn(1, 0.5f, engine::Color::White(), [&] { ++done; });
    effects->FadeScreenIn(1, 0.5f, engine::Color::White(), 3, [&] { ++done; });
    effects->FadeScreenOut(0.5f, [&] { ++done; });
    EXPECT_EQ(done, 5);
    EXPECT_EQ(logs->Count(LogLevel::Warning, "FadeScreenFX object not found"), 3);
}

} // namespace
