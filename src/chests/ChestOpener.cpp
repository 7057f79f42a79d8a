/*
 * Packs the chest's type, place and pending id into the parameters that ChestPopup reads. The
 * "additionalReward" key is added only when wanted, because the popup tests for the key and not
 * its value.
 */
#include "chests/ChestOpener.h"

#include "chests/PendingChests.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <memory>
#include <utility>

void ChestOpener::Open(ChestType type, const std::string& place, std::function<void()> closed,
                       bool additionalReward) {
    auto param = std::make_shared<Marvolt::UI::ViewParam>("chestType", type);
    if (additionalReward)
        param->Add("additionalReward", true);
    param->Add("place", place);
    param->Add("pendingChest", PendingChests::Instance().Asked(type, place));
    param->Closed = std::move(closed);
    PopupManager::Open(PopupID::ChestPopup, param);
}
