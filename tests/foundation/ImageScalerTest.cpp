/*
 * Checks a component that scales its object so that the sprite covers the camera's view, or
 * matches its width alone, and that follows later screen changes. Each case sets up camera, sprite
 * and picture, activates the picture, then turns the screen and moves time across the next check.
 * The last test covers an object without a sprite.
 */
#include "foundation/ImageScaler.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ImageScalerTest : public testing_support::EngineFixture {};

// The camera's view is 10 high and 5.625 wide on a portrait screen.
TEST_F(ImageScalerTest, FitsItsOwnSpriteToTheView) {
    struct Case {
        const char* name;
        engine::Vector2 size;
        bool widthOnly;
        engine::Vector3 expected;
        engine::Vector3 landscape; // after the screen turns to 1920x1080
    };
    const float wide = 17.7778f; // the view's width on the landscape screen
    // Covering takes the larger ratio for all axes: for 4 by 8, 5.625 / 4 = 1.40625 beats 10 / 8 =
    // 1.25. For 20 by 5 the height's 10 / 5 = 2 wins on both screens.
    const Case cases[] = {
        {"cover: the width decides",
         {4, 8},
         false,
         {1.40625f, 1.40625f, 1.40625f},
         {wide / 4, wide / 4, wide / 4}},
        {"cover: the height decides", {20, 5}, false, {2, 2, 2}, {2, 2, 2}},
        {"width only keeps height and depth", {4, 8}, true, {1.40625f, 0.5f, 3}, {wide / 4, 0.5f, 3}},
    };
    for (const auto& c : cases) {
        Restart();
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->orthographicSize = 5;
        engine::Sprites::Define(
            {"picture", c.size.x, c.size.y, engine::SpriteShape::Solid, engine::Color::White(), "", 0});
        // Created inactive so that sprite, scale and widthOnly are in place before activation
        // applies the fit.
        auto* go = engine::GameObject::Create("Picture", nullptr, false);
        go->AddComponent<engine::SpriteRenderer>()->sprite = "picture";
        // Three different values show which axes the scaler overwrites and which it keeps.
        go->transform()->SetLocalScale({7, 0.5f, 3});
        go->AddComponent<ImageScaler>()->widthOnly = c.widthOnly;
        go->SetActive(true);
        auto expect = [&](engine::Vector3 e, const char* when) {
            const engine::Vector3 s = go->transform()->localScale();
            EXPECT_NEAR(s.x, e.x, 1e-3f) << c.name << ": " << when;
            EXPECT_NEAR(s.y, e.y, 1e-3f) << c.name << ": " << when;
            EXPECT_NEAR(s.z, e.z, 1e-3f) << c.name << ": " << when;
        };
        expect(c.expected, "at once");
        engine::Screen::SetSize(1920, 1080);
        // The new size is picked up by a check about a second later, so the old scale must still
        // hold at 0.9 s and be replaced by 1.1 s.
        Advance(0.9f);
        expect(c.expected, "before the next check");
        Advance(0.2f);
        expect(c.landscape, "after the screen turned");
    }
}

TEST_F(ImageScalerTest, WithoutASpriteItWarnsAndLeavesTheObject) {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* go = engine::GameObject::Create("Picture");
    go->AddComponent<ImageScaler>();
    Step();
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "ImageScaler: sprite is missing"), 1);
    EXPECT_EQ(go->transform()->localScale().x, 1);
}

} // namespace
