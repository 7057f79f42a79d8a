#pragma once
// The equip button of a hero card in the hero choose window: "hero_equipt" equips the hero
// (Equipped), then "hero_un_equipt" unequips it (UnEquipped). It stands centred at the hero's
// last level and left of the upgrade button below it, and is hidden while the hero is locked.
// Pooled ("HeroEquipView"); back in the pool it is unequipped again.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"

#include <memory>

class Hero;
class TouchItem;

namespace Marvolt {
class Text;
}

struct HeroEquipViewState {
    std::shared_ptr<Hero> hero;
    bool IsHeroEquipped = false;
    bool visible = true;
    Marvolt::HandlerId clickHandler = 0, cardHandler = 0;
};

class HeroEquipView : public engine::Component,
                      public engine::RunState<HeroEquipViewState>,
                      public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "HeroEquipView";
    static constexpr engine::Vector3 CenterPosition{0, -0.5f, -1};
    static constexpr engine::Vector3 LeftPosition{-2.5f, -0.5f, -1};

    Marvolt::Event<> Equipped;
    Marvolt::Event<> UnEquipped;

    engine::Ref<TouchItem> _equipButton;
    engine::Ref<Marvolt::Text> _label;
    // False while a lesson keeps the hero equipped.
    bool CanBeUnEquipped = true;

    void Initialize(std::shared_ptr<Hero> shown);
    // The button's action: equip, or unequip once equipped.
    void Equip();
    void UnEquip();
    // Back to the equip action without raising anything (its hero left its slot).
    void ShowUnequipped();
    bool IsVisible() const { return visible; }
    void SetIsVisible(bool value);
    // The button's world position (the lesson's finger points at it).
    engine::Vector3 EquipButtonPosition() const;
    void SetButtonAlign(bool center);

    void Awake() override;
    void OnDestroy() override;
    void OnReturnToPool() override;
    bool CanUse() const override { return true; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    void OnClick();
    void ShowLabel();
    void OnHeroChanged(bool unlocked);
};
