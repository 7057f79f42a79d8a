#pragma once
// The pooled carrier of one dealt card: it flies the card out of the chest to its place on
// the table, starts the card's reveal there and later flies it off. The table places of the
// current wave are shared by every carrier: GenerateCardPosition(n) puts n cards evenly
// across the screen at 64 % of its height (i / (n + 1) of the width, as world points of the
// main camera), each carrier takes the next place, and Reset clears them for the next wave.
// A place is reached as the local point (x × XPositionCardCoff, y × YPositionCardCoff) under
// the carrier; the chest view lays the carriers' parent out so that it lands on the place.
// The coefficients come from the screen's shape (height / width × 2.2 and × 4.8), computed
// once, when the first carrier is made. Marked durations are times the chests' speed factor.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/IPoolable.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class ChestCardAnimationView;

class ChestContentAnimationView : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "ChestContentAnimationView";
    // Where a carrier starts under its parent, and its scale there.
    static constexpr engine::Vector3 InitialPosition{0, 5.5f, 0};

    engine::Ref<engine::Transform> _cardParentTransform;
    engine::Vector3 _defaultCardScaleVector{0.92f, 0.92f, 0};

    // The shared table of the current wave.
    static void GenerateCardPosition(int count);
    static void Reset();
    static const std::vector<engine::Vector3>& PositionList();
    static int CardInTableCount();
    static float XPositionCardCoff();
    static float YPositionCardCoff();
    static engine::Vector3 FirstCardPosition();
    // The local point under a carrier at which a card sits on a table place.
    static engine::Vector3 TablePoint(engine::Vector3 place);
    // Places and scales the carriers' parent in the world so that a card at TablePoint(place)
    // stands on the place of a row at world height rowY, and tells the size at which a card
    // then draws its figure (CardWorldScale world units per unit of the card's picture).
    static void LayOut(engine::Transform* parent, float rowY);
    static constexpr float CarrierScale = 0.42f;
    static constexpr float CardWorldScale = 0.95f;
    static float CardFigureScale();
    // A carrier from the pool under the parent at InitialPosition and the scale given, marked
    // in use, the parent laid out for the wave's next place.
    static ChestContentAnimationView* Take(engine::Transform* parent, float scale);

    void Awake() override;

    ChestCardAnimationView* Card() const;
    // Takes the card under the carrier at scale 0 ("init").
    void InitCard(ChestCardAnimationView* card, bool bonusHero);
    // Flies the card to the next table place and starts its reveal there.
    void MoveCardToTablePosition(ChestCardAnimationView* card, bool bonusHero);
    // Holds the card, then InitCard and MoveCardToTablePosition.
    void PlayFirstCardAnimation(ChestCardAnimationView* card, bool bonusHero);
    void PlayNextCardAnimation(ChestCardAnimationView* card);
    // card_desapp, the card shrinks away, then card and carrier go back to the pool (the
    // card grants there if its reveal had not).
    void PlayOffCardAnimation();
    // The layer of the object and of all its children.
    static void SetContentLayer(engine::GameObject* object, const std::string& layer);
    // Moves the carrier's local z by the offset (later cards lie in front).
    void SetSortingOrderOffset(int offset);
    int SortingOrderOffset() const { return _orderOffset; }

    void MarkInUse() { _canUse = false; }
    void OnReturnToPool() override;
    bool CanUse() const override { return _canUse; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    void MoveNormal(engine::Vector3 target);
    void MoveBonusHero(engine::Vector3 target);
    void Arrived();
    void KillTweens();

    engine::Ref<ChestCardAnimationView> _card;
    engine::Vector3 _cardScaleVector{0.92f, 0.92f, 0};
    int _orderOffset = 0;
    bool _canUse = true;
};
