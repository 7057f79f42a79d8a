#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <cmath>

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineFixture {};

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
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "y");
    EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->name(), "x");
    // A parent cannot become its own descendant's child.
    root->transform()->SetParent(z->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
}
