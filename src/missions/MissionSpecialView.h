#pragma once
// The free-chest track on the missions side menu: its three slot views follow the track's
// relayed events (the slots before the active one claimed, those after it still to come),
// and a slot's claim claims the track's active chest.

#include "missions/MissionSpecialChestView.h"

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Missions {

class MissionSpecialView : public engine::Component {
public:
    // The slot views, in slot order.
    std::vector<engine::Ref<MissionSpecialChestView>> views;

    // Follows the track; a track already running is drawn at once.
    void Start() override;
    void OnDestroy() override;

    // The track's plate with its title and the three slots, at y on the side menu.
    static MissionSpecialView* Build(engine::Transform* parent, float y);

private:
    void OnActive(int index, const MissionSpecialReward& reward);
    void OnAvailable(int index, const MissionSpecialReward& reward);
    void OnClaimed(int index, const MissionSpecialReward& reward);
    void OnTick(int index, float seconds);
    // Slots before the index Completed with their chests, those after it NonActive.
    void Around(int index);
    MissionSpecialChestView* View(int index) const;
    bool listening_ = false;
};

} // namespace Missions
