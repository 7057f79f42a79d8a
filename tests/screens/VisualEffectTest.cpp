#include "screens/VisualEffect.h"

#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"
#include "ui/TouchItem.h"
#include "ui/View.h"

#include <gtest/gtest.h>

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
    view->FXOnDown(button);
    EXPECT_FLOAT_EQ(fx->transform()->position().x, 2);
    EXPECT_FLOAT_EQ(fx->transform()->position().y, 3);
    EXPECT_FLOAT_EQ(fx->transform()->position().z, -1) << "one unit nearer the viewer";

    engine::Destroy(effects->gameObject());
    Step();
    fx->transform()->SetPosition({0, 0, 0});
    logs->Clear();
    view->FXOnDown(button);
    EXPECT_FLOAT_EQ(fx->transform()->position().x, 0) << "gone from the scene, it plays no more";
    EXPECT_FALSE(logs->Has(LogLevel::Info, "Click fx is missing"));
}

} // namespace
