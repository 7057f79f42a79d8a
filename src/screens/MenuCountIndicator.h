#pragma once
// The counter badge of the game screen's menu button. It stays hidden and the button still
// until the tournament tutorial has given its gift; from then on the button bounces while
// the count is not 0, and the badge shows a count above 0.

#include "engine/Ref.h"
#include "screens/CountIndicator.h"

class ButtonBounceAnimation;

class MenuCountIndicator : public CountIndicator {
public:
    // The menu button's attention bounce.
    engine::Ref<ButtonBounceAnimation> MenuBounceAnimation;

    void Start() override;
    void Init() override;
    void ChangeNotificationCount(int count) override;
};
