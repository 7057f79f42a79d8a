/*
 * Checks a pool that hands out components by class and takes them back for reuse. A test registers
 * templates by name, sets a pool asset parsed from JSON and calls Init, which fills the pool; Get
 * then hands out an idle object or a new copy, and Release resets the object and puts it back
 * under the pool's own scene object. The registered templates, the asset instance and the idle
 * objects are reached through static calls, so the asset has to be set before Init and Init run
 * before a test counts on idle objects.
 */
#include "foundation/PoolObjects.h"
#include "support/EngineFixture.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>

using engine::LogLevel;
using engine::Vector3;
using Marvolt::PoolObjects;

namespace pool_test {

// A pooled component that moves itself when reset, so the pool's own placing shows.
class PoolItem : public engine::Component, public Marvolt::IPoolable {
public:
    // Counts the resets, so a test can tell one real return from a second release that was
    // ignored.
    int returns = 0;
    // Stands in for an object that is idle but still busy with something; the pool asks through
    // CanUse before handing it out.
    bool usable = true;
    void OnReturnToPool() override {
        ++returns;
        transform()->SetLocalPosition({5, 5, 5});
    }
    bool CanUse() const override { return usable; }
};
// These two add nothing to PoolItem, so only their class tells them apart. That makes them fit to
// show that the pool keeps a separate list for each exact class.
class OtherItem : public PoolItem {};
class DerivedItem : public PoolItem {};

} // namespace pool_test

using pool_test::DerivedItem;
using pool_test::OtherItem;
using pool_test::PoolItem;

namespace {

template <class T> void RegisterItem(const std::string& name) {
    // The name is captured by value because the stored function is called later, when the caller's
    // string may be gone.
    PoolObjects::RegisterTemplate(name, [name](engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        // The offset is deliberately not zero: a copy found at local (0, 0, 0) must have been
        // placed there by the pool.
        go->transform()->SetLocalPosition({3, 4, 0});
        go->AddComponent<T>();
        return go;
    });
}

bool Near(Vector3 a, Vector3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

std::string Text(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

class PoolObjectsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the registrations below and the tests use the engine
        // it prepares.
        EngineFixture::SetUp();
        RegisterItem<PoolItem>("TestPoolItem");
        RegisterItem<OtherItem>("TestOtherItem");
        RegisterItem<DerivedItem>("TestDerivedItem");
        PoolObjects::RegisterTemplate("TestPlainObject", [](engine::Transform* parent) {
            return engine::GameObject::Create("Plain", parent);
        });
    }
    // Loads the asset from its JSON form and fills the pool.
    void Fill(const char* json) {
        // The asset must be in place before Init, which fills the pool from its entries. Init
        // accepts a null callback when nobody waits for the end.
        PoolObjects::SetInstance(PoolObjects::FromJson(nlohmann::json::parse(json)));
        PoolObjects::Instance().Init(nullptr);
    }
};

const char* OneItem = R"({"objects": [{"template": "TestPoolItem", "count": 1}]})";

} // namespace

// The count of an entry acts as a switch here, not as an amount: 5 gives one idle copy and 0 gives
// none, though the class stays known to Get.
TEST_F(PoolObjectsTest, InitMakesOneIdleCopyPerCountedEntryAndReportsMissingOnes) {
    bool completed = false;
    PoolObjects::SetInstance(PoolObjects::FromJson(nlohmann::json::parse(R"({"objects": [
        {"template": "TestPoolItem", "count": 5},
        {"template": "NoSuchTemplate", "count": 1},
        {"template": "TestOtherItem", "count": 0},
        {"template": "TestDerivedItem", "count": 1}]})")));
    // This warning is there before Init runs, so it comes from reading the asset. Init then
    // reports the same entry as a missing object and goes on with the next one.
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Template NoSuchTemplate is not registered"));
    PoolObjects::Instance().Init([&] { completed = true; });

    // The callback has run by the time Init returns; no frame has to pass.
    EXPECT_TRUE(completed);
    EXPECT_EQ(PoolObjects::IdleCount<PoolItem>(), 1) << "count 5 is one copy";
    EXPECT_EQ(PoolObjects::IdleCount<OtherItem>(), 0) << "count 0 is none";
    EXPECT_EQ(PoolObjects::IdleCount<DerivedItem>(), 1) << "the entry after the missing one is filled";
    EXPECT_EQ(logs->Count(LogLevel::Error, "Object is missing"), 1);

    engine::GameObject* pool = PoolObjects::poolGameObject();
    EXPECT_EQ(pool->name(), "Pool");
    EXPECT_EQ(pool->scene(), engine::World::DontDestroyScene());
    EXPECT_TRUE(Near(pool->transform()->position(), {1000, 1000, 0}));
    // The two children are the PoolItem and the DerivedItem; no object stands under the pool for
    // the entry with count 0. Both sit at local zero although their template was built at (3, 4,
    // 0).
    EXPECT_EQ(pool->transform()->childCount(), 2);
    for (auto* child : pool->transform()->children())
        EXPECT_TRUE(Near(child->transform()->localPosition(), {0, 0, 0})) << child->name();

    // A count of 0 still serves Get with new copies.
    OtherItem* other = PoolObjects::Get<OtherItem>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->transform()->parent(), pool->transform());
    EXPECT_TRUE(Near(other->transform()->localPosition(), {0, 0, 0}));
}

