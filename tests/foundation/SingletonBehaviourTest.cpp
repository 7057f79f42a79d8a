/*
 * Checks a singleton component that is looked up on demand: a stored instance is returned,
 * otherwise the scene is searched, and a new object is made when the search finds none or several.
 * The tests also count the instances in the scene, because the returned pointer alone would not
 * reveal a duplicate. Destruction and scene loads need a Step before their effect is checked.
 * After a quit the lookup gives null until the state is reset.
 */
#include "foundation/SingletonBehaviour.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class SampleSingleton : public Marvolt::SingletonBehaviour<SampleSingleton> {
public:
    // Asks for the instance from within the call that is still creating it. The answer is stored
    // because Awake has already run when the test receives the pointer.
    void Awake() override { awakeSawInstance = (MInstance() == this); }
    bool awakeSawInstance = false;
};

// Makes no lookup in an Awake of its own, so tests can place one or more of these before the first
// lookup.
class OtherSingleton : public Marvolt::SingletonBehaviour<OtherSingleton> {};

class SingletonBehaviourTest : public testing_support::EngineFixture {};

TEST_F(SingletonBehaviourTest, CreatesOneObjectNamedAfterTheClassOnFirstUse) {
    EXPECT_TRUE(engine::FindObjectsOfType<SampleSingleton>().empty());
    SampleSingleton* first = SampleSingleton::MInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "SampleSingleton");
    EXPECT_TRUE(first->awakeSawInstance) << "the cache is set before Awake, so Awake finds itself";
    EXPECT_EQ(SampleSingleton::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<SampleSingleton>().size(), 1u);
    // Living in this scene is what lets the object outlast scene loads.
    EXPECT_EQ(first->gameObject()->scene(), engine::World::DontDestroyScene());
}

TEST_F(SingletonBehaviourTest, AdoptsTheOneInTheSceneAndRenamesIt) {
    auto* go = engine::GameObject::Create("Placed");
    auto* placed = go->AddComponent<OtherSingleton>();
    EXPECT_EQ(OtherSingleton::MInstance(), placed);
    EXPECT_EQ(go->name(), "OtherSingleton");
    EXPECT_EQ(engine::FindObjectsOfType<OtherSingleton>().size(), 1u);
}

TEST_F(SingletonBehaviourTest, SeveralInTheSceneAreDestroyedAndReplaced) {
    auto* a = engine::GameObject::Create("A")->AddComponent<OtherSingleton>();
    auto* b = engine::GameObject::Create("B")->AddComponent<OtherSingleton>();
    OtherSingleton* chosen = OtherSingleton::MInstance();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, a);
    EXPECT_NE(chosen, b);
    // One message is expected for the whole group, not one for each surplus instance.
    EXPECT_EQ(
        logs->Count(engine::LogLevel::Error,
                    "You have more than one OtherSingleton in the scene. You only need 1, it's a singleton!"),
        1);
    // Lets the destruction finish before counting: two placed, two destroyed and one created
    // leaves 1.
    Step();
    auto all = engine::FindObjectsOfType<OtherSingleton>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front(), chosen);
    EXPECT_EQ(OtherSingleton::MInstance(), chosen);
}

TEST_F(SingletonBehaviourTest, SurvivesSceneLoadsAndIsRemadeOnceDestroyed) {
    // The next scene is empty, so an instance found after the load can only be the earlier one.
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    SampleSingleton* first = SampleSingleton::MInstance();
    engine::SceneManager::LoadScene("Next");
    Step(2);
    EXPECT_EQ(SampleSingleton::MInstance(), first) << "kept across a scene load";
    EXPECT_EQ(engine::FindObjectsOfType<SampleSingleton>().size(), 1u);

    engine::Destroy(first->gameObject());
    Step();
    EXPECT_TRUE(engine::FindObjectsOfType<SampleSingleton>().empty());
    // The stored instance has been destroyed, so the lookup must notice this and build a new one
    // instead of returning the old pointer.
    ASSERT_NE(SampleSingleton::MInstance(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<SampleSingleton>().size(), 1u);
}

TEST_F(SingletonBehaviourTest, SetterStoresOnlyItsOwnType) {
    auto* mine = engine::GameObject::Create("Mine")->AddComponent<OtherSingleton>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<SampleSingleton>();
    OtherSingleton::SetMInstance(mine);
    EXPECT_EQ(OtherSingleton::MInstance(), mine);
    EXPECT_EQ(mine->gameObject()->name(), "Mine") << "a stored instance is used as it is, without a search";
    OtherSingleton::SetMInstance(other); // not an OtherSingleton: clears the cache
    // The search can only find the same object again, so the pointer looks the same with or
    // without a search. The name changing from "Mine" is what tells them apart.
    EXPECT_EQ(OtherSingleton::MInstance(), mine);
    EXPECT_EQ(mine->gameObject()->name(), "OtherSingleton")
        << "the cleared cache made the lookup search again";
}

TEST_F(SingletonBehaviourTest, AfterQuitTheLookupGivesNullAndCreatesNothing) {
    ASSERT_NE(SampleSingleton::MInstance(), nullptr);
    engine::World::BroadcastQuit();
    EXPECT_TRUE(SampleSingleton::IsApplicationClosing());
    EXPECT_EQ(SampleSingleton::MInstance(), nullptr);
    // The object made before the quit still exists; the lookup merely stops handing it out.
    EXPECT_EQ(engine::FindObjectsOfType<SampleSingleton>().size(), 1u) << "nothing new was created";
}

TEST_F(SingletonBehaviourTest, ResetBetweenRunsForgetsTheQuitFlag) {
    ASSERT_NE(SampleSingleton::MInstance(), nullptr);
    Restart(); // quits, resets every singleton and starts again
    EXPECT_FALSE(SampleSingleton::IsApplicationClosing());
    SampleSingleton* again = SampleSingleton::MInstance();
    ASSERT_NE(again, nullptr);
    // A count of 1 shows that the instance from before the restart is gone and did not stay beside
    // the new one.
    EXPECT_EQ(engine::FindObjectsOfType<SampleSingleton>().size(), 1u);
}

} // namespace
