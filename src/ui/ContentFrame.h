#pragma once
// What the popup frame and the window frame share on their way open and closed: the shown
// view put under the frame's container, the shown views handed back when the close animation
// ends, the blur started or lifted (at once when there is no blur), and a step run on the
// next frame rather than inside the call that asked.

#include "engine/Component.h"
#include "ui/BlurLayer.h"

#include <functional>

namespace engine {
class Transform;
} // namespace engine

namespace Marvolt::UI {

class Blur;
class View;

class ContentFrame : public engine::Component {
protected:
    using Step = std::function<void()>;

    ContentFrame() = default;
    ContentFrame(const ContentFrame&) = default;

    // Puts the view under the container (the frame itself without one) at its origin, at
    // scale 1.
    void HostView(View* view, engine::Transform* container);
    // Hands every child of the container back to the scene root; without a container, the
    // frame's own children that are views.
    void ReleaseShown(engine::Transform* container);
    // Starts (in) or lifts the blur of the layer and then runs done; without a blur, done runs
    // at once.
    static void BlurThen(Blur* blur, bool in, BlurLayer layer, const Step& done);
    // Runs the step on the next frame while the frame lives.
    void Soon(Step step);
};

} // namespace Marvolt::UI
