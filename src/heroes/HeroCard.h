#pragma once
// One equip slot of the hero choose window. Empty, it shows the free slot ("equip_slots")
// with its frame and takes no tap; with a hero, the board ("equip_board") with the hero's
// board picture and its shadow, and a tap turns the window to the hero's page. A hero that
// leaves the slot is announced by OnUnEquiptedHero (and reported), unless it is taken out
// quietly. A slot switched off takes no tap either (the last tutorial level's lesson).

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/Event.h"

#include <memory>

class Hero;
class TouchItem;

namespace Marvolt::Brickmoor::UI {

struct HeroCardState {
    std::shared_ptr<Hero> hero;
    bool _isActive = true;
    Marvolt::HandlerId clickHandler = 0;
};

class HeroCard : public engine::Component, public engine::RunState<HeroCardState> {
public:
    static constexpr const char* EmptySprite = "equip_slots";
    static constexpr const char* FilledSprite = "equip_board";

    Marvolt::Event<const std::shared_ptr<Hero>&> OnUnEquiptedHero;

    engine::Ref<engine::SpriteRenderer> _frame;
    engine::Ref<engine::SpriteRenderer> IconSprite;
    engine::Ref<engine::SpriteRenderer> ShadowRenderer;
    engine::Ref<TouchItem> Button;
    engine::Ref<engine::SpriteRenderer> BackgroundSprite;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    // Puts a hero into the slot (the one there before leaving it first); none empties it.
    void EquiptedHero(std::shared_ptr<Hero> shown);
    // The hero leaves the slot, announced.
    void UnEquipted();
    // The hero leaves the slot quietly.
    void UnEquipt();
    const std::shared_ptr<Hero>& HeroInSlot() const { return hero; }
    bool TakesTaps() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowEmpty();
    void OnClick();
};

} // namespace Marvolt::Brickmoor::UI
