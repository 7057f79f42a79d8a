#pragma once
// A piece flying into the currency panel: a pooled picture that the panel takes for each
// piece of a flight and gives back when the piece lands. It keeps nothing of a flight, so
// the pool hands the same pieces out again flight after flight. CoinFX and CrystalFX are its
// two kinds, pooled apart.

#include "engine/Component.h"
#include "foundation/IPoolable.h"

class CurrencyFX : public engine::Component, public Marvolt::IPoolable {
public:
    // A returned piece is idle: it may fly again at once.
    bool CanUse() const override { return true; }
    // Stops a move still running on the piece (one handed back before it landed).
    void OnReturnToPool() override;
};
