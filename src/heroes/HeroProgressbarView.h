#pragma once
// A hero's card progress: "held/target" on a bar filled by the share of the target held, with
// the level-up arrow while the hero holds the cards of its next step; at the last level the
// bar is full, the arrow hidden and the text "hero_label_max_level". It follows its hero's
// cards, unlock and upgrades and the language while it stands.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/Event.h"

#include <memory>

class Hero;

namespace Marvolt {
class Text;
}

struct HeroProgressbarViewState {
    std::shared_ptr<Hero> hero;
    float filled = 0;
    bool arrowShown = false;
    Marvolt::HandlerId cardHandler = 0;
};

class HeroProgressbarView : public engine::Component, public engine::RunState<HeroProgressbarViewState> {
public:
    engine::Ref<Marvolt::Text> progressbarText;
    // The fill: clipped from its left edge, or, drawn sliced, as wide as the share of
    // fullWidth.
    engine::Ref<engine::SpriteRenderer> progressbarSprite;
    engine::Ref<engine::SpriteRenderer> levelUpArrowSprite;
    float fullWidth = 0;

    virtual void Initialize(std::shared_ptr<Hero> shown);
    virtual void SetProgress();
    // The share of the target held, 0 to 1 (1 at the last level).
    float Filled() const { return filled; }
    bool ArrowShown() const { return arrowShown; }
    const std::shared_ptr<Hero>& HeroShown() const { return hero; }

    void Start() override;
    void OnDestroy() override;

private:
    bool Listening() const { return cardHandler != 0; }
};
