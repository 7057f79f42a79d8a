#pragma once
// The spinner of the rank button: a picture that turns clockwise at 100 degrees a second
// while it is visible.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Transform.h"

struct LoadingProcessRun {
    bool isVisible = false;
    engine::Ref<engine::Renderer> renderer;
};

class LoadingProcess : public engine::Component, private engine::RunState<LoadingProcessRun> {
public:
    static constexpr float DegreesPerSecond = 100;

    LoadingProcess() = default;
    LoadingProcess(const LoadingProcess&) = default;

    bool IsVisible() const { return isVisible; }
    // Switches the renderer and stores the flag.
    void SetIsVisible(bool value);
    // The renderer on the same object, looked up at first use.
    engine::Renderer* Renderer();

    // The spinner picture, turning.
    static LoadingProcess* Build(engine::Transform* parent);

    void Awake() override { SetIsVisible(true); }
    void Update() override;
};
