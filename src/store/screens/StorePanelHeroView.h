#pragma once
// The picture card of the store's hero-card section: a hero's board picture on a card of its
// rarity ("Store/card_common", "Store/card_rare", "Store/card_epic"), its name in the current
// language and a count of cards ("X2"). Pooled ("StorePanelHeroView"); a card given back to
// the pool forgets its hero and is handed out again.

#include "common/HeroId.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/IPoolable.h"
#include "text/Text.h"

#include <memory>

class Hero;

namespace Marvolt::Brickmoor::StoreSystem {

class StorePanelHeroView : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "StorePanelHeroView";

    engine::Ref<engine::SpriteRenderer> _heroSprite;
    engine::Ref<engine::SpriteRenderer> _backgroundSprite;
    engine::Ref<Marvolt::Text> _heroNameText;
    engine::Ref<Marvolt::Text> _countText;

    // Shows count cards of the hero; an id the roster does not know shows nothing.
    void Init(HeroId heroId, int count);
    const std::shared_ptr<Hero>& HeroShown() const { return _hero; }

    void OnReturnToPool() override;
    bool CanUse() const override { return CanUseFlag; }
    // Set when the card comes back to the pool.
    bool CanUseFlag = false;

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the card's template known to the object pool.
    static void Register();

private:
    void ShowName();

    std::shared_ptr<Hero> _hero;
};

} // namespace Marvolt::Brickmoor::StoreSystem
