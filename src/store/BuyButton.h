#pragma once
// A button that buys one or a pack of Destroy, Undo or Shuffle boosters for coins at the
// remotely set prices: the single price for a count of 1, the pack price for any other count.
// Its price shows white while the coins cover it and red while they do not. Short of coins,
// a tap offers the crystal conversion and buys once it is accepted; short of crystals too,
// the store opens at its coins. The coins and the boosters change in one step, saved
// together; the button then plays its press.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "store/ButtonPress.h"
#include "store/RewardType.h"
#include "text/Text.h"

class TouchItem;

class BuyButton : public engine::Component {
public:
    RewardType type = RewardType::Destroy;
    int count = 1;
    // Set from the count for the three boosters; kept as configured for any other type.
    int coinsCost = 0;
    engine::Ref<Marvolt::Text> countText;
    engine::Ref<Marvolt::Text> coinsText;
    // The touch item on the same object, taken on creation.
    engine::Ref<TouchItem> button;

    void Awake() override;
    void OnDestroy() override;

    int Count() const { return count; }
    // Shows the count, then takes its price.
    void SetCount(int value);
    int CoinsCost() const { return coinsCost; }
    void Recolour();
    void Purchase();
    // Opens the store at its coins.
    void NotEnoughCoins(int hardCount);

private:
    void SetCoinsCost();
    // Where the press comes back to.
    float restY_ = 0;
};
