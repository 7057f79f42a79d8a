/*
 * Runs the position, parenting and layer helpers on real engine objects and compares the resulting
 * state, mostly through tables whose rows hold a call and the values expected after it. The
 * position and parenting loops build a fresh child for each row, because the helpers change the
 * object in place. The layer test builds a small tree by hand and also checks the objects that
 * must stay untouched. The last test passes null transforms and reads the fixture's captured logs
 * to show that nothing is reported.
 */
#include "foundation/SceneObjectExtention.h"
#include "foundation/LayerHelper.h"
#include "foundation/TransformExtention.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Marvolt::EngineExtention;
using engine::Vector3;

namespace {

class SceneObjectExtentionTest : public testing_support::EngineFixture {};

// Compares each axis on its own within 1e-4, since world positions come out of float arithmetic. A
// mismatch does not stop the test, so the other axes and rows still run, and the name tells which
// row failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << name;
}

TEST_F(SceneObjectExtentionTest, PositionSettersReplaceOnlyTheirCoordinates) {
    // The object sits under a parent moved to (10, 20, 30), so world and local differ.
    struct Case {
        const char* name;
        std::function<void(engine::Transform*)> apply;
        // World position expected after the call, also for the local setters. For example, local_x
        // sets 5 under a parent at x 10, giving 15, while y and z stay at 22 and 33.
        Vector3 world;
    } cases[] = {
        {"world_whole",
         [](auto* t) {
             TransformExtention::SetPosition(t, {5, 6, 7});
         },
         {5, 6, 7}},
        {"world_x", [](auto* t) { TransformExtention::SetPositionX(t, 5); }, {5, 22, 33}},
        {"world_y", [](auto* t) { TransformExtention::SetPositionY(t, 5); }, {11, 5, 33}},
        {"world_z", [](auto* t) { TransformExtention::SetPositionZ(t, 5); }, {11, 22, 5}},
        {"world_xy", [](auto* t) { TransformExtention::SetPositionXY(t, 5, 6); }, {5, 6, 33}},
        {"local_whole",
         [](auto* t) {
             TransformExtention::SetLocalPosition(t, {5, 6, 7});
         },
         {15, 26, 37}},
        {"local_x", [](auto* t) { TransformExtention::SetLocalPositionX(t, 5); }, {15, 22, 33}},
        {"local_y", [](auto* t) { TransformExtention::SetLocalPositionY(t, 5); }, {11, 25, 33}},
        {"local_z", [](auto* t) { TransformExtention::SetLocalPositionZ(t, 5); }, {11, 22, 35}},
        {"local_xy", [](auto* t) { TransformExtention::SetLocalPositionXY(t, 5, 6); }, {15, 26, 33}},
        {"component_world",
         [](auto* t) {
             SceneObjectExtention::SetWorldPosition(t, Vector3{5, 6, 7});
         },
         {5, 6, 7}},
        {"component_world_xy_keeps_z",
         [](auto* t) { SceneObjectExtention::SetWorldPosition(t, 5, 6); },
         {5, 6, 33}},
        {"component_local_x", [](auto* t) { SceneObjectExtention::SetLocalPositionX(t, 5); }, {15, 22, 33}},
    };
    for (const auto& c : cases) {
        auto* parent = engine::GameObject::Create("Parent");
        parent->transform()->SetPosition({10, 20, 30});
        auto* child = engine::GameObject::Create("Child", parent->transform());
        // Set after parenting, so (1, 2, 3) is an offset from the parent and the child starts at
        // world (11, 22, 33).
        child->transform()->SetLocalPosition({1, 2, 3});
        c.apply(child->transform());
        // Reading the world position tells the two families apart: a local setter that wrote world
        // values would give (5, 6, 7) instead of (15, 26, 37).
        ExpectNear(child->transform()->position(), c.world, c.name);
    }
}

