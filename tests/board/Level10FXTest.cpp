/*
 * Exercises the looping glow, which is taken from the object pool, played on a cell and handed
 * back by Stop. Two pool templates are registered for it: one with a skeleton figure as a child,
 * and one without. A test first calls Pool with the template it needs, then takes a glow with Get,
 * plays it and stops it, checking the figure, the layer and the idle count on the way.
 */
#include "board/Level10FX.h"

#include "engine/AnimationSkeleton.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using Marvolt::LayerHelper;
using Marvolt::PoolObjects;

namespace {

class Level10FXTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PoolObjects::RegisterTemplate("Level10FXTest", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("Level10FX", parent);
            auto* figure = engine::GameObject::Create("Glow", go->transform())
                               ->AddComponent<engine::SkeletonAnimation>();
            figure->skeletonDataAsset = "Level10FX";
            go->AddComponent<Level10FX>();
            return go;
        });
        // The same object without its figure, for the case where Play has nothing to animate.
        PoolObjects::RegisterTemplate("Level10FXTestBare", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("Level10FX", parent);
            go->AddComponent<Level10FX>();
            return go;
        });
    }
    // Installs a fresh pool holding one object of the given template. Call it before Get, since
    // SetUp only registers the templates.
    void Pool(const char* templateName) {
        nlohmann::json json = {{"objects", {{{"template", templateName}, {"count", 1}}}}};
        PoolObjects::SetInstance(PoolObjects::FromJson(json));
        PoolObjects::Instance().Init(nullptr);
    }
    static engine::SkeletonAnimation* Figure(Level10FX* fx) {
        return fx->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    }
};

TEST_F(Level10FXTest, AGlowLoopsOnItsCellUntilStoppedAndWaitsInThePoolAfter) {
    Pool("Level10FXTest");
    ASSERT_EQ(PoolObjects::IdleCount<Level10FX>(), 1);
    auto* cell = engine::GameObject::Create("Cell");
    Level10FX* fx = PoolObjects::Get<Level10FX>(cell->transform(), {0, 0.37f, 0}, {1.1f, 1.1f, 1.1f});
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(Figure(fx)->enabled()) << "a glow waits switched off";
    EXPECT_FALSE(fx->IsPlaying());

    fx->Play();
    auto entry = Figure(fx)->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation, "animation");
    EXPECT_TRUE(entry->loop);
    // Time alone does not end the glow; it plays on until Stop is called.
    Advance(3.5f);
    EXPECT_TRUE(fx->IsPlaying()) << "the glow loops while the cell glows";

    // Moving the whole object off the default layer first gives the layer checks below something
    // to prove: Stop has to reset both the root and the child figure.
    LayerHelper::SetLayerRecursively(fx->gameObject(), LayerHelper::Mentor()); // the cell's attention
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(Figure(fx)->enabled());
    EXPECT_EQ(PoolObjects::IdleCount<Level10FX>(), 1);
    EXPECT_EQ(fx->transform()->parent(), PoolObjects::poolTransform());
    EXPECT_EQ(fx->gameObject()->layer(), LayerHelper::Default());
    EXPECT_EQ(Figure(fx)->gameObject()->layer(), LayerHelper::Default());

    // Getting the same pointer back shows that Stop returned the object in a usable state and that
    // the pool made no second one.
    EXPECT_EQ(PoolObjects::Get<Level10FX>(cell->transform()), fx) << "the next glow is the same object";
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, ""), 0);
}

TEST_F(Level10FXTest, AGlowWithoutItsAnimationIsReportedAndStillGoesBackToThePool) {
    Pool("Level10FXTestBare");
    Level10FX* fx = PoolObjects::Get<Level10FX>(engine::GameObject::Create("Cell")->transform());
    ASSERT_NE(fx, nullptr);
    fx->Play();
    EXPECT_FALSE(fx->IsPlaying());
    // Stop must hand the object back even though nothing was playing, or the pool would lose it.
    fx->Stop();
    EXPECT_EQ(PoolObjects::IdleCount<Level10FX>(), 1);
    EXPECT_GE(logs->Count(engine::LogLevel::Warning, "Skeleton animation is missing"), 1);
}

} // namespace
