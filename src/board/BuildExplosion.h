#pragma once
// The dust cloud of a destroyed building, taken from the object pool for one destroy. Its
// clip calls three keyframes: the start flashes the screen white, shakes the board and
// plays the destruction sound; the middle is the cloud at its largest; at the end the dust
// has settled and the explosion returns itself to the pool, forgetting its listeners.

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"

#include <functional>
#include <vector>

class BuildExplosion : public engine::Component, public Marvolt::IPoolable {
public:
    using Action = std::function<void()>;
    static constexpr const char* ClipName = "BuildExplosion";

    Marvolt::Event<> OnEndDustComplete;
    Marvolt::Event<> OnMiddleDustComplete;

    // Subscribes the listeners and plays the clip from its start.
    void Play(Action DustMaxSize, std::vector<Action> DustComplete);

    // The clip's keyframes.
    void OnStartDust();
    void OnMidleDust();
    void OnEndDust();

    bool CanUse() const override { return true; }
    // Drops every listener of both events.
    void OnReturnToPool() override;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Animation* Clip();

    engine::Ref<engine::Animation> _animation;
    std::vector<int> handlerIds_;
    bool warned_ = false;
};
