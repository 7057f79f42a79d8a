#pragma once
// Draws the mentor of the popup frame from his skeleton: a figure of parts (body, head,
// face, eyes, hat, upper arms and forearms, pictures under "UI/Mentor/") that each frame
// takes the pose of the skeleton's animation on track 0 (MentorPose) and the face and eyes
// of its skin: "skin_1" normal, "skin_2" cunning, "skin_3" panic. The parts are drawn while
// the skeleton is; at rest, or while the skeleton is switched off, he leans on the message
// box. The body and head stand behind the box, the forearms lie in front of it.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "ui/MentorPose.h"

#include <array>
#include <string>
#include <vector>

namespace Marvolt::UI {

class MentorFigure : public engine::Component {
public:
    // Sorting orders of the parts on their layer: the message box the mentor stands behind
    // is drawn at BoxOrder.
    static constexpr int BoxOrder = 5;

    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> head;
    engine::Ref<engine::Transform> hat;
    std::array<engine::Ref<engine::Transform>, 2> upperArm;
    std::array<engine::Ref<engine::Transform>, 2> forearm;
    engine::Ref<engine::SpriteRenderer> face;
    engine::Ref<engine::SpriteRenderer> eyes;
    // Every picture of the figure, drawn while the skeleton is.
    std::vector<engine::Ref<engine::SpriteRenderer>> pictures;

    // Puts the parts under the skeleton's object, on the sorting layer given, and the figure
    // on the object.
    static MentorFigure* Build(engine::GameObject* skeletonObject, const std::string& sortingLayer);

    // The face and the eyes of a skin; the normal mood's for a skin without its own.
    static std::string FacePicture(const std::string& skin);
    static std::string EyesPicture(const std::string& skin);
    static constexpr const char* ClosedEyesPicture = "UI/Mentor/eyes_closed";

    // The pose taken last.
    const MentorPose& pose() const { return pose_; }

    void Awake() override;
    void LateUpdate() override;

private:
    void Apply(const MentorPose& pose);

    engine::Ref<engine::SkeletonAnimation> skeleton_;
    MentorPose pose_;
    std::string skin_, facePicture_, eyesPicture_; // the skin last drawn and its pictures' names
};

} // namespace Marvolt::UI
