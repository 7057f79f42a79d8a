/*
 * Moves views between a frame and the scene root and orders the steps around that move. A frame
 * hosts a view on the way in and releases it on the way out, with the blur and next-frame helpers
 * chaining the steps between.
 */
#include "ui/ContentFrame.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "ui/Blur.h"
#include "ui/View.h"

#include <utility>
#include <vector>

namespace Marvolt::UI {

void ContentFrame::HostView(View* view, engine::Transform* container) {
    if (!view)
        return;
    // The parent comes first, because the position and scale set next are local to it.
    view->transform()->SetParent(container ? container : transform(), false);
    view->transform()->SetLocalPosition({0, 0, 0});
    view->transform()->SetLocalScale({1, 1, 1});
}

void ContentFrame::ReleaseShown(engine::Transform* container) {
    if (container) {
        // The loop walks its own copy, as reparenting a child changes the parent's list.
        std::vector<engine::GameObject*> shown = container->children();
        for (engine::GameObject* child : shown)
            child->transform()->SetParent(nullptr, true);
        return;
    }
    std::vector<engine::GameObject*> shown = transform()->children();
    for (engine::GameObject* child : shown)
        if (child->GetComponent<View>())
            child->transform()->SetParent(nullptr, true);
}

void ContentFrame::BlurThen(Blur* blur, bool in, BlurLayer layer, const Step& done) {
    if (!blur)
        done();
    else if (in)
        blur->StartEffect(layer, done);
    else
        blur->StopEffect(layer, done);
}

void ContentFrame::Soon(Step step) {
    // Not inside the call that asked: the queue raises its events after it.
    engine::Ref<ContentFrame> self(this);
    // The reference is tested when the call fires, so a frame destroyed meanwhile drops the step.
    engine::Tweens::DelayedCall(0, [self, step = std::move(step)] {
        if (self)
            step();
    });
}

} // namespace Marvolt::UI
