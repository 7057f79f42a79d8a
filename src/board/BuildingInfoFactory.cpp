/*
 * Picks the pooled view type from the runtime type of the record.
 */
#include "board/BuildingInfoFactory.h"

#include "board/BuildHightLevelBonusInfoView.h"
#include "board/BuildHightLevelInfoView.h"
#include "board/BuildInfoHightLevel.h"
#include "board/BuildInfoHightLevelBonus.h"
#include "foundation/PoolObjects.h"

BuildInfoView* BuildingInfoFactory::Get(const BuildInfo* buildInfo, engine::Transform* parent,
                                        engine::Vector3 localPosition) {
    using Marvolt::PoolObjects;
    const engine::Vector3 one{1, 1, 1};
    if (!buildInfo)
        return nullptr;
    // The most derived kind is tested first: a bonus record is also a BuildInfoHightLevel, so with
    // the tests swapped it would get the view without the reward label.
    if (dynamic_cast<const BuildInfoHightLevelBonus*>(buildInfo))
        return PoolObjects::Get<BuildHightLevelBonusInfoView>(parent, localPosition, one);
    if (dynamic_cast<const BuildInfoHightLevel*>(buildInfo))
        return PoolObjects::Get<BuildHightLevelInfoView>(parent, localPosition, one);
    return PoolObjects::Get<BuildInfoView>(parent, localPosition, one);
}
