#pragma once
// A simple mission card: the task, the claim button (shown once the mission is complete, the
// reward ribbon while it is not) and the Destroy and Undo rewards with their counts. A reward
// alone stands at the ribbon's x; the two together at x -1.38 (Destroy) and 0.63 (Undo).
// A press of the claim button shows the click effect, a click plays the positive sound.

#include "missions/MissionsView.h"

#include "engine/Ref.h"

#include <string>

namespace engine {
class GameObject;
}
namespace Marvolt {
class Text;
}
class TouchItem;

namespace Missions {

class MissionSimpleView : public MissionsView {
public:
    static constexpr float destroyPosX = -1.38f;
    static constexpr float undoPosX = 0.63f;

    // Set in the scene.
    engine::Ref<Marvolt::Text> description;
    engine::Ref<TouchItem> claimButton;
    engine::Ref<engine::GameObject> rewardRibbon;
    engine::Ref<engine::GameObject> destroyReward;
    engine::Ref<Marvolt::Text> destroyRewardCount;
    engine::Ref<engine::GameObject> undoReward;
    engine::Ref<Marvolt::Text> undoRewardCount;

    void SetThisMissionUI(bool isCompleted, const std::string& missionDescription, int undo, int destroy);

    // The claim and the next mission of this card: nothing here.
    virtual void ClaimReward() {}
    virtual void SetNextMission() {}
    void PlayAppearAnimation() override {}
    void PlayDisappearAnimation() override {}

    void Awake() override;
    void OnDestroy() override;

private:
    // Shows the icon at local x with its count, or hides it.
    static void ShowReward(engine::GameObject* icon, Marvolt::Text* count, bool shown, float x, int value);
};

} // namespace Missions
