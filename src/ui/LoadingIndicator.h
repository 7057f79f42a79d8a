#pragma once
// The loading animation of the leaderboard tabs and of photos, switched on and off.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "engine/Transform.h"

struct LoadingIndicatorRun {
    bool _isVisible = false;
};

class LoadingIndicator : public engine::Component, private engine::RunState<LoadingIndicatorRun> {
public:
    LoadingIndicator() = default;
    LoadingIndicator(const LoadingIndicator&) = default;

    // The animation, on an object of its own that is switched on and off.
    engine::Ref<engine::SkeletonAnimation> Animation;

    bool IsVisible() const { return _isVisible; }
    // Stores the flag and switches the animation's object.
    void SetIsVisible(bool value);
    // Switch the animation's object and leave IsVisible as it was.
    void Show();
    void Hide();

    // The indicator with its turning ring playing the figure's looped animation, hidden.
    static LoadingIndicator* Build(engine::Transform* parent);

private:
    void SetShown(bool value);
};
