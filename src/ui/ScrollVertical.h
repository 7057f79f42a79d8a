#pragma once
// A vertical scroller: drags a container of rows with the finger or the mouse (or its wheel)
// between two offsets and lets it coast after release with a decaying velocity. It reads the
// pointer itself, in world units through the main camera. Seven rows fit its view: with
// seven or fewer it takes no touches. After Initialize it no longer coasts.

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/DragFling.h"
#include "ui/ScrollWheel.h"

#include <vector>

struct ScrollVerticalState {
    engine::Vector3 startContainerPosition;
    std::vector<engine::Ref<engine::Transform>> items;
    engine::Ref<engine::BoxCollider> currentCollider;
    bool isKinetic = true;
};

// The scroller's own hold of the camera and the wheel.
struct ScrollVerticalLinks {
    engine::Ref<engine::Camera> _camera;
    ScrollWheel wheel_;
};

class ScrollVertical : public DragFling,
                       public engine::RunState<ScrollVerticalState>,
                       private engine::RunState<ScrollVerticalLinks> {
public:
    static constexpr float VELOCITY = 0.0f;
    // Rows that fit the view; with more the scroll area takes touches.
    static constexpr int RowsInView = 7;
    // How far one unit of the "Mouse ScrollWheel" axis moves the rows (a notch is about 0.1).
    static constexpr float WheelDistance = 10;

    ScrollVertical() : DragFling(VELOCITY) {}
    // A copy takes the designer's settings only: at rest, not pressed.
    ScrollVertical(const ScrollVertical&) = default;

    // Scene data.
    engine::Ref<engine::Transform> containerPosition;
    float start_position_y = 5.5f;
    float end_position_y = 0;
    float distanceBetweenRow = 0;

    // Takes the rows (sorted by the size of their world height) and the end offset for them:
    // rowOffset further per row beyond seven.
    void Initialize(const std::vector<engine::Transform*>& rows, float rowOffset);
    void AddItem(engine::Transform*) {}
    void Reset();
    void ResetPosition() { SetPositionY(start_position_y); }
    // Moves the container to y, stopping at either offset (which zeroes the velocity).
    void SetPositionY(float y);
    // The main camera, looked up once.
    engine::Camera* Camera();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    float ContentY() const override;
    void MoveContentTo(float y) override { SetPositionY(y); }

private:
    void OnScrollAreaDown() override;
    void OnScrollAreaUp() override;
};
