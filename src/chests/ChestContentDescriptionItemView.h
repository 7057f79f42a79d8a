#pragma once
// One row of a chest's content in the chest-content monolog: the thing's icon (a card or a
// plate, with the coin, crystal or booster on it) and how many of it the chest may hold:
// "0-5" when it may hold none, "20-40" for a sure range, else the one number. Taken from the
// object pool ("ChestContentDescriptionItemView") and given back when the monolog closes;
// going back changes nothing on it.

#include "chests/ChestContentDescriptionItemType.h"
#include "chests/Range.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/IPoolable.h"

#include <string>

namespace Marvolt {
class Text;
}

class ChestContentDescriptionItemView : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "ChestContentDescriptionItemView";

    // The card or plate behind, scaled by the kind of thing.
    engine::Ref<engine::SpriteRenderer> icon;
    // The coin, crystal or booster on the plate; hidden for hero cards.
    engine::Ref<engine::SpriteRenderer> foregroundIcon;
    engine::Ref<Marvolt::Text> text;
    engine::Vector3 softHardIconScale{0.7f, 0.7f, 1};
    engine::Vector3 consumablesIconScale{0.7f, 0.7f, 1};
    engine::Vector3 heroCardsIconScale{1, 1, 1};

    struct Icon {
        const char* background;
        const char* foreground; // null: none
    };
    static Icon IconOf(ChestContentDescriptionItemType type);
    static std::string CountText(const Range& range);

    void Init(ChestContentDescriptionItemType type, const Range& range);
    void SetIcon(ChestContentDescriptionItemType type);
    void SetCount(const Range& range);

    void OnReturnToPool() override {}
    bool CanUse() const override { return true; }

    // The row's template, drawn with the popups.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);
};
