/*
 * Checks scene loading, unloading and object placement by registering small builder functions and
 * looking at which objects remain. A builder runs when its scene is loaded, and a load takes
 * effect in the Step after the request, so the tests step before they look. The builders store
 * what they create in Ref handles, and a handle that turns false is how a test sees that its
 * object was destroyed.
 */
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <vector>

using namespace engine;

namespace {

class SceneTest : public testing_support::EngineFixture {};

struct Marker : Component {};

} // namespace

TEST_F(SceneTest, LoadingSingleReplacesScenesButKeepsDontDestroyOnLoad) {
    // Declared outside the builders because these run later, inside Step, and write here through
    // captured references.
    Ref<GameObject> kept, dropped, fromSecond;
    SceneManager::Register("First", [&](Scene&) {
        auto* k = GameObject::Create("kept");
        k->AddComponent<Marker>();
        DontDestroyOnLoad(k);
        kept = k;
        dropped = GameObject::Create("dropped");
    });
    SceneManager::Register("Second", [&](Scene&) { fromSecond = GameObject::Create("second"); });

    std::vector<std::string> events;
    SceneManager::LoadScene("First", LoadSceneMode::Single, [&] { events.push_back("first loaded"); });
    EXPECT_TRUE(events.empty()) << "loads finish at the next frame";
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"first loaded"});
    ASSERT_TRUE(kept && dropped);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");

    SceneManager::LoadScene("Second", LoadSceneMode::Single);
    Step();
    EXPECT_TRUE(kept) << "a DontDestroyOnLoad object survives";
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(fromSecond);
    // The old scene can no longer be found by name, even though one of its objects lives on.
    EXPECT_EQ(SceneManager::GetSceneByName("First"), nullptr);
    // One marker means that the kept object was carried over once, neither lost nor doubled.
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(SceneTest, AdditiveLoadAndUnloadLeaveOtherScenes) {
    Ref<GameObject> a, b;
    SceneManager::Register("A", [&](Scene&) { a = GameObject::Create("a"); });
    SceneManager::Register("B", [&](Scene&) { b = GameObject::Create("b"); });
    SceneManager::LoadScene("A");
    Step();
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(a && b);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A") << "an additive load keeps the active scene";
    EXPECT_EQ(b->scene()->name(), "B");

    bool unloaded = false;
    // Both the callback and the end of b are checked after one more frame.
    SceneManager::UnloadScene("B", [&] { unloaded = true; });
    Step();
    EXPECT_TRUE(unloaded);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, RuntimeScenesHoldMovedObjects) {
    Scene* window = SceneManager::CreateScene("Window");
    auto* go = GameObject::Create("frame");
    SceneManager::MoveGameObjectToScene(go, window);
    EXPECT_EQ(go->scene(), window);
    EXPECT_EQ(window->GetRootGameObjects().size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsLoggedNotFatal) {
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_TRUE(logs->Has(LogLevel::Error, "Scene 'Nowhere' is not registered"));
}
