#include "ui/MentorFigure.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <cmath>

namespace Marvolt::UI {

std::string MentorFigure::PictureOf(const std::string& skin) {
    if (skin == "skin_2" || skin == "skin_3")
        return "UI/mentor_" + skin;
    return "UI/mentor_skin_1";
}

void MentorFigure::Awake() { skeleton_ = gameObject()->GetComponent<engine::SkeletonAnimation>(); }

void MentorFigure::LateUpdate() {
    engine::SpriteRenderer* sprite = picture.get();
    engine::SkeletonAnimation* skeleton = skeleton_.get();
    if (!sprite || !skeleton)
        return;
    sprite->SetEnabled(skeleton->rendererEnabled);
    sprite->sprite = PictureOf(skeleton->skin());
    // A slow breath while the idle animation runs; still otherwise.
    bool idle = skeleton->enabled() && skeleton->GetCurrent(0) != nullptr;
    breath_ = idle ? breath_ + engine::Time::deltaTime() : 0;
    float swell = 1 + 0.015f * std::sin(breath_ * 2.4f);
    sprite->transform()->SetLocalScale({1, swell, 1});
}

} // namespace Marvolt::UI
