/*
 * Exercises the lookup from a layer to the camera placed on it, together with the lifetime of the
 * single manager instance that answers it. The fixture makes the cameras first and then a manager
 * on an inactive object, so activation is the point where the filled camera slots are taken up.
 * One test follows a correct setup from before waking until after destruction. The other gives an
 * empty slot and a repeated layer, and checks that lookups still answer while the log records the
 * fault.
 */
#include "foundation/CameraManager.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class CameraManagerTest : public testing_support::EngineFixture {
protected:
    engine::Camera* MakeCamera(const std::string& name, const char* layer) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        return go->AddComponent<engine::Camera>();
    }
    // The manager wakes once the scene has named its cameras.
    CameraManager* MakeManager(std::array<engine::Camera*, 3> cameras) {
        // The object starts inactive so that the slots can be filled before SetActive(true) wakes
        // the manager.
        auto* go = engine::GameObject::Create("CameraManager", nullptr, false);
        auto* manager = go->AddComponent<CameraManager>();
        for (size_t i = 0; i < cameras.size(); ++i)
            manager->cameras[i] = cameras[i];
        go->SetActive(true);
        return manager;
    }
};

TEST_F(CameraManagerTest, GivesTheCameraOfEachLayer) {
    engine::Camera* game = MakeCamera("GameCamera", "Game");
    engine::Camera* window = MakeCamera("WindowCamera", "Window");
    engine::Camera* popup = MakeCamera("PopupCamera", "Popup");
    EXPECT_EQ(CameraManager::Instance(), nullptr) << "before the manager wakes";
    CameraManager* manager = MakeManager({game, window, popup});
    EXPECT_EQ(CameraManager::Instance(), manager);
    struct Case {
        const char* layer;
        engine::Camera* camera;
    };
    for (const Case& c : {Case{"Game", game}, Case{"Window", window}, Case{"Popup", popup}})
        EXPECT_EQ(manager->GetCamera(engine::LayerMask::NameToLayer(c.layer)), c.camera) << c.layer;
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty());

    engine::Destroy(manager->gameObject());
    // The destruction is given a frame to take effect before the instance is read again.
    Step();
    EXPECT_EQ(CameraManager::Instance(), nullptr) << "once destroyed";
}

TEST_F(CameraManagerTest, AFaultySetupIsLoggedAndAnsweredWithoutACrash) {
    engine::Camera* game = MakeCamera("GameCamera", "Game");
    engine::Camera* second = MakeCamera("SecondGameCamera", "Game");
    // Slot 1 is null and slot 2 repeats the layer of slot 0, so one setup raises both the warning
    // and the error.
    CameraManager* manager = MakeManager({game, nullptr, second});
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "camera 1 is missing"), 1);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, "two cameras on layer"), 1);
    EXPECT_EQ(manager->GetCamera(engine::LayerMask::NameToLayer("Game")), game) << "the first one stays";
    EXPECT_EQ(manager->GetCamera(engine::LayerMask::NameToLayer("Popup")), nullptr) << "no camera";
    // Exactly one such error also shows that the successful lookup of the Game layer did not log
    // one.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, "no camera for layer 12"), 1);

    engine::Destroy(game->gameObject());
    Step();
    EXPECT_EQ(manager->GetCamera(engine::LayerMask::NameToLayer("Game")), nullptr) << "a destroyed camera";
}

} // namespace
