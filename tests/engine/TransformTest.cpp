/*
 * Checks the arithmetic and the bookkeeping of the transform tree: reparenting, conversion between
 * local and world points, child order, lookup by path and world positions after changes higher up.
 * The tests build small hierarchies with known numbers and compare the results within a tolerance,
 * since rotations go through floating-point sines and cosines. The last test reads positions
 * before it changes anything, so that a stale stored value would show.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <functional>

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineFixture {};

// Compares z as well, so a change that disturbs depth fails even in these flat scenes.
bool Near(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

} // namespace

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalAsAsked) {
    struct Case {
        const char* name;
        bool keepWorld;
        Vector3 expectLocal;
        Vector3 expectWorld;
        float expectLocalRot;
    };
    // The new parent sits at (10, 0), turned 90° and scaled 2; the child starts at world (1, 2).
    const Case cases[] = {
        {"keep world", true, {1.0f, 4.5f, 0}, {1, 2, 0}, -90},
        {"keep local", false, {1, 2, 0}, {6, 2, 0}, 0},
    };
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("parent");
        parent->transform()->SetLocalPosition({10, 0, 0});
        parent->transform()->SetLocalEulerZ(90);
        parent->transform()->SetLocalScale({2, 2, 1});
        auto* child = GameObject::Create("child");
        child->transform()->SetLocalPosition({1, 2, 0});

        child->transform()->SetParent(parent->transform(), c.keepWorld);
        EXPECT_EQ(child->transform()->parent(), parent->transform()) << c.name;
        EXPECT_TRUE(Near(child->transform()->localPosition(), c.expectLocal))
            << c.name << ": local " << child->transform()->localPosition().x << ","
            << child->transform()->localPosition().y;
        EXPECT_TRUE(Near(child->transform()->position(), c.expectWorld))
            << c.name << ": world " << child->transform()->position().x << ","
            << child->transform()->position().y;
        EXPECT_NEAR(child->transform()->localEulerZ(), c.expectLocalRot, 1e-4f) << c.name;
        if (c.keepWorld) {
            // The parent doubles everything, so the child's own scale has to become 0.5 for its
            // size in the world to stay 1.
            EXPECT_NEAR(child->transform()->lossyScale().x, 1.0f, 1e-4f) << c.name;
        }
        Destroy(parent);
        Step();
    }
}

TEST_F(TransformTest, PointsRoundTripBetweenLocalAndWorld) {
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({3, -2, 1});
    a->transform()->SetLocalEulerZ(30);
    auto* b = GameObject::Create("b", a->transform());
    // Unequal scales combined with a turn make the order of the steps matter: the inverse has to
    // undo the move, the turn and the scale in reverse, or the points do not come back.
    b->transform()->SetLocalScale({0.5f, 3, 1});
    b->transform()->SetLocalEulerZ(400); // turns past a full circle are fine
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 1, 0}, Vector3{-7.5f, 2.25f, 0}}) {
        Vector3 back = b->transform()->InverseTransformPoint(b->transform()->TransformPoint(p));
        EXPECT_TRUE(Near(back, p)) << p.x << "," << p.y;
    }
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndFindByPath) {
    auto* root = GameObject::Create("root");
    auto* x = GameObject::Create("x", root->transform());
    GameObject::Create("y", root->transform());
    auto* z = GameObject::Create("z", x->transform());
    EXPECT_EQ(root->transform()->Find("x/z"), z->transform());
    EXPECT_EQ(root->transform()->Find("x/missing"), nullptr);
    // Moving x behind y changes the order of the root's children from x, y to y, x.
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "y");
    EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->name(), "x");
    // A parent cannot become its own descendant's child.
    root->transform()->SetParent(z->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
}

// World positions are kept between reads; every change above a transform must reach it.
TEST_F(TransformTest, WorldPositionFollowsEveryChangeAbove) {
    struct Case {
        const char* name;
        // Gets all four transforms, so that one signature serves changes at any level; each case
        // touches just the ones it needs.
        std::function<void(Transform& root, Transform& middle, Transform& leaf, Transform& other)> change;
        Vector3 leafWorld;
    };
    // root at (1, 0), middle at (0, 2) under it, leaf at (3, 0) under that; other at (100, 0).
    const Case cases[] = {
        {"nothing changes", [](auto&, auto&, auto&, auto&) {}, {4, 2, 0}},
        {"the root moves",
         [](Transform& r, auto&, auto&, auto&) {
             r.SetLocalPosition({-1, 0, 0});
         },
         {2, 2, 0}},
        {"the root turns", [](Transform& r, auto&, auto&, auto&) { r.SetLocalEulerZ(90); }, {-1, 3, 0}},
        {"the middle grows",
         [](auto&, Transform& m, auto&, auto&) {
             m.SetLocalScale({2, 2, 1});
         },
         {7, 2, 0}},
        {"the middle is moved in world space",
         [](auto&, Transform& m, auto&, auto&) {
             m.SetPosition({0, 0, 0});
         },
         {3, 0, 0}},
        {"the middle goes under another, keeping its local place",
         [](auto&, Transform& m, auto&, Transform& o) { m.SetParent(&o, false); },
         {103, 2, 0}},
        {"the middle goes to the top, keeping its world place",
         [](auto&, Transform& m, auto&, auto&) { m.SetParent(nullptr, true); },
         {4, 2, 0}},
        {"the leaf moves after the root did",
         [](Transform& r, auto&, Transform& l, auto&) {
             r.SetLocalPosition({0, 0, 0});
             (void)l.position();
             l.SetLocalPosition({0, 1, 0});
         },
         {0, 3, 0}},
    };
    for (const Case& c : cases) {
        auto* root = GameObject::Create("root");
        root->transform()->SetLocalPosition({1, 0, 0});
        auto* middle = GameObject::Create("middle", root->transform());
        middle->transform()->SetLocalPosition({0, 2, 0});
        auto* leaf = GameObject::Create("leaf", middle->transform());
        leaf->transform()->SetLocalPosition({3, 0, 0});
        auto* other = GameObject::Create("other");
        other->transform()->SetLocalPosition({100, 0, 0});
        // Read everything once so that the positions are kept from here on.
        ASSERT_TRUE(Near(leaf->transform()->position(), {4, 2, 0})) << c.name;
        (void)middle->transform()->position();
        c.change(*root->transform(), *middle->transform(), *leaf->transform(), *other->transform());
        Vector3 p = leaf->transform()->position();
        EXPECT_TRUE(Near(p, c.leafWorld)) << c.name << ": " << p.x << "," << p.y;
        // The matrix is checked beside the position because both must follow the change; its
        // translation is the leaf's world place.
        Matrix2D m = leaf->transform()->localToWorldMatrix();
        EXPECT_TRUE(Near({m.tx, m.ty, 0}, {c.leafWorld.x, c.leafWorld.y, 0})) << c.name << ": matrix";
        // Clears the world so that the next case builds its objects anew; the pointers of this
        // round are not used past here.
        World::Reset();
    }
}
