#pragma once
// The hero choose window (window 3), opened before every new game once the first run is
// over: the roster's cards with their equip buttons, the three equip slots and the start
// button. Opening it tells the board that no store detour is pending and blocks the board's
// taps. Equipping fills the first free slot (the last one when all are taken, its hero
// unequipped) and the heroes controller follows; a slot's tap turns to its hero's page. After
// 10 s without a page turn or an equip the start button bounces and the upgrade buttons
// stop. Its close starts the new game unless the player left for the store (the board's
// IsStartNewGameAwaiting); once the tutorial is complete the booster buttons then count up
// their totals one after another: Shuffle, Change, Destroy. A view parameter "hero" (a
// HeroId) opens it on that hero's page.

#include "common/HeroId.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "heroes/HeroWindow.h"
#include "heroes/HeroesCardsList.h"

#include <memory>

class ButtonBounceAnimation;
class HeroView;
class TouchItem;

struct UIHeroChooseState {
    float idleTime = 0;
    Marvolt::HandlerId startHandler = 0;
};

class UIHeroChoose : public HeroWindow, public engine::RunState<UIHeroChooseState> {
public:
    static constexpr const char* TemplateName = "HeroChoose";
    static constexpr float IdleSeconds = 10;

    engine::Ref<TouchItem> StartGameButton;
    engine::Ref<HeroesCardsList> HeroesCards;
    engine::Ref<ButtonBounceAnimation> StartGameBounce;

    HeroView* View(int page) const;
    // The card of the hero, or null.
    HeroView* ViewOf(HeroId id) const;
    // Equips the hero as its card's equip button does; false when no card shows it.
    bool EquipHero(HeroId id);
    float IdleTime() const { return idleTime; }
    bool StartBouncing() const;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;
    void Update() override;

    // A slot has lost its hero (also the prestige reset's unequip of every hero): the hero's
    // card shows its equip button again and the controller unequips the hero.
    void HeroOnUnEquipted(const std::shared_ptr<Hero>& hero);

    static engine::GameObject* Build(engine::Transform* parent);

protected:
    HeroViewBase* TakeView(engine::Transform* container, engine::Vector3 at) override;
    void Initialization() override;
    void ReleaseViews() override;
    void OnScrolled(int page) override;

private:
    void OnHeroEquipped(const std::shared_ptr<Hero>& hero);
    void OnHeroUnEquipped(const std::shared_ptr<Hero>& hero);
    void StopUpgradeBounces();
};
