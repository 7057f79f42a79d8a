#pragma once
// The heroes button's badge: it counts only the heroes that are new or can be upgraded
// (whatever number the menu count carries) and keeps the heroes button bouncing while that
// count is not 0 and has not fallen since it was last shown.

#include "engine/Ref.h"
#include "screens/CountIndicator.h"

#include <functional>

class ButtonBounceAnimation;

class HeroCountIndicator : public CountIndicator {
public:
    // Scene data: the heroes button's bounce.
    engine::Ref<ButtonBounceAnimation> HeroButtonBounceAnimation;
    // Where the heroes' count comes from (the game screen's count unless set).
    std::function<int()> heroCount;

    void Init() override;

private:
    void OnMenuCount();
};
