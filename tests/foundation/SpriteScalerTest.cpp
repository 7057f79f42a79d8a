/*
 * Checks a component that scales a background sprite until it covers the camera's view while
 * keeping its proportions. Enabling it fits the sprite at once if a camera exists, and a routine
 * then follows screen changes about once a second. The tests therefore set the screen and camera
 * first, move time forward with Advance or Step, and read the sprite's scale and the number of
 * running routines.
 */
#include "foundation/SpriteScaler.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class SpriteScalerTest : public testing_support::EngineFixture {
protected:
    // The orthographic size is half the view's height, so 5 gives a view 10 high.
    void MakeCamera(float orthographicSize = 5) {
        auto* go = engine::GameObject::Create("BackgroundCamera");
        go->AddComponent<engine::Camera>()->orthographicSize = orthographicSize;
    }
    // A background sprite of the given size and its scaler, enabled at once.
    SpriteScaler* MakeScaler(engine::Vector2 size, engine::Vector3 normal = {1, 1, 1}) {
        engine::Sprites::Define(
            {"background", size.x, size.y, engine::SpriteShape::Solid, engine::Color::White(), "", 0});
        // Starts inactive so that the sprite and the designed size are in place before the
        // component is enabled; SetActive below triggers the first fit.
        auto* go = engine::GameObject::Create("Background", nullptr, false);
        sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "background";
        go->transform()->SetLocalScale(normal);
        auto* scaler = go->AddComponent<SpriteScaler>();
        scaler->Sprite = sprite;
        scaler->NormalDefaultSize = normal;
        go->SetActive(true);
        return scaler;
    }
    float Scale() const { return sprite->transform()->localScale().y; }
    // Null until MakeScaler runs and replaced by each call, so Scale() may only be used after it.
    engine::SpriteRenderer* sprite = nullptr;
};

// The camera's view is 10 high; it is width/height of the screen times 10 wide.
TEST_F(SpriteScalerTest, CoversTheViewAsSoonAsItIsEnabledAndFollowsScreenChanges) {
    struct Case {
        const char* name;
        engine::Vector2 size;
        engine::Vector3 normal;
        int width, height; // the screen after the change
        // Expected y scale before and after the change: the larger of view width / sprite width
        // and view height / sprite height. For the 4 x 8 sprite in portrait, 5.625 / 4 = 1.406
        // beats 10 / 8 = 1.25.
        float first, second;
    };
    const Case cases[] = {
        // portrait 1080x1920: view 5.625 x 10
        {"narrow sprite: the width decides", {4, 8}, {1, 1, 1}, 1920, 1080, 5.625f / 4, 17.7778f / 4},
        {"wide sprite: the height decides", {20, 5}, {1, 1, 1}, 1080, 2400, 2, 2},
        {"designed at twice its size", {4, 8}, {2, 2, 1}, 1920, 1080, 2 * 5.625f / 8, 2 * 17.7778f / 8},
        {"tall phone", {6, 6}, {1, 1, 1}, 1080, 2400, 10.0f / 6, 10.0f / 6},
    };
    for (const auto& c : cases) {
        Restart();
        engine::Screen::SetSize(1080, 1920);
        MakeCamera();
        SpriteScaler* scaler = MakeScaler(c.size, c.normal);
        EXPECT_NEAR(Scale(), c.first, 1e-3f) << c.name << ": at once";
        EXPECT_NEAR(sprite->transform()->localScale().x / Scale(), c.normal.x / c.normal.y, 1e-4f)
            << c.name << ": proportions kept";
        // The scaler's own factors are relative to the designed size. At twice the size, 5.625 / 8
        // = 0.703 times 2 gives 1.406.
        EXPECT_NEAR(std::max(scaler->scale().x, scaler->scale().y) * c.normal.y, c.first, 1e-3f) << c.name;

        engine::Screen::SetSize(c.width, c.height);
        Advance(0.5f);
        EXPECT_NEAR(Scale(), c.first, 1e-3f) << c.name << ": the screen is checked once a second";
        // Brings the total to 1.1 seconds, just past the next check.
        Advance(0.6f);
        EXPECT_NEAR(Scale(), c.second, 1e-3f)
            << c.name << ": after the change, measured from the designed size";
    }
}

TEST_F(SpriteScalerTest, StopsListeningWhileDisabled) {
    engine::Screen::SetSize(1080, 1920);
    MakeCamera();
    SpriteScaler* scaler = MakeScaler({4, 8});
    const float portrait = Scale();
    scaler->SetEnabled(false);
    scaler->SetEnabled(true);
    EXPECT_EQ(engine::Routines::RunningOn(scaler), 1) << "one listener after a quick off and on";
    scaler->SetEnabled(false);
    engine::Screen::SetSize(1920, 1080);
    // Long enough for several checks, so a listener still running would have refitted the sprite.
    Advance(3);
    EXPECT_NEAR(Scale(), portrait, 1e-4f) << "disabled";
    EXPECT_EQ(engine::Routines::RunningOn(scaler), 0) << "the listener ended";
    scaler->SetEnabled(true);
    EXPECT_NEAR(Scale(), 17.7778f / 4, 1e-3f) << "enabled again: the new size at once";
}

TEST_F(SpriteScalerTest, WaitsForACamera) {
    SpriteScaler* scaler = MakeScaler({4, 8});
    Step(3);
    EXPECT_NEAR(Scale(), 1, 1e-4f) << "no camera yet";
    EXPECT_EQ(engine::Routines::RunningOn(scaler), 1);
    MakeCamera();
    Step(2);
    // The screen is not set in this test, so 5.625 relies on the fixture starting with a 1080 x
    // 1920 shape.
    EXPECT_NEAR(Scale(), 5.625f / 4, 1e-3f) << "fitted once a camera is there";
}

} // namespace
