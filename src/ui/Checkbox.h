#pragma once
// A tick box flipped by a tap (the do-not-ask-again choices of confirmation dialogs, the
// rate-me window), drawn by a skeletal figure or by pictures (then the screen shows the tick
// on OnChecked). Screens set the first state with Initialize and follow OnChecked.

#include "engine/AnimationSkeleton.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "ui/TouchItem.h"
#include "ui/ViewItem.h"

#include <string>

namespace Marvolt {
class Text;
}

class Checkbox : public Marvolt::UI::ViewItem {
public:
    // The tick sound comes this long after the tap.
    static constexpr float MarkSoundDelay = 0.05f;

    Checkbox() = default;
    // A copy takes the designer's settings only: no subscribers, no caches.
    Checkbox(const Checkbox& other);

    // The new state after a tap (true = ticked).
    Marvolt::Event<bool> OnChecked;
    engine::Ref<TouchItem> touchArea;
    engine::Ref<Marvolt::Text> text;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    bool isVisible = false;
    bool currentState = false;

    // Shows the resting look of the state; no sound, no event.
    void Initialize(bool state);
    // Plays the animation once on track 0; nothing for a box without a figure.
    void PlayAnimation(const std::string& animationName);
    bool IsVisible() const { return isVisible; }
    // The box's renderer, collider and label.
    void SetIsVisible(bool value);
    engine::Renderer* Renderer();
    engine::BoxCollider* Collider();

    void Awake() override;

protected:
    // The tick box plays the click effect and "click".
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void Tap();

    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::BoxCollider> collider;
};
