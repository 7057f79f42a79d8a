#pragma once
// The tiles of the store side menu. A ProductView is a button with a count and a price
// label, a press animation and an attention bounce; each kind adds what it costs, how the
// purchase is confirmed, what happens when the wallet is short and what is granted:
// - the booster tiles (Undo, Shuffle, Destroy, Change) sell Count boosters for coins, after
//   the confirmation dialog, or through the crystal conversion when the coins are short;
//   the coins and the boosters change in one saved step;
// - the chest tiles sell one chest for crystals, after the confirmation dialog, then open
//   the chest popup; short of crystals they report the crystals missing;
// - a coin tile sells Count coins for crystals, after the confirmation dialog;
// - the crystal packs are paid goods, sold through the purchase port: only a confirmed
//   purchase grants their crystals.
// A tap that ends a drag (the tile moved under the finger) buys nothing.

#include "common/ChestType.h"
#include "engine/Math.h"
#include "engine/Particles.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"
#include "store/ConsumableType.h"
#include "store/Pack.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "ui/ViewItem.h"

#include <functional>
#include <string>

class TouchItem;

namespace engine {
class SpriteRenderer;
}

namespace Marvolt::Brickmoor::StoreSystem {

// What ends a tile's looping highlight besides a tap on it: the store's close and the start
// of a swipe in its scroll area. The store side menu hands its own to the tiles.
struct HighlightEnds {
    Marvolt::Event<>* closed = nullptr;
    Marvolt::Event<>* swipeStarted = nullptr;
};

class ProductView : public Marvolt::UI::ViewItem {
public:
    // A valid tap.
    Marvolt::Event<> Click;

    engine::Ref<TouchItem> button;
    engine::Ref<Marvolt::Text> countText;
    engine::Ref<Marvolt::Text> priceText;
    bool IsAnimated = true;
    bool CanClick = true;
    HighlightEnds highlightEnds;

    int Count() const { return CountValue; }
    virtual void SetCount(int value);
    int Price() const { return PriceValue; }
    void SetPrice(int value);
    void EnableClick() { CanClick = true; }
    void DisableClick() { CanClick = false; }

    // One attention punch of the scale; with loop it goes on until StopBounce. Asked during
    // a punch, it takes effect after it.
    void AnimateBounce(bool loop);
    // Ends a looping highlight after the running punch and drops its listeners.
    void StopBounce();
    // Once per highlight: a tap on the tile, the store's close or a swipe stops it.
    virtual void ListenCloseStore();
    bool IsBouncing() const { return _sequence.IsActive(); }
    bool IsLooping() const { return _animationLoop; }

    void Awake() override;
    void OnDestroy() override;

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;
    // The kind's purchase, run by Click.
    virtual void OnClick() {}
    // The confirmation dialog; yes runs the purchase.
    static void Confirm(std::function<void()> yes);

    int CountValue = 0;
    int PriceValue = 0;

private:
    void OnTap();
    void StartBounce(bool loop);

    engine::Vector3 _startPos{};
    engine::Tween _sequence;
    engine::Tween _press;
    bool _listingForBounce = false;
    bool _animationLoop = false;
    std::function<void(bool)> _animationComplete;
    Marvolt::HandlerId _tapStop = 0, _closeStop = 0, _swipeStop = 0;
};

// Count boosters of one kind for Price coins.
class BoosterProduct : public ProductView {
public:
    // The crystals missing when the conversion could not cover the coins.
    Marvolt::Event<int> NotEnoughCoins;

    ConsumableType booster = ConsumableType::Undo;

    // "X{count}".
    void SetCount(int value) override;
    bool IsEnoughCoins() const;
    // The boosters and the coins, in one saved step, and the analytics.
    void Buy();

protected:
    void OnClick() override;
};

class UndoProduct : public BoosterProduct {
public:
    UndoProduct() { booster = ConsumableType::Undo; }
    void BuyUndo() { Buy(); }
};
class ShuffleProduct : public BoosterProduct {
public:
    ShuffleProduct() { booster = ConsumableType::Shuffle; }
    void BuyShuffle() { Buy(); }
};
class DestroyProduct : public BoosterProduct {
public:
    DestroyProduct() { booster = ConsumableType::Destroy; }
    void BuyDestroy() { Buy(); }
};
class ChangeProduct : public BoosterProduct {
public:
    ChangeProduct() { booster = ConsumableType::Hand; }
    void BuyChange() { Buy(); }
};

// One chest of chestType for Price crystals.
class ChestProduct : public ProductView {
public:
    // The crystals missing.
    Marvolt::Event<int> NotEnoughCrystals;

    ChestType chestType = ChestType::Box;
    // The sparkle played every 5 to 10 s (random) for the whole run; may be absent.
    engine::Ref<engine::ParticleSystem> particles;

    bool IsEnoughCrystal() const;
    // Spends the crystals, then opens the chest (its popup grants the content).
    void Buy();
    // Waits 5 to 10 s, plays the sparkle and starts again.
    void PlayFX();

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnClick() override;

private:
    // On a tall screen, once: the sparkle and its children start at 0.8 of their size.
    void ShrinkParticles();

    static engine::Routine Sparkle(engine::Ref<ChestProduct> self);

    engine::RoutineHandle _fx;
    bool _shrunk = false;
};

// Count coins for Price crystals. The store places none itself.
class CoinProduct : public ProductView {
public:
    // Short of crystals (no count).
    Marvolt::Event<> NotEnoughCrystals;

    bool IsEnoughCrystal() const;
    // Spends the crystals first, so a refused spend grants no coins.
    void Buy();

protected:
    void OnClick() override;
};

// A crystal pack, sold for real money through the purchase port.
class CrystalProduct : public ProductView, public Marvolt::IPoolable {
public:
    // Any crystal pack was tapped.
    static Marvolt::Event<Pack>& CrystalClicked();

    Pack PackID = Pack::Crystals1;
    engine::Ref<engine::SpriteRenderer> CrystalSprite;
    engine::Ref<engine::SpriteRenderer> CountPlate;
    engine::Ref<engine::SpriteRenderer> Bage;
    engine::Ref<Marvolt::Localization::MVLTextLocalizer> BageText;
    engine::Ref<Marvolt::Localization::MVLTextLocalizer> LabelText;

    // Pack n of 1 … 6: its picture "Store/crystals_{n}", its name and a plate n tenths wider.
    void Init(int index);
    void SetPopular();
    void SetBestValue();
    void ListenCloseStore() override;
    void UnListen(Pack id);
    // The badge's key, empty without one.
    const std::string& BadgeKey() const { return _badgeKey; }

    void OnReturnToPool() override {}
    bool CanUse() const override { return _canUse; }
    void OnDestroy() override;

protected:
    void OnClick() override;

private:
    void ShowBadge(const std::string& sprite, const std::string& key);

    std::string _badgeKey;
    bool _canUse = true;
    Marvolt::HandlerId _clickedStop = 0;
};

} // namespace Marvolt::Brickmoor::StoreSystem
