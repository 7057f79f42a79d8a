/*
 * Assembles the mentor from sprite parts and poses them after the skeleton's state each frame.
 * Build creates the tree of joints and sets the rest pose, and Awake finds the skeleton on the
 * same object. LateUpdate then copies the skeleton's visibility, turns its track 0 into a
 * MentorPose, picks the skin's pictures and passes the pose to Apply.
 */
#include "ui/MentorFigure.h"

#include "engine/GameObject.h"
#include "ui/TemplateParts.h"

namespace Marvolt::UI {

namespace {

// Where the parts join, in units, each in its parent's space.
constexpr engine::Vector3 NeckAt{0, 2.5f, -0.02f};
constexpr engine::Vector3 HatAt{0, 1.58f, -0.03f};
constexpr float ShoulderX = 1.2f, ShoulderY = 2.02f;
// Measured down from the shoulder joint, as the forearm is a child of the upper arm and swings
// with it.
constexpr float ElbowY = -0.94f;

bool KnownSkin(const std::string& skin) { return skin == "skin_1" || skin == "skin_2" || skin == "skin_3"; }

// Reads the angle first, so an unchanged pose writes nothing to the transform; a null transform is
// skipped.
void SetAngle(engine::Transform* t, float degrees) {
    if (t && t->localEulerZ() != degrees)
        t->SetLocalEulerZ(degrees);
}

void SetPicture(engine::SpriteRenderer* renderer, const std::string& sprite) {
    if (renderer && renderer->sprite != sprite)
        renderer->sprite = sprite;
}

} // namespace

std::string MentorFigure::FacePicture(const std::string& skin) {
    return "UI/Mentor/face_" + (KnownSkin(skin) ? skin : std::string("skin_1"));
}

std::string MentorFigure::EyesPicture(const std::string& skin) {
    return "UI/Mentor/eyes_" + (KnownSkin(skin) ? skin : std::string("skin_1"));
}

MentorFigure* MentorFigure::Build(engine::GameObject* skeletonObject, const std::string& sortingLayer) {
    using TemplateParts::Child;
    auto* figure = skeletonObject->AddComponent<MentorFigure>();
    // Lists each part in pictures as well, which LateUpdate goes through to show and hide the
    // figure; a part made without this lambda would stay drawn.
    auto picture = [&](engine::GameObject* go, const std::string& sprite, int order) {
        engine::SpriteRenderer* renderer = TemplateParts::Picture(go, sprite, order, sortingLayer.c_str());
        figure->pictures.emplace_back(renderer);
        return renderer;
    };
    auto* body = Child(skeletonObject, "Body");
    // With BoxOrder 5 the parts sort as upper arms 0, body 1, head 2, face and eyes 3, hat 4 and
    // forearms 6, so only the forearms come in front of the box.
    picture(body, "UI/Mentor/body", BoxOrder - 4);
    figure->body = body->transform();
    for (int side : {MentorPose::Right, MentorPose::Left}) {
        const float x = side == MentorPose::Right ? ShoulderX : -ShoulderX;
        auto* shoulder =
            Child(body, side == MentorPose::Right ? "ShoulderRight" : "ShoulderLeft", {x, ShoulderY, 0.01f});
        // The left arm is the right one's mirror image, so one pose turns both alike.
        if (side == MentorPose::Left)
            shoulder->transform()->SetLocalScale({-1, 1, 1});
        auto* upper = Child(shoulder, "UpperArm");
        picture(upper, "UI/Mentor/upper_arm", BoxOrder - 5);
        auto* lower = Child(upper, "Forearm", {0, ElbowY, -0.05f});
        picture(lower, "UI/Mentor/forearm", BoxOrder + 1);
        figure->upperArm[side] = upper->transform();
        figure->forearm[side] = lower->transform();
    }
    auto* head = Child(body, "Head", NeckAt);
    picture(head, "UI/Mentor/head", BoxOrder - 3);
    figure->head = head->transform();
    figure->face = picture(Child(head, "Face", {0, 0, -0.01f}), FacePicture("skin_1"), BoxOrder - 2);
    figure->eyes = picture(Child(head, "Eyes", {0, 0, -0.02f}), EyesPicture("skin_1"), BoxOrder - 2);
    auto* hat = Child(head, "Hat", HatAt);
    picture(hat, "UI/Mentor/hat", BoxOrder - 1);
    figure->hat = hat->transform();
    figure->Apply(MentorPose::Rest());
    return figure;
}

void MentorFigure::Awake() { skeleton_ = gameObject()->GetComponent<engine::SkeletonAnimation>(); }

void MentorFigure::LateUpdate() {
    engine::SkeletonAnimation* skeleton = skeleton_.get();
    // Without a skeleton the figure keeps the rest pose Build gave it.
    if (!skeleton)
        return;
    const bool drawn = skeleton->rendererEnabled;
    for (const auto& picture : pictures)
        if (engine::SpriteRenderer* renderer = picture.get(); renderer && renderer->enabled() != drawn)
            renderer->SetEnabled(drawn);
    // Rest stays in force for a skeleton that is disabled or not valid and for an empty track 0.
    MentorPose pose = MentorPose::Rest();
    if (skeleton->enabled() && skeleton->valid)
        if (auto entry = skeleton->GetCurrent(0))
            pose = MentorPose::At(entry->animation, entry->trackTime(), entry->duration);
    // The skin's picture names are made when the skin changes, not every frame.
    if (skin_.empty() || skin_ != skeleton->skin()) {
        // The test for an empty skin_ matters on the first frame: a skeleton whose skin is ""
        // equals the initial skin_, and without that test both picture names would stay empty.
        skin_ = skeleton->skin();
        facePicture_ = FacePicture(skin_);
        eyesPicture_ = EyesPicture(skin_);
    }
    SetPicture(face.get(), facePicture_);
    // Closed eyes use one picture for every skin; eyesPicture_ is kept, so the skin's own eyes
    // return when the blink ends.
    if (pose.eyesClosed) {
        if (engine::SpriteRenderer* renderer = eyes.get(); renderer && renderer->sprite != ClosedEyesPicture)
            renderer->sprite = ClosedEyesPicture;
    } else {
        SetPicture(eyes.get(), eyesPicture_);
    }
    Apply(pose);
}

void MentorFigure::Apply(const MentorPose& pose) {
    pose_ = pose;
    if (engine::Transform* t = body.get()) {
        SetAngle(t, pose.bodyAngle);
        if (t->localScale().y != pose.bodyStretch)
            t->SetLocalScale({1, pose.bodyStretch, 1});
    }
    SetAngle(head.get(), pose.headAngle);
    // The lift is added to HatAt, not to the current height, so it doesn't build up over frames: a
    // lift of 0.12 puts the hat at 1.58 + 0.12 = 1.70.
    if (engine::Transform* t = hat.get(); t && t->localPosition().y != HatAt.y + pose.hatLift)
        t->SetLocalPosition({HatAt.x, HatAt.y + pose.hatLift, HatAt.z});
    for (int side : {MentorPose::Right, MentorPose::Left}) {
        SetAngle(upperArm[side].get(), pose.upperArm[side]);
        SetAngle(forearm[side].get(), pose.forearm[side]);
    }
}

} // namespace Marvolt::UI
