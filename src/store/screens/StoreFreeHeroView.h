#pragma once
// The free card of the store's hero-card section, in its first slot while the rotation's free
// card waits: a card of the hero's rarity ("Store/shop_common", "Store/shop_rare",
// "Store/shop_epic"), the rarity line, the count of cards ("X3") and a badge. A tap claims it
// once: HeroClaimed is raised with the hero and the count, and the view drops its listeners,
// so a second tap claims nothing. What the claim grants is the store's to do.

#include "common/HeroId.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "store/StoreCardView.h"
#include "text/Text.h"

#include <memory>
#include <utility>

class BageNotificator;
class Hero;

namespace Marvolt::Brickmoor::StoreSystem {

class StoreFreeHeroView : public StoreCardView {
public:
    static constexpr const char* TemplateName = "StoreFreeHeroView";
    using FreePack = std::pair<HeroId, int>;

    Marvolt::Event<FreePack> HeroClaimed;

    engine::Ref<Marvolt::Text> _countText;
    engine::Ref<engine::SpriteRenderer> _cardSprite;
    engine::Ref<BageNotificator> _bage;

    // The free card of count cards of the hero; an id the roster does not know leaves the slot
    // vacant, taking no taps.
    void Init(HeroId heroId, int count);
    // The shop's free card is waiting.
    bool CanBuy() const;
    const std::shared_ptr<Hero>& HeroShown() const { return _hero; }
    int Count() const { return _count; }

    void OnReturnToPool() override;

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the view's template known to the object pool.
    static void Register();

protected:
    void OnBuyTap() override;

private:
    std::shared_ptr<Hero> _hero;
    int _count = 0;
};

} // namespace Marvolt::Brickmoor::StoreSystem
