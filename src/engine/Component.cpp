/*
 * Switches a component on and off, telling World only while its object is active and it is not
 * being destroyed.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// Owner, cloner and lifecycle flags keep their defaults, so a copy starts unattached and not yet
// awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyPending())
        return;
    if (enabled)
        World::Enable(this);
    else
        World::Disable(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroyed();
}

} // namespace engine
