#pragma once
// The mentor's own appear and disappear, over the light blur: PlayOpen claims the Window blur
// layer and then sets the animator's "appear"; the end of the appear runs OnPlayOpenComplete
// once. PlayClose sets "disappear"; its end gives the blur back and then runs
// OnPlayCloseComplete once. Without an animator both report the error and do nothing.

#include "engine/AnimationAnimator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>

namespace Marvolt::UI {

class MentorAnimation : public engine::Component {
public:
    using Callback = std::function<void()>;

    void AddOnPlayOpenComplete(Callback callback);
    void AddOnPlayCloseComplete(Callback callback);

    void Awake() override;
    void PlayOpen();
    void PlayClose();
    void OnAnimationOpenComplete();
    void OnAnimationCloseComplete();

private:
    engine::Ref<engine::Animator> animator;
    Callback OnPlayOpenComplete;
    Callback OnPlayCloseComplete;
};

} // namespace Marvolt::UI
