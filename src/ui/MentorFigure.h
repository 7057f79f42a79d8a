#pragma once
// Draws the mentor of the popup frame from its skeleton: the picture of the skeleton's skin
// ("UI/mentor_skin_1" and so on), shown while the skeleton is drawn, breathing gently while
// an idle animation plays. It sits on the skeleton's object; the picture is its child.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <string>

namespace Marvolt::UI {

class MentorFigure : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> picture;

    // The picture of a skin; the first mood's for a skin without one.
    static std::string PictureOf(const std::string& skin);

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::SkeletonAnimation> skeleton_;
    float breath_ = 0;
};

} // namespace Marvolt::UI
