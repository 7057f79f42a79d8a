#pragma once
// The base of the simple mission cards: a screen item with nothing of its own to do as it
// starts (the screen item's wiring of its marked touch items only), whose cards say how they
// appear and disappear.

#include "ui/View.h"

namespace Missions {

class MissionsView : public Marvolt::UI::View {
public:
    virtual void PlayAppearAnimation() = 0;
    virtual void PlayDisappearAnimation() = 0;
};

} // namespace Missions
