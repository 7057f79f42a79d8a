#pragma once
// The store: the side menu left of the HUD, reached by the tab bar's store tab and by
// SideMenuManager::Open(SideMenuID::Store, parameters) from other screens. One vertical
// scroll area (value 0 at the top, 1 at the end) holds three chest tiles, four booster tiles,
// the hero-card section with the rotation timer and six crystal packs (at 0.7), over a
// background that moves with the scroll, with a plate pinned to the bottom of the screen.
// It fills its tiles once the game has loaded and starts the hero-card shop's rotation once
// the tutorial is complete; it advances the rotation at each rotation's end.
//
// The hero-card section has one slot more than the rotation's heroes: while the rotation's
// free card waits it stands in the first slot and the hero cards one slot further on. A claim
// grants the free cards and marks the free card taken, both at the tap, then shows the cards
// in the bonus-hero popup (opened with "heroInfo" and "cardsGranted", so that it shows them
// without granting them again); once the popup has closed the hero cards move back.
//
// Parameters read at an open (each optional): "ToCrystals" scrolls to the crystal packs and
// highlights the one that covers "hardCount" (all of them without it); "ToCoins" does the
// same, the smallest pack without "hardCount"; "ToChests" scrolls to the chests. Every
// opening starts at the top unless a parameter sends it elsewhere.

#include "common/HeroId.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "store/Pack.h"
#include "store/ProductView.h"
#include "store/StoreScroll.h"
#include "store/screens/StoreFreeHeroView.h"
#include "store/screens/StoreHeroView.h"
#include "text/Text.h"
#include "ui/SideMenu.h"

#include <utility>
#include <vector>

class BageNotificator;
class TouchItem;

namespace Marvolt::Brickmoor::UI {

class UISideStore : public Marvolt::UI::SideMenu {
public:
    // Where the crystal packs and the chests lie in the scroll.
    static constexpr float CrystalsScroll = 0.7f;
    static constexpr float ChestsScroll = 0.0f;
    static constexpr float ChestsScrollWithOffer = 0.2f;
    static constexpr float ScrollSeconds = 0.5f;
    // How far the content travels from value 0 to value 1, in world units.
    static constexpr float ScrollLength = 9.5f;

    // The panel at x along the strip, inactive until the strip's screen is activated.
    static UISideStore* Build(engine::Transform* strip, float x);

    // Layout.
    engine::Ref<engine::Transform> _bottomPlateParent, _bottomPlateContentParent, _bottomPlate;
    engine::Ref<BageNotificator> _bageNotificator;
    engine::Ref<TouchItem> _heroTimerHourRemover;
    engine::Ref<StoreScroll> Scroll;
    engine::Ref<engine::Transform> BackGround;
    engine::Ref<engine::Transform> ContentParentTransform;
    engine::Ref<StoreSystem::ChestProduct> Chest1Product, Chest2Product, Chest3Product;
    engine::Ref<StoreSystem::UndoProduct> UndoProduct;
    engine::Ref<StoreSystem::DestroyProduct> DestroyProduct;
    engine::Ref<StoreSystem::ShuffleProduct> ShuffleProduct;
    engine::Ref<StoreSystem::ChangeProduct> ChangeProduct;
    engine::Ref<Marvolt::Text> HeroesTimer;
    // The free card's slot first, then one slot per hero card.
    std::vector<engine::Ref<engine::Transform>> HeroesParentList;
    std::vector<engine::Ref<engine::Transform>> CrystalParents;

    // Filled when the game has loaded.
    std::vector<engine::Ref<StoreSystem::ProductView>> views;
    // Smallest first.
    std::vector<engine::Ref<StoreSystem::CrystalProduct>> _crystalsList;
    // One per hero-card slot but the last, made when the game has loaded.
    std::vector<engine::Ref<StoreSystem::StoreHeroView>> _heroesList;
    // While the rotation's free card waits, and until its popup has closed after a claim.
    engine::Ref<StoreSystem::StoreFreeHeroView> _freeHeroView;

    // The store's close has completed; ends a tile's looping highlight.
    Marvolt::Event<> Closed;

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void Close() override;
    void OnClose() override;
    // -1 highlights every pack; another count the smallest pack that holds it.
    void ScrollToCrystals(int hardCount);
    void ScrollToChest();
    void InitBottomPlate() override;
    void EnableClick();
    void DisableClick();

    // The crystals of pack index + 1 (index 0 … 5), 0 for any other index.
    static int GetCrystalCount(int index);
    // Crystals1 … Crystals6 for index 0 … 5, Crystals1 for any other index.
    static Pack GetCrystalProductId(int index);

    // The fill once the game has loaded (the board's OnGameLoaded calls it).
    void OnGameLoaded();
    // The rotation's end: its bought cards are forgotten, a new offer is drawn and the next
    // countdown starts.
    void OnRotationCompleted();
    // The debug button: shortens the rotation's wait by an hour, ten minutes or a minute.
    void ShortenRotation();
    bool IsLoaded() const { return loaded_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillHeroCards();
    void SetUpFreeCard();
    void OnFreeCardClaimed(std::pair<HeroId, int> pack);
    // After the claim's popup: the free card goes back to the pool and the hero cards to
    // their own slots, unless a new free card stands in it by then.
    void ReturnFreeCard();
    // Hero card i to slot i + shift.
    void PlaceHeroCards(size_t shift);
    void OnTimerTicked(float seconds);
    void SetFreeCardBadge(bool available);
    void ApplyTallLayout();
    void OnScrolled(float value);
    void BounceCrystals();
    void BounceChests();
    void WaitForTheBoard();

    bool loaded_ = false;
    bool tall_ = false;
    Marvolt::HandlerId gameLoaded_ = 0;
    Marvolt::HandlerId claimPopupClosed_ = 0;
};

} // namespace Marvolt::Brickmoor::UI