// With one idle copy, the first Get must return that very object and the second a new one. The new
// copy never was idle, so the idle count is 0 after both.
TEST_F(PoolObjectsTest, GetHandsOutTheIdleObjectFirstThenNewCopies) {
    Fill(OneItem);
    engine::Transform* pool = PoolObjects::poolTransform();
    // The pool has one child at this point, so child 0 is the idle copy.
    PoolItem* waiting = pool->GetChild(0)->gameObject()->GetComponent<PoolItem>();
    PoolItem* first = PoolObjects::Get<PoolItem>();
    PoolItem* second = PoolObjects::Get<PoolItem>();
    EXPECT_EQ(first, waiting);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->transform()->parent(), pool) << "taking does not move it";
    EXPECT_EQ(PoolObjects::IdleCount<PoolItem>(), 0);
}

TEST_F(PoolObjectsTest, AnIdleObjectThatCannotBeUsedYetStaysInThePool) {
    Fill(OneItem);
    PoolItem* busy = PoolObjects::Get<PoolItem>();
    PoolObjects::Release(busy);
    // Set after the release, so the object is already on the idle list when it becomes unusable.
    // Get has to skip it and make a new copy without taking it off the list.
    busy->usable = false; // e.g. its effect is still playing

    PoolItem* fresh = PoolObjects::Get<PoolItem>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, busy);
    EXPECT_EQ(PoolObjects::IdleCount<PoolItem>(), 1) << "the busy object is kept, not dropped";

    busy->usable = true;
    // Getting the same pointer back proves that the skipped object stayed on the list.
    EXPECT_EQ(PoolObjects::Get<PoolItem>(), busy);
}

TEST_F(PoolObjectsTest, AnIdleObjectDestroyedMeanwhileIsDroppedAndReplaced) {
    Fill(OneItem);
    PoolItem* idle = PoolObjects::poolTransform()->GetChild(0)->gameObject()->GetComponent<PoolItem>();
    // The object is destroyed behind the pool's back, leaving the idle list with a dead entry.
    // After the Step the old pointer must not be followed, so the checks below look only at what
    // Get returns.
    engine::Destroy(idle->gameObject());
    Step();
    PoolItem* got = PoolObjects::Get<PoolItem>();
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(got->IsDestroyPending());
    // The dead entry is gone from the list, and the new copy went straight to the caller.
    EXPECT_EQ(PoolObjects::IdleCount<PoolItem>(), 0);
}

// A DerivedItem is a PoolItem in C++, yet the pool looks up the exact class: asking for PoolItem
// gives null and one warning that names the class.
TEST_F(PoolObjectsTest, OnlyAnExactClassMatchServesGet) {
    Fill(R"({"objects": [{"template": "TestDerivedItem", "count": 0}]})");
    EXPECT_EQ(PoolObjects::Get<PoolItem>(), nullptr);
    // Comparing the whole list also proves that no other warning was logged up to here.
    EXPECT_EQ(logs->Texts(LogLevel::Warning),
              std::vector<std::string>{"Prefab list not exist pool_test::PoolItem"});
    EXPECT_NE(PoolObjects::Get<DerivedItem>(), nullptr);
}

