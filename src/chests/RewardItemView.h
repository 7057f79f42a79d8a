#pragma once
// One reward of a reward strip: an icon (a hero's picture or the coin) over a counter marker
// with the count.

#include "common/HeroId.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/ViewItem.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}

class RewardItemView : public Marvolt::UI::ViewItem {
public:
    static constexpr const char* CoinIcon = "Currency/coin";

    // Set in the template.
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> counterMarker;
    engine::Ref<Marvolt::Text> counter;

    // Shows or hides the item.
    void SetEnabled(bool enabled);
    bool Enabled() const;
    // The hero's picture (unchanged for a hero without one) and the count.
    void SetCard(HeroId hero, int count);
    void SetMonet(int count);

    // An item at the place, its icon the coin, on the sorting layer at order and above.
    static RewardItemView* Build(engine::Transform* parent, const char* name, engine::Vector3 at,
                                 const char* layer, int order);
};
