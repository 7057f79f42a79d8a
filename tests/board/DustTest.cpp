/*
 * Exercises the dust puff that plays at a board object and returns to the object pool by itself.
 * The fixture loads a pool with one idle puff and places a picture at a known point. The pooled
 * tests then ask VisualEffect for puffs under that picture, advance the engine's time and read the
 * idle count to learn whether a puff is out or back. The last test bypasses the pool and plays a
 * puff built by hand.
 */
#include "board/Dust.h"

#include "board/BoardTemplates.h"
#include "board/ContentAnimation/AnimatedBoard.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/LayerHelper.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "screens/VisualEffect.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

namespace {

using Marvolt::LayerHelper;
using Marvolt::PoolObjects;

class DustTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BoardTemplates::Register();
        // One puff to start with, so that the number of Dust objects made tells reuse (still 1)
        // from growth (2).
        nlohmann::json pool = {{"objects", {{{"template", BoardTemplates::DustName}, {"count", 1}}}}};
        PoolObjects::SetInstance(PoolObjects::FromJson(pool));
        // Init goes through Instance(), so the pool built from this JSON has to be installed
        // first.
        PoolObjects::Instance().Init(nullptr);
        picture = engine::GameObject::Create("Picture");
        picture->transform()->SetPosition({1, 2, 0});
    }
    static std::vector<Dust*> Puffs() { return board_testing::Made<Dust>(); }
    static int Made() { return board_testing::MadeCount<Dust>(); }

    engine::GameObject* picture = nullptr;
};

TEST_F(DustTest, APuffPlaysAtItsParentAndIsBackInThePoolAfterASecond) {
    ASSERT_EQ(PoolObjects::IdleCount<Dust>(), 1);
    VisualEffect::Instance()->Dust(picture->transform());
    EXPECT_EQ(PoolObjects::IdleCount<Dust>(), 0);
    Dust* dust = Puffs().front();
    EXPECT_EQ(dust->transform()->parent(), picture->transform());
    EXPECT_EQ(dust->transform()->position(), (engine::Vector3{1, 2, 0}));
    EXPECT_TRUE(dust->dustParcicle->IsAlive());
    Advance(0.95f);
    EXPECT_EQ(PoolObjects::IdleCount<Dust>(), 0) << "still puffing";
    // 0.95 + 0.1 = 1.05 s, just past the puff's one second.
    Advance(0.1f);
    EXPECT_EQ(PoolObjects::IdleCount<Dust>(), 1) << "back after 1 s";
    EXPECT_EQ(dust->transform()->parent(), PoolObjects::poolTransform());
}

TEST_F(DustTest, PuffsAgainAndAgainUseThePoolsOwnAndComeBackAsTheyWere) {
    for (int round = 0; round < 20; ++round) {
        VisualEffect::Instance()->Dust(picture->transform());
        // The picture is lifted onto another layer while the puff plays under it.
        LayerHelper::SetLayerRecursively(picture, LayerHelper::Popup());
        Advance(1.05f);
        ASSERT_EQ(PoolObjects::IdleCount<Dust>(), 1) << "round " << round;
        EXPECT_EQ(Made(), 1) << "round " << round << ": the pool did not grow";
        Dust* dust = Puffs().front();
        EXPECT_EQ(dust->gameObject()->layer(), LayerHelper::Default()) << round;
        EXPECT_EQ(dust->cloud->gameObject()->layer(), LayerHelper::Default()) << round;
        EXPECT_EQ(dust->cloud->color.a, 0) << round << ": the cloud is hidden";
        EXPECT_FALSE(dust->dustParcicle->IsAlive()) << round;
        // Each round has to begin with the picture on the default layer, as the first one did.
        LayerHelper::SetLayerRecursively(picture, LayerHelper::Default());
    }
}

TEST_F(DustTest, TwoPuffsAtOnceEachGoBackAfterTheirOwnSecond) {
    VisualEffect::Instance()->Dust(picture->transform());
    Advance(0.5f);
    VisualEffect::Instance()->Dust(picture->transform());
    EXPECT_EQ(Made(), 2) << "the pool makes a second while the first plays";
    // The puffs started at 0 and 0.5 s. It is now 1.05 s, so the first is done and the second has
    // played 0.55 s; the next advance takes the second to 1.05 s.
    Advance(0.55f);
    EXPECT_EQ(PoolObjects::IdleCount<Dust>(), 1);
    Advance(0.5f);
    EXPECT_EQ(PoolObjects::IdleCount<Dust>(), 2);
    VisualEffect::Instance()->Dust(picture->transform());
    VisualEffect::Instance()->Dust(picture->transform());
    EXPECT_EQ(Made(), 2) << "both are used again";
}

TEST_F(DustTest, APuffWithoutParticlesIsReported) {
    auto* go = engine::GameObject::Create("Bare");
    auto* dust = go->AddComponent<Dust>();
    // Nothing has given this component its particles, so Play has to report that and return.
    dust->Play();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Dust particles is missing"));
}

} // namespace
