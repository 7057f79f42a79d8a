#pragma once
// A coin flying into the currency panel's coin counter.

#include "store/CurrencyFX.h"

class CoinFX final : public CurrencyFX {};
