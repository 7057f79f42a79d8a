#pragma once
// What a pooled component offers the object pool.

namespace Marvolt {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Called when the object comes back to the pool: it resets its own content here.
    virtual void OnReturnToPool() = 0;
    // Whether the idle object may be handed out again (an effect may still be playing).
    virtual bool CanUse() const = 0;
};

} // namespace Marvolt
