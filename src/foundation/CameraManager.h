#pragma once
// Gives the camera that draws a render layer, from the three cameras the scene names
// (board, screens and popups). Touch buttons take the camera of their own layer this way.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <array>
#include <unordered_map>

class CameraManager : public engine::Component {
public:
    // Set when the manager is created; null once it is gone.
    static CameraManager* Instance();

    // Set by the scene before the manager wakes.
    std::array<engine::Ref<engine::Camera>, 3> cameras;

    // Registers each camera under its object's layer, in order.
    void Awake() override;
    void OnDestroy() override;

    // The camera registered for the layer; null, with an error line, when there is none.
    engine::Camera* GetCamera(int layer) const;

private:
    std::unordered_map<int, engine::Ref<engine::Camera>> camerasDict;
};
