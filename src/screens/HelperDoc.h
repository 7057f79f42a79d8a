#pragma once
// The hint bubble: while it is meant to be up it slides in with one of the in-game hints and
// brings the next one every timeNextSeconds, or at once when tapped (the old hint slides down
// out of view and the next comes up). Setting Show to what it already is does nothing. No
// screen raises it yet: it waits below, out of view, until one does.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "ui/ViewItem.h"

#include <vector>

class TouchItem;
namespace Marvolt {
class Text;
namespace Localization {
class MVLTextLocalizer;
}
} // namespace Marvolt

namespace Marvolt::Brickmoor::UI {

class HelperDoc : public Marvolt::UI::ViewItem {
public:
    static constexpr engine::Vector3 showPosition{0, -4, 0};
    static constexpr engine::Vector3 hidePosition{0, -8, 0};
    static constexpr float SlideSeconds = 0.2f;

    // Seconds a hint stays before the next one.
    float timeNextSeconds = 10;
    // Seconds the current hint has been up.
    float timeNextTimer = 0;

    // The layout, set by its template.
    engine::Ref<Marvolt::Text> text;
    engine::Ref<TouchItem> button;
    engine::Ref<engine::SpriteRenderer> background;
    std::vector<engine::Ref<engine::SpriteRenderer>> attentions;

    bool Show() const { return show; }
    void SetShow(bool value);
    // Shows or hides the bubble's touch item with everything under it.
    void SetVisible(bool visible);
    engine::Transform* Transform();

    void PlayAnimationShow();
    // Slides the bubble out of view; with loop, the next hint comes up when it is out.
    void PlayAnimationHide(bool loop);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void Button_OnClick();

    bool show = false;
    engine::Tween uppear;
    engine::Ref<Marvolt::Localization::MVLTextLocalizer> localizer;
    engine::Transform* transform_ = nullptr;
};

} // namespace Marvolt::Brickmoor::UI
