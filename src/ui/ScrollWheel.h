#pragma once
// Hands the turns of the mouse wheel ("Mouse ScrollWheel", one notch about 0.1) to a
// scrolling control while the mouse is over its touch area or over an item inside it, so
// that a list in a window scrolls under the wheel as it does under a finger.

#include "engine/Ref.h"
#include "foundation/Event.h"

#include <functional>

class TouchItem;
class TouchManager;

class ScrollWheel {
public:
    ScrollWheel() = default;
    ScrollWheel(const ScrollWheel&) = delete;
    ScrollWheel& operator=(const ScrollWheel&) = delete;
    ~ScrollWheel() { Stop(); }

    // From now on turns over area reach turned (nothing while area is pressed).
    void Listen(TouchItem* area, std::function<void(float)> turned);
    void Stop();

private:
    void OnTurn(float value) const;

    engine::Ref<TouchManager> source_;
    engine::Ref<TouchItem> area_;
    std::function<void(float)> turned_;
    Marvolt::HandlerId handler_ = 0;
};
