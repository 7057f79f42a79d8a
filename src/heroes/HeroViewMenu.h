#pragma once
// A hero's card in the hero menu: the shared card with its upgrade button centred under the
// progress, and no equip button. A looked-at hero loses its new badge at once. Pooled
// ("HeroViewMenu").

#include "heroes/HeroViewBase.h"

class HeroViewMenu : public HeroViewBase {
public:
    static constexpr const char* TemplateName = "HeroViewMenu";

    void StopHeroIdle() override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

protected:
    engine::Vector3 UpgradePosition(const Hero& shown) const override;
};
