#pragma once
// The designer's list of the chests earned by watching rewarded videos, asset
// "AdsChestsSettings": a JSON array of {"AdsTotal": videos, "ChestType": chest type number}.
// A missing asset gives an empty list. Read once per run.

#include "store/AdsChest.h"

#include <vector>

class AdsChestsSettings {
public:
    static AdsChestsSettings& Instance();

    std::vector<AdsChest> AdsChestsSettingsList;
};
