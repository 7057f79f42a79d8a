#pragma once
// The reward chest on a mission plate: without a mission nothing; a complete mission's chest
// of its reward type jumping with the claim button; an incomplete mission's chest still with
// the reward ribbon. A tap on the claim button raises OpenReward.

#include "common/ChestType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/ViewItem.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
class TouchItem;

namespace Missions {

class Mission;

class RewardClaimView : public Marvolt::UI::ViewItem {
public:
    // Set in the template.
    engine::Ref<engine::SkeletonAnimation> chestAnimation;
    // The chest's picture, which the figure draws in the skin of its type.
    engine::Ref<engine::SpriteRenderer> chestSprite;
    engine::Ref<engine::SpriteRenderer> ribbon;
    engine::Ref<Marvolt::Text> ribbonText;
    engine::Ref<TouchItem> openRewardButton;

    // The claim button was tapped.
    Marvolt::Event<> OpenReward;

    // Gold for a Hard mission, else Box.
    ::ChestType ChestType() const;
    void SetMission(Mission* mission);
    Mission* GetMission() const { return mission_; }

    void Awake() override;
    void OnDestroy() override;

    static RewardClaimView* Build(engine::Transform* parent, engine::Vector3 at);

private:
    Mission* mission_ = nullptr;
};

} // namespace Missions
