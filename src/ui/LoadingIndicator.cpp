/*
 * Builds a looping skeleton animation on a child object and shows or hides it by switching that
 * child, while the indicator's own object stays active.
 */
#include "ui/LoadingIndicator.h"

#include "engine/GameObject.h"
#include "ui/LoadingProcess.h"
#include "ui/TemplateParts.h"

void LoadingIndicator::SetIsVisible(bool value) {
    _isVisible = value;
    SetShown(value);
}

void LoadingIndicator::Show() { SetShown(true); }

void LoadingIndicator::Hide() { SetShown(false); }

void LoadingIndicator::SetShown(bool value) {
    // Without an animation nothing is switched, though SetIsVisible has stored its flag by then.
    if (engine::SkeletonAnimation* animation = Animation.get())
        animation->gameObject()->SetActive(value);
}

LoadingIndicator* LoadingIndicator::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("LoadingIndicator", parent, false);
    auto* indicator = root->AddComponent<LoadingIndicator>();
    auto* figure = Child(root, "Animation");
    auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = "LoadingIndicator";
    // The figure draws nothing of its own: its ring turns while the animation plays.
    Sliced(figure, "UI/loading_indicator", {1.6f, 1.6f}, 10);
    figure->AddComponent<LoadingProcess>();
    indicator->Animation = skeleton;
    // Activated only once the parts are in place and Animation is set, which SetIsVisible below
    // needs to find the object it hides.
    root->SetActive(true);
    skeleton->SetAnimation(0, "animation", true);
    indicator->SetIsVisible(false);
    return indicator;
}
