/*
 * Plays frames with components that write their callbacks into a shared journal, then compares the
 * journal with the order expected. Make builds an object with such a Recorder, Step runs the
 * frame, and destruction takes effect at its end. Other tests look at handles, which must read
 * null once their object is gone, and at the copy of a tree made by Instantiate.
 */
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all recorders, so it has to be emptied before a test or a case begins to record.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string tag;
    // Runs after the Update entry is written, so the journal shows the entry even when this
    // throws.
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { journal.push_back(tag + ":Awake"); }
    void OnEnable() override { journal.push_back(tag + ":OnEnable"); }
    void Start() override { journal.push_back(tag + ":Start"); }
    void Update() override {
        journal.push_back(tag + ":Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override { journal.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { journal.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ":OnDestroy"); }
};

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
    // The object starts inactive and is switched on after the tag is set; otherwise Awake and
    // OnEnable could run on adding the component and write entries with an empty tag. With active
    // false nothing is written until the object is activated.
    Recorder* Make(const std::string& tag, Transform* parent = nullptr, bool active = true) {
        auto* go = GameObject::Create(tag, parent, false);
        auto* r = go->AddComponent<Recorder>();
        r->tag = tag;
        go->SetActive(active);
        return r;
    }
};

struct OrderCase {
    const char* name;
    std::function<void(LifecycleTest&)> act;
    std::vector<std::string> expected;
};

} // namespace

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"created before the first frame",
         [&] {
             Make("a");
             Step(2);
         },
         {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}},
        {"created during another's Update starts next frame",
         [&] {
             auto* host = Make("h");
             // The child count keeps this to one child. It wakes in the middle of h's Update, but
             // its Start, Update and LateUpdate wait for the second frame.
             host->onUpdate = [&](Recorder& self) {
                 if (!self.gameObject()->transform()->childCount())
                     Make("n", self.transform());
             };
             Step(2);
         },
         {"h:Awake", "h:OnEnable", "h:Start", "h:Update", "n:Awake", "n:OnEnable", "h:LateUpdate", "n:Start",
          "h:Update", "n:Update", "h:LateUpdate", "n:LateUpdate"}},
        {"destroyed in its own Update finishes the frame, then goes",
         [&] {
             auto* r = Make("d");
             // Destroy takes effect at the end of the frame, so LateUpdate still runs, and the
             // second frame adds nothing.
             r->onUpdate = [](Recorder& self) {
                 Destroy(self.gameObject());
             };
             Step(2);
         },
         {"d:Awake", "d:OnEnable", "d:Start", "d:Update", "d:LateUpdate", "d:OnDisable", "d:OnDestroy"}},
        {"inactive object wakes on activation",
         [&] {
             auto* r = Make("i", nullptr, false);
             // This frame must write nothing, so that the marker comes first in the journal.
             Step();
             journal.push_back("--");
             r->gameObject()->SetActive(true);
             Step();
         },
         {"--", "i:Awake", "i:OnEnable", "i:Start", "i:Update", "i:LateUpdate"}},
        {"disabled component skips updates and starts late",
         [&] {
             auto* r = Make("c");
             // Switched off before its first frame, it has had Awake and OnEnable but not Start,
             // which waits for a frame that finds it enabled.
             r->SetEnabled(false);
             Step();
             r->SetEnabled(true);
             Step();
         },
         {"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}},
    };
    for (auto& c : cases) {
        // Cleared here, after the reset of the round before, so that entries written while the old
        // objects went away would not count.
        journal.clear();
        c.run();
        EXPECT_EQ(journal, c.expected) << c.name;
        World::Reset();
    }
}

