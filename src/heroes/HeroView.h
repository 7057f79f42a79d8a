#pragma once
// A hero's card in the hero choose window: the shared card with the equip button (left of the
// upgrade button, centred at the last level), whose equip and unequip it raises as
// HeroEquipped and HeroUnEquipped. Looked-at heroes lose their new badge only once the
// tutorial is complete. Pooled ("HeroView").

#include "heroes/HeroViewBase.h"

class HeroEquipView;

class HeroView : public HeroViewBase {
public:
    static constexpr const char* TemplateName = "HeroView";

    Marvolt::Event<const std::shared_ptr<Hero>&> HeroEquipped;
    Marvolt::Event<const std::shared_ptr<Hero>&> HeroUnEquipped;

    void Initialize(std::shared_ptr<Hero> shown) override;
    void StopHeroIdle() override;
    void Equip();
    void UnEquip();
    HeroEquipView* HeroEquip() const { return heroEquip_.get(); }

    void OnReturnToPool() override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

protected:
    engine::Vector3 UpgradePosition(const Hero& shown) const override;
    void OnUnlocked() override;

private:
    void ReleaseEquip();
    // Not copied: each card takes its own equip view from the pool.
    struct EquipRef {
        engine::Ref<HeroEquipView> ref;
        EquipRef() = default;
        EquipRef(const EquipRef&) {}
        EquipRef& operator=(const EquipRef&) { return *this; }
        HeroEquipView* get() const { return ref.get(); }
    } heroEquip_;
};
