#pragma once
// One hero card on sale in the store's hero-card section, for coins. Without a hero the slot
// stands vacant ("store_heroCards_vacancy", no price, taps ignored). With one it shows the
// hero's card, its rarity, the price of its next card in this rotation and its card progress;
// once the rotation's cap for the hero's rarity is reached it is sold out
// ("store_heroCards_ended", no price, taps ignored). A buy spends the coins first (a refused
// spend grants nothing), then counts the card in the rotation and grants it, all saved at the
// tap. Short of coins it offers the crystal conversion; short of crystals too it reports the
// crystals missing (NotEnoughCoins), on which the store highlights the pack that covers them.
// The progress bar's upgrade button opens the hero window on the hero when the hero holds the
// cards of its next step, and buys otherwise.

#include "common/HeroId.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "store/StoreCardView.h"
#include "text/Text.h"

#include <memory>

class Hero;
class StoreHeroProgressBarView;

namespace engine {
class Transform;
}

namespace Marvolt::Brickmoor::StoreSystem {

class StorePanelHeroView;

class StoreHeroView : public StoreCardView {
public:
    static constexpr const char* TemplateName = "StoreHeroView";

    // The crystals missing when neither the coins nor a conversion could pay.
    Marvolt::Event<int> NotEnoughCoins;

    engine::Ref<Marvolt::Text> _costLabel;
    engine::Ref<engine::SpriteRenderer> _currencySprite;
    engine::Ref<engine::Transform> _heroCardViewParent;
    // Taken from the pool on the first hero, then kept.
    engine::Ref<StorePanelHeroView> _heroView;
    engine::Ref<engine::SpriteRenderer> _vacancySprite;
    engine::Ref<engine::SpriteRenderer> _soldOutSprite;
    engine::Ref<StoreHeroProgressBarView> _progressBar;

    // A hero on sale, or none for a vacancy.
    void Init(std::shared_ptr<Hero> hero);
    void SetSoldState();
    // The rotation's cap of the hero's rarity is not reached yet; false without a hero.
    bool CanBuy() const;
    const std::shared_ptr<Hero>& HeroShown() const { return _hero; }
    // The price of the next card.
    int Cost() const { return _cost; }
    bool IsSoldOut() const { return _soldOut; }

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the view's template known to the object pool.
    static void Register();

protected:
    void OnBuyTap() override;

private:
    void Buy(const TouchItem* tapped);
    void Purchase();
    void OnUpgradeTap();
    void ShowPrice(bool shown);

    std::shared_ptr<Hero> _hero;
    int _cost = 0;
    bool _soldOut = false;
};

} // namespace Marvolt::Brickmoor::StoreSystem
