#pragma once
// The upgrades of the fifteen building levels 10 to 24 as they are saved; the record of
// level L is at index L - 10.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"
#include "heroes/BuildData.h"

#include <memory>
#include <vector>

class BuildingsData : public Marvolt::Data::Data {
public:
    static constexpr int FirstLevel = 10;
    static constexpr int LastLevel = 24;

    // Saved fields, in their saved order.
    std::vector<std::shared_ptr<BuildData>> BuildingsList;

    // Every level at upgrade level 1.
    BuildingsData();

    NRBF_RECORD("BuildingsData")
    template <class F> static void NrbfFields(F& f) { f("BuildingsList", &BuildingsData::BuildingsList); }
};
