#pragma once
// A button that trades a fixed number of crystals for a fixed number of coins. Its price
// shows white while the crystals cover it and red while they do not; a tap without enough
// crystals does nothing. Every field is set by the screen that places it.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "text/Text.h"

class TouchItem;

class CrystalExchange : public engine::Component {
public:
    engine::Ref<TouchItem> button;
    int crystalCost = 0;
    int coinCount = 0;
    engine::Ref<Marvolt::Text> crystalText;
    engine::Ref<Marvolt::Text> coinText;

    void Awake() override;
    void OnDestroy() override;
    void Recolour();
    // Pays the crystals and grants the coins, with their flight to the counter.
    void Exchange();
};