TEST_F(SceneObjectExtentionTest, ParentingKeepsOrReplacesThePosition) {
    auto* parent = engine::GameObject::Create("Parent");
    // The offset makes keeping the world position differ from keeping the local one; with the
    // parent at the origin both would give the same numbers.
    parent->transform()->SetPosition({10, 0, 0});
    struct Case {
        const char* name;
        std::function<void(engine::Transform*, engine::Transform*)> apply;
        // Expected offset from the parent. Where the world position is kept, x is 3 - 10 = -7 and
        // y stays 4.
        Vector3 local;
        // Stays at (1, 1, 1) in the rows that pass no scale.
        Vector3 scale;
    } cases[] = {
        {"transform_local",
         [](auto* t, auto* p) {
             TransformExtention::SetParent(t, p, {1, 1, 0});
         },
         {1, 1, 0},
         {1, 1, 1}},
        {"transform_local_and_scale",
         [](auto* t, auto* p) {
             TransformExtention::SetParent(t, p, {1, 1, 0}, {2, 2, 1});
         },
         {1, 1, 0},
         {2, 2, 1}},
        {"component_keeps_world",
         [](auto* t, auto* p) { SceneObjectExtention::SetParent(t, p); },
         {-7, 4, 0},
         {1, 1, 1}},
        {"component_then_local",
         [](auto* t, auto* p) {
             // The given position replaces the kept one, so the result is (2, 0, 0) and not (-7,
             // 4, 0).
             SceneObjectExtention::SetParent(t, p, Vector3{2, 0, 0});
         },
         {2, 0, 0},
         {1, 1, 1}},
    };
    for (const auto& c : cases) {
        auto* go = engine::GameObject::Create("Item");
        // Placed while the item still has no parent, so this is the world position the parenting
        // call starts from.
        go->transform()->SetPosition({3, 4, 0});
        c.apply(go->transform(), parent->transform());
        EXPECT_EQ(go->transform()->parent(), parent->transform()) << c.name;
        ExpectNear(go->transform()->localPosition(), c.local, c.name);
        ExpectNear(go->transform()->localScale(), c.scale, c.name);
    }
}

TEST_F(SceneObjectExtentionTest, SetLayerReachesEveryDescendant) {
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root->transform());
    auto* a1 = engine::GameObject::Create("A1", a->transform());
    auto* a11 = engine::GameObject::Create("A11", a1->transform());
    // Created inactive, so the walk through the tree must also reach inactive children.
    auto* b = engine::GameObject::Create("B", root->transform(), false);
    auto* outside = engine::GameObject::Create("Outside");

    SceneObjectExtention::SetLayer(root, Marvolt::LayerHelper::Popup());
    for (auto* go : {root, a, a1, a11, b})
        EXPECT_EQ(go->layer(), 12) << go->name();
    // Outside has no link to the root and keeps the layer it was created with.
    EXPECT_EQ(outside->layer(), 0);

    // Starts in the middle of the tree: A and what lies below it change to 13, while the root
    // above and the sibling B keep 12.
    Marvolt::LayerHelper::SetLayerRecursively(a, Marvolt::LayerHelper::Mentor());
    for (auto* go : {a, a1, a11})
        EXPECT_EQ(go->layer(), 13) << go->name();
    EXPECT_EQ(root->layer(), 12);
    EXPECT_EQ(b->layer(), 12);

    // SetLayer is also called with a transform below, so the cast states which kind of null
    // pointer is passed.
    SceneObjectExtention::SetLayer(static_cast<engine::GameObject*>(nullptr), 5); // skipped
    Marvolt::LayerHelper::SetLayerRecursively(nullptr, 5);                        // skipped
    // A11 held 13 before this call, so reading 0 from it shows that the call went on from A1 to
    // its child.
    SceneObjectExtention::SetLayer(a1->transform(), Marvolt::LayerHelper::Default());
    EXPECT_EQ(a11->layer(), 0);
}

TEST_F(SceneObjectExtentionTest, MissingTransformsAreSkipped) {
    // A parent that would take the missing object: it keeps no child and stays where it is.
    auto* parent = engine::GameObject::Create("Parent");
    // These values differ from every argument passed below, so a call that wrote to the parent by
    // mistake would show up.
    parent->transform()->SetPosition({3, 4, 5});
    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"TransformExtention::SetPositionX",
         [] {
             TransformExtention::SetPositionX(nullptr, 1);
         }},
        {"TransformExtention::SetParent",
         [&] {
             TransformExtention::SetParent(nullptr, parent->transform(), {1, 1, 1}, {2, 2, 2});
         }},
        {"SceneObjectExtention::SetWorldPosition",
         [] {
             SceneObjectExtention::SetWorldPosition(nullptr, 1, 2);
         }},
        {"SceneObjectExtention::SetParent",
         [&] {
             SceneObjectExtention::SetParent(nullptr, parent->transform(), {1, 1, 1});
         }},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(parent->transform()->childCount(), 0) << c.name;
        ExpectNear(parent->transform()->position(), {3, 4, 5}, c.name);
        ExpectNear(parent->transform()->localScale(), {1, 1, 1}, c.name);
    }
    // Read once after the loop, so a message from any row fails the test, though without naming
    // the row.
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty()) << "a missing transform is skipped quietly";
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Error).empty()) << "a missing transform is skipped quietly";
}

} // namespace
