#pragma once
// One skill line of a hero card: the family's icon and title and the skill's text. Pooled
// ("HeroSkillDescriptionView").

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/IPoolable.h"
#include "heroes/SkillDescription.h"

#include <string>

namespace Marvolt {
class Text;
}

class HeroSkillDescriptionView : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "HeroSkillDescriptionView";

    struct Look {
        std::string icon;
        std::string title;
    };

    engine::Ref<engine::SpriteRenderer> skillIconSprite;
    engine::Ref<Marvolt::Text> skillTitleText;
    engine::Ref<Marvolt::Text> skillDescriptionText;

    // The icon picture and the title text of a family; "WTF?!" for both outside the four.
    static Look LookOf(SkillType type);

    void SetSkillDescription(const SkillDescription& description);
    const SkillDescription& Description() const { return description_; }

    void OnReturnToPool() override {}
    bool CanUse() const override { return true; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    // A line drawn on the sorting layer given.
    static engine::GameObject* Build(engine::Transform* parent, const char* layer);

private:
    SkillDescription description_;
};
