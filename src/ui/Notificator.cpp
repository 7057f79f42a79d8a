/*
 * Ties a banner's place and skeletal animation to whether it holds a mission. A mission given to a
 * hidden banner moves it to its shown place and plays the entry. Taking the mission away plays the
 * exit, and HideCompleted then parks the banner, clears the state and tells the subscribers.
 */
#include "ui/Notificator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/TemplateParts.h"

void Notificator::Awake() {
    animation = gameObject()->GetComponent<engine::SkeletonAnimation>();
    Hide();
}

void Notificator::SetMission(MissionRef value) {
    mission = std::move(value);
    // Swapping one mission for another on a shown banner changes the held value without animation
    // or event.
    if (mission && !isShow) {
        isShow = true;
        PlayAnimationShow();
    } else if (!mission && isShow) {
        PlayAnimationHide();
    }
}

void Notificator::Show() { transform()->SetLocalPosition({0, ShownY, 0}); }

void Notificator::Hide() { transform()->SetLocalPosition({0, HiddenY, 0}); }

void Notificator::PlayAnimationShow() {
    OnOpening();
    Show();
    if (engine::SkeletonAnimation* skeleton = animation.get())
        skeleton->SetAnimation(0, appearAnimationName, false);
    else
        engine::Log::Warning("[Notificator] Animation is missing");
}

void Notificator::PlayAnimationHide() {
    engine::SkeletonAnimation* skeleton = animation.get();
    if (!skeleton) {
        // Without its animation the banner leaves at once.
        engine::Log::Warning("[Notificator] Animation is missing");
        HideCompleted();
        return;
    }
    auto entry = skeleton->SetAnimation(0, disappeareAnimationName, false);
    engine::Ref<Notificator> self(this);
    // Without a track entry there is no completion to wait for, so the hide finishes at once.
    if (entry)
        entry->Complete = [self](engine::TrackEntry&) {
            if (self)
                self->HideCompleted();
        };
    else
        HideCompleted();
}

void Notificator::HideCompleted() {
    Hide();
    mission = nullptr;
    isShow = false;
    // Announced last, so a subscriber that sets the next mission finds the banner hidden and gets
    // it shown.
    OnHidden();
}

Notificator* Notificator::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("Notificator", parent, false);
    root->AddComponent<engine::SkeletonAnimation>()->skeletonDataAsset = "Notificator";
    auto* banner = root->AddComponent<Notificator>();
    Sliced(Child(root, "Banner"), "UI/notificator_banner", {7, 1.6f}, 10);
    Child(root, "Content", {0, 0, -0.1f});
    root->SetActive(true);
    return banner;
}
