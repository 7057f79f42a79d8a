#pragma once
// Draws a hero figure from its skeleton: the picture named by its skin (a hero's board
// picture, or that picture's "_lock" form), which grows in while the skeleton plays "appear"
// and breathes gently through the idle animations. Drawn while the skeleton is.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <string>

namespace engine {
class GameObject;
}

class HeroFigure : public engine::Component {
public:
    // The figure's data: assets/Animations/Skeletons/Hero.json.
    static constexpr const char* SkeletonName = "Hero";

    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::SpriteRenderer> picture;

    // The skeleton and its picture under the object, on the sorting layer given.
    static HeroFigure* Build(engine::GameObject* object, int order, const std::string& sortingLayer);

    void LateUpdate() override;
};
