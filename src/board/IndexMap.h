#pragma once
// A board map from position to position (a shuffle's cell pairs), kept in the order the
// pairs were made, as the saved steps keep it. Keys are found by value.

#include "board/ContentMap.h"
#include "common/Index.h"
#include "foundation/Nrbf.h"

#include <memory>

using IndexMap = Marvolt::Nrbf::Dictionary<std::shared_ptr<Index>, std::shared_ptr<Index>, IndexRefEqual>;
