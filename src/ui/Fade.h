#pragma once
// A pooled screen cover that fades in and out and reports both ends. The pool clears both
// reports when the fade comes back to it.

#include "engine/Component.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"

namespace Marvolt::UI {

class Fade : public engine::Component, public IPoolable {
public:
    Marvolt::Event<> OnFadeInComplete;
    Marvolt::Event<> OnFadeOutComplete;

    void OnReturnToPool() override;
    bool CanUse() const override { return true; }

    virtual void In() = 0;
    virtual void Out() = 0;
    virtual void FadeInComplete();
    virtual void FadeOutComplete();
};

} // namespace Marvolt::UI