// PoolItem moves itself to (5, 5, 5) when it is reset, so ending at local zero shows that the pool
// places the object after the reset, not before it.
TEST_F(PoolObjectsTest, ReleasePutsTheObjectBackAtThePoolWhateverItsResetMoved) {
    Fill(R"({"objects": [{"template": "TestPoolItem", "count": 0}]})");
    engine::Transform* elsewhere = engine::GameObject::Create("Elsewhere")->transform();
    elsewhere->SetPosition({-7, 2, 0});

    // The count of 0 means that this Get makes a new copy. Position and scale differ from their
    // resting values, so that the release has something to undo.
    PoolItem* typed = PoolObjects::Get<PoolItem>(elsewhere, Vector3{1, 1, 0}, Vector3{2, 2, 1});
    PoolObjects::Release(typed);
    EXPECT_EQ(typed->returns, 1);
    EXPECT_EQ(typed->transform()->parent(), PoolObjects::poolTransform());
    EXPECT_TRUE(Near(typed->transform()->localPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(typed->transform()->localScale(), {1, 1, 1}));

    PoolItem* byObject = PoolObjects::Get<PoolItem>(elsewhere, Vector3{1, 1, 0}, Vector3{2, 2, 1});
    // The released object must come back, not a new copy; otherwise the count of 2 returns below
    // would mean nothing.
    ASSERT_EQ(byObject, typed);
    PoolObjects::Release(byObject->gameObject());
    EXPECT_EQ(byObject->returns, 2);
    EXPECT_EQ(byObject->transform()->parent(), PoolObjects::poolTransform());
    EXPECT_TRUE(Near(byObject->transform()->localPosition(), {0, 0, 0}));
    // The two releases differ here: the typed one sets the local scale back to 1, while this one
    // leaves the (2, 2, 1) given by Get.
    EXPECT_TRUE(Near(byObject->transform()->localScale(), {2, 2, 1}))
        << "Release of a scene object keeps the scale";

    // A scene object without a poolable part is left alone.
    engine::GameObject* plain = engine::GameObject::Create("Plain", elsewhere);
    PoolObjects::Release(plain);
    EXPECT_EQ(plain->transform()->parent(), elsewhere);
}

// An object listed twice as idle would be handed to two owners. The second release must therefore
// neither reset the object nor list it again, only warn.
TEST_F(PoolObjectsTest, ReleasingAnIdleObjectAgainIsIgnored) {
    Fill(R"({"objects": [{"template": "TestPoolItem", "count": 0}]})");
    struct Case {
        const char* name;
        void (*release)(PoolItem*);
    };
    const Case cases[] = {
        {"typed release",
         [](PoolItem* p) {
             PoolObjects::Release(p);
         }},
        {"release of the scene object",
         [](PoolItem* p) {
             PoolObjects::Release(p->gameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so that the count of one warning belongs to this way of releasing
        // alone.
        logs->Clear();
        PoolItem* item = PoolObjects::Get<PoolItem>();
        // The second round starts with the object released at the end of the first, which already
        // counts one return, so the check compares with the count before and not with zero.
        const int returnsBefore = item->returns;
        c.release(item);
        c.release(item);
        EXPECT_EQ(item->returns, returnsBefore + 1) << c.name;
        EXPECT_EQ(PoolObjects::IdleCount<PoolItem>(), 1) << c.name;
        EXPECT_EQ(logs->Count(LogLevel::Warning, "Object is already in the pool: pool_test::PoolItem"), 1)
            << c.name;
        // Both are taken without a release in between. Had the double release listed the item
        // twice, b would be the same object as a.
        PoolItem* a = PoolObjects::Get<PoolItem>();
        PoolItem* b = PoolObjects::Get<PoolItem>();
        EXPECT_EQ(a, item) << c.name;
        EXPECT_NE(b, item) << c.name << ": one object handed to two owners";
        PoolObjects::Release(b);
    }
}

// The parent sits at (10, 20, 0) with scale 2. Local (1, 2, 0) therefore lands at 10 + 2 * 1 = 12
// and 20 + 2 * 2 = 24. Forms that keep the world placing need local scale 0.5, as 0.5 * 2 gives
// the old world size of 1, while the forms with a local position leave the scale at 1 or set the
// one given.
TEST_F(PoolObjectsTest, PlacingFormsOfGet) {
    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 20, 0});
    parent->SetLocalScale({2, 2, 1});
    struct Case {
        const char* name;
        PoolItem* (*get)(engine::Transform* parent);
        bool underParent; // else under "Pool"
        Vector3 position; // world position afterwards
        Vector3 localScale;
    };
    // The idle object waits at the pool's origin, (1000, 1000, 0).
    const Case cases[] = {
        {"parent keeping the world position",
         [](engine::Transform* p) { return PoolObjects::Get<PoolItem>(p); },
         true,
         {1000, 1000, 0},
         {0.5f, 0.5f, 1}},
        {"parent and local position",
         [](engine::Transform* p) {
             return PoolObjects::Get<PoolItem>(p, Vector3{1, 2, 0});
         },
         true,
         {12, 24, 0},
         {1, 1, 1}},
        {"parent and world position",
         [](engine::Transform* p) {
             return PoolObjects::Get<PoolItem>(p, Vector3{1, 2, 0}, true);
         },
         true,
         {1, 2, 0},
         {0.5f, 0.5f, 1}},
        {"parent, local position and scale",
         [](engine::Transform* p) {
             return PoolObjects::Get<PoolItem>(p, Vector3{1, 2, 0}, Vector3{3, 3, 1});
         },
         true,
         {12, 24, 0},
         {3, 3, 1}},
        {"world position only",
         [](engine::Transform*) {
             return PoolObjects::Get<PoolItem>(Vector3{-4, 6, 0});
         },
         false,
         {-4, 6, 0},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled anew in each round, so that every form starts from an idle object at the pool's
        // origin and not from what the last form left.
        Fill(OneItem);
        PoolItem* item = c.get(parent);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->transform()->parent(), c.underParent ? parent : PoolObjects::poolTransform())
            << c.name;
        EXPECT_TRUE(Near(item->transform()->position(), c.position))
            << c.name << ": at " << Text(item->transform()->position());
        EXPECT_TRUE(Near(item->transform()->localScale(), c.localScale))
            << c.name << ": scale " << Text(item->transform()->localScale());
        PoolObjects::Release(item);
    }
}

TEST_F(PoolObjectsTest, WithoutTheAssetThePoolIsEmptyAndSaysSo) {
    const std::string root = engine::Resources::Root();
    testing_support::TempDir emptyAssets;
    // The root has to point at the empty folder before the first call of Instance(), because that
    // call looks for the asset when none has been set. It is put back before any check, so a
    // failing check cannot leave the wrong root behind.
    engine::Resources::SetRoot(emptyAssets.str());
    PoolObjects& asset = PoolObjects::Instance();
    engine::Resources::SetRoot(root);

    EXPECT_TRUE(logs->Has(LogLevel::Info, "Created new PoolObjects"));
    EXPECT_TRUE(asset.objects.empty());
    // Init on an asset without entries must work and leave Get answering null with a warning.
    asset.Init(nullptr);
    EXPECT_EQ(PoolObjects::Get<PoolItem>(), nullptr);
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Prefab list not exist pool_test::PoolItem"));
}

// The shipped asset names the game's templates, which start-up registers: it is checked
// with them in tests/foundation/startup/PoolTemplatesTest.cpp.

TEST_F(PoolObjectsTest, DamagedEntriesAreMissingEntries) {
    // One entry is good and stands last, so it is filled only if each damaged entry before it is
    // passed over instead of ending the work.
    PoolObjects::SetInstance(PoolObjects::FromJson(nlohmann::json::parse(R"({"objects": [
        7, {"template": "TestPoolItem", "count": "two"}, {"template": 3, "count": 1},
        {"template": "TestPlainObject", "count": 1}, {"template": "TestOtherItem", "count": 1}]})")));
    PoolObjects::Instance().Init(nullptr);
    EXPECT_EQ(logs->Count(LogLevel::Error, "Object is missing"), 2);
    // The index counts from zero over all entries, so the bare 7 in front still takes place 0 and
    // the text count is reported for objects[1].
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "objects[1].count is not a whole number"));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Template TestPlainObject has no poolable component"));
    EXPECT_EQ(PoolObjects::IdleCount<PoolItem>(), 0) << "a count that is not a number is 0";
    EXPECT_EQ(PoolObjects::IdleCount<OtherItem>(), 1);
}

// Asking twice must give the same pointer: a template is built at the first request and kept. An
// unknown name gives null and a warning.
TEST_F(PoolObjectsTest, ATemplateAskedForByNameIsBuiltOnceAndWaitsInactive) {
    engine::GameObject* first = PoolObjects::LoadTemplate("TestPoolItem");
    ASSERT_TRUE(first);
    EXPECT_EQ(PoolObjects::LoadTemplate("TestPoolItem"), first) << "the same template again";
    EXPECT_FALSE(first->activeInHierarchy()) << "a template does not run";
    EXPECT_TRUE(first->GetComponent<PoolItem>());
    EXPECT_FALSE(PoolObjects::LoadTemplate("NoSuchTemplate"));
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Template NoSuchTemplate is not registered"));
}
