#pragma once
// The buildings button's badge on the main menu: it counts the new buildings, plus one while
// the reward for reaching every building level waits (whatever number the menu count
// carries), and keeps the buildings button bouncing while that count is not 0 and has not
// fallen since it was last shown.

#include "engine/Ref.h"
#include "screens/CountIndicator.h"

#include <functional>

class ButtonBounceAnimation;

class BuildingsCountIndicator : public CountIndicator {
public:
    // Scene data: the buildings button's bounce.
    engine::Ref<ButtonBounceAnimation> BuildingsButtonBounceAnimation;
    // Where the buildings' count comes from (the game screen's count unless set).
    std::function<int()> buildingsCount;

    void Init() override;

private:
    void OnMenuCount();
};
