#pragma once
// Takes the info display that fits a building level's record from the object pool.

#include "board/BuildInfo.h"
#include "board/BuildInfoView.h"
#include "engine/Math.h"
#include "engine/Transform.h"

class BuildingInfoFactory {
public:
    // Null for a null record; else the view of the record's kind under parent at the local
    // position with scale 1, still to be initialized with the record.
    static BuildInfoView* Get(const BuildInfo* buildInfo, engine::Transform* parent,
                              engine::Vector3 localPosition);
};
