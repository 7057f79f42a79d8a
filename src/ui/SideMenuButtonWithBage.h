#pragma once
// A tab of the tab bar with a counter badge: the badge rises by 0.7 with the selected tab
// and comes back to where it was made when the tab turns plain.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/SideMenuButton.h"

class TouchItem;

class SideMenuButtonWithBage : public SideMenuButton {
public:
    static constexpr float BadgeRise = 0.7f;

    // The touch item whose badge moves with the tab.
    engine::Ref<TouchItem> _button;
    // The badge's local position while the tab is plain, taken before the first frame.
    engine::Vector3 _badgeClosedPosition;

    void Start() override;
    void Open() override;
    void Close() override;

private:
    void MoveBadgeTo(float y);
};
