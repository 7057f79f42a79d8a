#include "screens/ScoreIndicator.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

engine::Vector3 ScoreIndicator::IndicatorPosition() {
    if (ScoreIndicator* indicator = engine::FindObjectOfType<ScoreIndicator>())
        return indicator->transform()->position();
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 at = camera->transform()->position();
        return {at.x, at.y + camera->orthographicSize * 0.85f, 0};
    }
    return {0, 8, 0};
}
