#pragma once
// The bar of a hero's cards toward its next target: a fill drawn over its share of the bar's
// width and the label "n/target". Shown or hidden as a whole with its renderers.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"

#include <vector>

namespace Marvolt {
class Text;
}

class ChestHeroCardProgressbarView : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> progressSprite;
    engine::Ref<Marvolt::Text> progressText;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // The label "current/total" and the fill current / total, at once.
    void SetImmediately(int current, int total);
    // Over the duration the label counts from currentOld to currentNew (in the short thousands
    // form) and the fill moves from currentOld / total to min(currentNew / total, 1).
    void SetTween(int currentOld, int currentNew, int total, float duration);
    bool IsVisible() const { return isVisible; }
    void SetVisible(bool visible);
    // The fill's share of the bar's width.
    float Fill() const;

    void OnDestroy() override;

private:
    void Write(int current, int total);
    void Kill();

    bool isVisible = true;
    engine::Tween count_, fill_;
};
