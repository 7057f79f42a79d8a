/*
 * Checks ray and point queries against box colliders, and the camera's conversions between screen
 * and world. The query tests place boxes at known spots, cast rays along +z from z = -10, and
 * compare the collider that comes back. The camera test converts points both ways, so an error in
 * either direction shows.
 */
#include "engine/Physics.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <cmath>

using namespace engine;

namespace {

class PhysicsTest : public testing_support::EngineFixture {
protected:
    // The object has no parent, so its local position is also its world position. The size is in
    // local units and is scaled and turned with the transform.
    BoxCollider* Box(const char* name, Vector3 pos, int layer = 0, Vector3 size = {1, 1, 1}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(pos);
        go->SetLayer(layer);
        auto* c = go->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
};

} // namespace

TEST_F(PhysicsTest, RaycastPicksTheNearestEnabledColliderInTheMask) {
    // Along the ray the order is disabled (-2), other layer (-1), middle (1), far (5). The box at
    // x = 3 is nearest in z but lies off the ray.
    auto* nearDisabled = Box("near-disabled", {0, 0, -2});
    nearDisabled->SetEnabled(false);
    Box("near-other-layer", {0, 0, -1}, LayerMask::NameToLayer("Popup"));
    Box("middle", {0, 0, 1});
    Box("far", {0, 0, 5});
    Box("beside", {3, 0, -3});
    Ray down{{0, 0, -10}, {0, 0, 1}};

    struct Case {
        const char* name;
        uint32_t mask;
        const char* expected;
    };
    const Case cases[] = {
        {"everything", LayerMask::Everything, "near-other-layer"},
        {"default only", 1u << 0, "middle"},
        {"popup only", LayerMask::GetMask({"Popup"}), "near-other-layer"},
        {"empty mask", 0u, nullptr},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(down, 1000, c.mask);
        // A null expected name means that nothing may be hit, so the hit must not be read.
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.name;
        EXPECT_EQ(hit->collider->gameObject()->name(), c.expected) << c.name;
    }
    // An inactive object's collider is never hit.
    GameObject::Create("x");
    FindGameObject("middle")->SetActive(false);
    auto hit = Physics::Raycast(down, 1000, 1u << 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "far");
}

TEST_F(PhysicsTest, RaycastFollowsTheObjectsScaleAndTurn) {
    auto* c = Box("wide", {0, 0, 0}, 0, {1, 1, 1});
    // The box now reaches from -2 to 2 in x but still only 0.5 up, so 1.9 across hits and 0.6 up
    // misses. After the quarter turn the long side lies along y and the answers swap.
    c->transform()->SetLocalScale({4, 1, 1});
    EXPECT_TRUE(Physics::Raycast({{1.9f, 0, -10}, {0, 0, 1}}));
    EXPECT_FALSE(Physics::Raycast({{0, 0.6f, -10}, {0, 0, 1}}));
    c->transform()->SetLocalEulerZ(90);
    EXPECT_TRUE(Physics::Raycast({{0, 1.9f, -10}, {0, 0, 1}}));
    EXPECT_FALSE(Physics::Raycast({{1.9f, 0, -10}, {0, 0, 1}}));
    EXPECT_EQ(Physics::OverlapPoint({0, 1.5f}), c);
}

TEST_F(PhysicsTest, ScreenAndWorldRoundTrip) {
    Camera* cam = TestCamera();
    cam->orthographicSize = 9.6f;
    cam->transform()->SetLocalPosition({2, -1, -10});
    struct Case {
        const char* name;
        Vector2 screen;
        Vector2 world;
    };
    // The orthographic size is half the visible height, so half the width is 9.6 * 1080 / 1920 =
    // 5.4. The bottom left corner is then (2 - 5.4, -1 - 9.6).
    const float halfW = 9.6f * Screen::width() / Screen::height();
    const Case cases[] = {
        {"centre", {540, 960}, {2, -1}},
        {"bottom left", {0, 0}, {2 - halfW, -10.6f}},
        {"top right", {1080, 1920}, {2 + halfW, 8.6f}},
    };
    for (const Case& c : cases) {
        // The z passed in is the distance from the camera: 10 in front of z = -10 lands on the
        // plane z = 0.
        Vector3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-3f) << c.name;
        EXPECT_NEAR(w.y, c.world.y, 1e-3f) << c.name;
        EXPECT_NEAR(w.z, 0, 1e-3f) << c.name;
        Vector3 s = cam->WorldToScreenPoint(w);
        // One world unit covers 1920 / 19.2 = 100 pixels, so rounding weighs more here and the
        // tolerance is wider.
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f) << c.name;
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f) << c.name;
    }
    Ray r = cam->ScreenPointToRay({540, 960});
    EXPECT_NEAR(r.origin.x, 2, 1e-4f);
    EXPECT_NEAR(r.origin.z, -10, 1e-4f);
}
