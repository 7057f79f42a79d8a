/*
 * Moves a counter badge together with its tab. Start records where the badge rests; Open and Close
 * then run the base tab's change and tween the badge to a height measured from that record, so
 * both need Start to have run. A tab whose touch item has no badge skips the move.
 */
#include "ui/SideMenuButtonWithBage.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "ui/BageNotificator.h"
#include "ui/TouchItem.h"

namespace {
engine::Transform* BadgeOf(const engine::Ref<TouchItem>& button) {
    TouchItem* item = button.get();
    BageNotificator* badge = item ? item->bage.get() : nullptr;
    return badge ? badge->transform() : nullptr;
}
} // namespace

void SideMenuButtonWithBage::Start() {
    SideMenuButton::Start();
    if (engine::Transform* badge = BadgeOf(_button))
        _badgeClosedPosition = badge->localPosition();
}

void SideMenuButtonWithBage::MoveBadgeTo(float y) {
    engine::Transform* badge = BadgeOf(_button);
    if (!badge)
        return;
    // The badge's own bounce tweens its transform too: this move belongs to the tab.
    engine::Tweens::Kill(this);
    engine::Ref<engine::Transform> moved(badge);
    engine::Tweens::ToFloat([moved] { return moved ? moved->localPosition().y : 0.0f; },
                            [moved](float value) {
                                // The badge may be gone before the tween ends. Its x and z are
                                // read afresh at each step, so only y is overwritten.
                                if (!moved)
                                    return;
                                engine::Vector3 at = moved->localPosition();
                                moved->SetLocalPosition({at.x, value, at.z});
                            },
                            y, transitionDuration)
        .SetTarget(this);
}

void SideMenuButtonWithBage::Open() {
    SideMenuButton::Open();
    MoveBadgeTo(_badgeClosedPosition.y + BadgeRise);
}

void SideMenuButtonWithBage::Close() {
    SideMenuButton::Close();
    MoveBadgeTo(_badgeClosedPosition.y);
}
