#pragma once
// What the hero windows share: one card per hero of the roster on pages 1000 units apart
// (page i at x = i x 1000) under a pager, the background in the rarity of the hero on the
// current page ("flat_Common", "flat_Rare", "flat_Epic") with its plate ("plate_...") and the
// shop's rarity text, the current page's card playing its idle and the others stopped (which
// marks their heroes seen), and the currency panel's plus button that goes to the store's
// crystals while the window is open.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "heroes/HeroRarity.h"
#include "ui/Window.h"

#include <memory>
#include <vector>

class Hero;
class HeroViewBase;
class UIScroll;

namespace Marvolt {
class Text;
}

struct HeroWindowState {
    std::vector<engine::Ref<HeroViewBase>> views;
    Marvolt::HandlerId scrollHandler = 0;
};

class HeroWindow : public Marvolt::UI::Window, public engine::RunState<HeroWindowState> {
public:
    static constexpr float HeroViewOffset = 1000;

    engine::Ref<UIScroll> Scroll;
    engine::Ref<engine::Transform> HeroViewsContainer;
    engine::Ref<engine::SpriteRenderer> Background;
    engine::Ref<engine::SpriteRenderer> CrystalBackground;
    engine::Ref<engine::SpriteRenderer> RarityPlate;
    engine::Ref<Marvolt::Text> RarityPlateText;

    // Turns to the hero's page when it is not the current one.
    void SetNowHero(const std::shared_ptr<Hero>& hero);
    // The hero a view parameter "hero" (a HeroId) asks the window to open on; none without
    // one, or (warned) when it is not a hero.
    static std::shared_ptr<Hero> AskedHero(const Marvolt::UI::ViewParamPtr& viewParam, const char* window);
    void SetBackground(HeroRarity rarity);
    int CurrentPage() const;
    HeroViewBase* ViewAt(int page) const;
    int ViewCount() const { return static_cast<int>(views.size()); }
    // Every card back to the pool, then made anew.
    void ReInitialization();

    void Awake() override;
    void OnDestroy() override;

protected:
    // A card from the pool for the page's hero, under the container at the page's place.
    virtual HeroViewBase* TakeView(engine::Transform* container, engine::Vector3 at) = 0;
    // The cards made, one per hero, idle stopped; the pager on page 0.
    virtual void Initialization();
    virtual void ReleaseViews();
    // The page has become the current one while the window is open.
    virtual void OnScrolled(int page);
    void ShowPage(int page);
    void ActivatePlus();
    static void DeActivatePlus();
    // The window's paper, rarity background and plate, the pager and its pages under root.
    static void BuildParts(engine::GameObject* root, HeroWindow* window, float pagesY);
};
