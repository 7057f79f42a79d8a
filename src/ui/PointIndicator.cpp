/*
 * Passes taps from the touch item on the same object to the dot's own event, and orders dots from
 * left to right.
 */
#include "ui/PointIndicator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/TouchItem.h"

void PointIndicator::Start() {
    button = gameObject()->GetComponent<TouchItem>();
    ViewItem::Start();
    if (TouchItem* item = button.get()) {
        engine::Ref<PointIndicator> self(this);
        item->OnClick.Add([self] {
            if (self)
                self->OnClick();
        });
    } else {
        engine::Log::Warning("Button is missing");
    }
}

int PointIndicator::CompareTo(const PointIndicator* other) const {
    if (!other)
        return 1;
    const float own = transform()->localPosition().x, theirs = other->transform()->localPosition().x;
    // Each comparison counts as 0 or 1: 0.8 against -0.8 gives 1 - 0 = 1, equal values give 0.
    return (own > theirs) - (own < theirs);
}
