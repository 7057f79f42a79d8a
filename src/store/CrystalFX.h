#pragma once
// A crystal flying into the currency panel's crystal counter.

#include "store/CurrencyFX.h"

class CrystalFX final : public CurrencyFX {};
