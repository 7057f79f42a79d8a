#pragma once
// How a currency gain is reported to analytics.

#include <cstdint>

enum class AccrualType : int32_t { Earned = 0, Purchased = 1 };
