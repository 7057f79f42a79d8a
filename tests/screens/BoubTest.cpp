/*
 * Queues keyed moves, scales, fades and turns on a Boub, steps the engine by hand and reads the
 * results from its transform and sprite renderer. The fixture's Make builds the object and keeps
 * the renderer for the tests; one test passes it by to see the warnings.
 */
#include "screens/Boub.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;

class BoubTest : public testing_support::EngineFixture {
protected:
    // The object stays switched off until its renderer and sprite are set, so the Boub finds both
    // when it first becomes active.
    Boub* Make() {
        auto* go = engine::GameObject::Create("Boub", nullptr, false);
        sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "FX/star";
        auto* boub = go->AddComponent<Boub>();
        go->SetActive(true);
        return boub;
    }
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(BoubTest, AtRestItIsHiddenSmallAndInItsStartColour) {
    Boub* boub = Make();
    // Moved away first, so the zero position below can only come from Reset.
    boub->transform()->SetLocalPosition({3, 4, 0});
    boub->Reset();
    EXPECT_EQ(boub->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(boub->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(sprite->color, Boub::startColor);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(logs->Count(LogLevel::Warning, ""), 0);
}

TEST_F(BoubTest, EachChainStepsThroughItsOwnKeys) {
    Boub* boub = Make();
    boub->AddMoveParam({1, 0, 0}, 0.1f);
    boub->AddMoveParam({1, 1, 0}, 0.1f);
    boub->AddMoveParam({0, 1, 0}, 0.1f);
    boub->AddScalePram({2, 2, 1}, 0.1f);
    boub->AddFadeParam(0.2f, 0.15f);
    boub->AddRotateParam(90, 0.2f);
    boub->Play();
    EXPECT_TRUE(sprite->enabled());
    // The chains run side by side: at 0.12 s the 0.1 s scale is done and the second move has just
    // begun; at 0.22 s the third has; at 0.34 s all are over.
    Advance(0.12f, 0.005f);
    EXPECT_NEAR(boub->transform()->localPosition().x, 1, 0.05f) << "the first move";
    EXPECT_NEAR(boub->transform()->localScale().x, 2, 1e-4f) << "the only scale";
    Advance(0.1f, 0.005f);
    EXPECT_NEAR(boub->transform()->localPosition().y, 1, 0.05f) << "the second move";
    EXPECT_NEAR(sprite->color.a, 0.2f, 1e-4f);
    Advance(0.12f, 0.005f);
    EXPECT_NEAR(boub->transform()->localPosition().x, 0, 1e-4f) << "the third move";
    EXPECT_NEAR(boub->transform()->localPosition().y, 1, 1e-4f);
    EXPECT_NEAR(boub->transform()->localScale().x, 2, 1e-4f) << "scaled once and left so";
    EXPECT_NEAR(boub->transform()->localEulerZ(), 90, 1e-3f);
    boub->SetRotate(30);
    EXPECT_FLOAT_EQ(boub->transform()->localEulerZ(), 30);
}

TEST_F(BoubTest, WithoutASpriteItSaysSo) {
    // This object is active from the start, so the warnings are expected without stepping a frame.
    auto* go = engine::GameObject::Create("Bare");
    go->AddComponent<Boub>();
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Sprite is missing"));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Renderer component is missing"));
}

} // namespace
