#pragma once
// Draws a chest figure from its skeleton: the picture of its skin ("Chests/chest_<skin>",
// the gift's "default" skin as "gift", a chest type's number as that type's skin: "5" the
// Legendary chest's), closed, or open while the skeleton plays "Open",
// "ContentAppear" or "ContentAppearFinish" (and after them); "Jump" bounces it. Drawn while
// the skeleton is (valid, its renderer on); the card counter (the object under `counter`) shows while its
// view shows it and the skeleton's "COUNTER" slot holds an attachment.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <string>

namespace engine {
class GameObject;
}

class ChestFigure : public engine::Component {
public:
    // The attachment the view puts in the "COUNTER" slot.
    static constexpr const char* CounterAttachment = "counter";

    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::SpriteRenderer> picture;
    engine::Ref<engine::Transform> counter;
    bool counterShown = false;

    // The picture of a skin, closed or open.
    static std::string PictureOf(const std::string& skin, bool open);
    bool IsOpen() const { return open_; }

    // The skeleton, picture and counter badge under the object, on the sorting layer given.
    static ChestFigure* Build(engine::GameObject* object, const std::string& figure, int order,
                              const std::string& sortingLayer);

    void LateUpdate() override;

private:
    bool open_ = false;
};