TEST_F(LifecycleTest, HandleReadsNullOnceDestroyed) {
    auto* r = Make("x");
    Ref<Recorder> handle(r);
    Ref<GameObject> objectHandle(r->gameObject());
    Destroy(r->gameObject());
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    auto* parent = Make("p");
    auto* child = Make("c", parent->transform());
    Ref<Recorder> childHandle(child);
    // A full frame comes first, so that Awake, OnEnable and Start are out of the way before the
    // journal is cleared.
    Step();
    journal.clear();
    Destroy(parent->gameObject());
    Step();
    EXPECT_FALSE(childHandle);
    // The frame in which the parent is destroyed still updates the tree; then OnDisable runs
    // through parent and child before the first OnDestroy.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate", "p:OnDisable",
                                        "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheTree) {
    auto* parent = Make("p");
    auto* child = Make("c", parent->transform());
    Step();
    journal.clear();
    parent->gameObject()->SetActive(false);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // The child keeps its own switch; it is inactive because of its parent alone.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "c:OnDisable"}));
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndPointsInnerHandlesAtTheCopy) {
    struct Holder : Component {
        Ref<GameObject> inner;
        Ref<GameObject> outer;
        int value = 0;
    };
    auto* outside = GameObject::Create("outside");
    auto* root = GameObject::Create("template", nullptr, false);
    auto* child = GameObject::Create("child", root->transform());
    child->transform()->SetLocalPosition({1, 2, 0});
    auto* h = root->AddComponent<Holder>();
    // One handle points inside the tree and one outside: the copy's inner handle must lead to the
    // copied child, the outer one to the same object as before.
    h->inner = child;
    h->outer = outside;
    h->value = 7;

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    EXPECT_FALSE(copy->activeSelf());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(ch->inner.get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_NE(ch->inner.get(), child);
    EXPECT_EQ(ch->outer.get(), outside);
    EXPECT_EQ(copy->transform()->GetChild(0)->localPosition(), (Vector3{1, 2, 0}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    // Made before the good one, so that its exception comes while good's Update is still due.
    auto* bad = Make("bad");
    bad->onUpdate = [](Recorder&) {
        throw std::runtime_error("boom");
    };
    Make("good");
    Step();
    EXPECT_TRUE(logs->Has(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good:Update"), journal.end());
}

TEST_F(LifecycleTest, SiblingsDestroyedTogetherLeaveTheRestInOrder) {
    struct Case {
        const char* name;
        std::vector<int> destroyed; // indices of the five children, in the order Destroy is called
        bool withParent;            // the parent goes in the same frame
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"every other one", {1, 3}, false, {"c0", "c2", "c4"}},
        {"last to first", {4, 3, 2, 1, 0}, false, {}},
        {"children before their parent", {0, 2}, true, {}},
    };
    for (const Case& c : cases) {
        auto* parent = Make("p");
        // A second root that goes in the same frame, so the scene's list of roots is put to the
        // test as well as the list of children.
        auto* other = Make("other");
        std::vector<Recorder*> children;
        std::vector<Ref<GameObject>> handles;
        for (int i = 0; i < 5; ++i) {
            children.push_back(Make("c" + std::to_string(i), parent->transform()));
            handles.emplace_back(children.back()->gameObject());
        }
        Ref<GameObject> parentHandle(parent->gameObject());
        for (int i : c.destroyed)
            Destroy(children[static_cast<size_t>(i)]->gameObject());
        Destroy(other->gameObject());
        if (c.withParent)
            Destroy(parent->gameObject());
        Step();
        for (int i : c.destroyed)
            EXPECT_FALSE(handles[static_cast<size_t>(i)]) << c.name << ": c" << i << " is gone";
        if (c.withParent) {
            EXPECT_FALSE(parentHandle) << c.name;
            EXPECT_EQ(World::ActiveScene()->rootCount(), 0) << c.name;
        } else {
            // Removing c1 and c3 must leave c0, c2, c4 in that order, with no sibling skipped or
            // moved.
            std::vector<std::string> left;
            for (int i = 0; i < parent->transform()->childCount(); ++i)
                left.push_back(parent->transform()->GetChild(i)->gameObject()->name());
            EXPECT_EQ(left, c.left) << c.name;
            EXPECT_EQ(World::ActiveScene()->GetRootGameObjects(),
                      (std::vector<GameObject*>{parent->gameObject()}))
                << c.name;
        }
        World::Reset();
    }
}
