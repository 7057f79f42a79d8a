#pragma once
// One slot of the free-chest track on the missions side menu. It shows one of four states,
// each fading its parts in or out over half a second (a part faded out is switched off):
//
//   Active     the waiting gift ("free_chest_1") and the countdown
//   Available  the chest of its type jumping over the turning round light, the claim button
//   Completed  the chest still, the ribbon and the "completed" text
//   NonActive  the gift still to come ("free_chest_2")
//
// A state asked for again changes nothing. The claim button opens the chest popup for the
// slot's chest, then raises Claim.

#include "missions/MissionSpecialReward.h"

#include "common/ChestType.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/ViewItem.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
namespace Chests {
class RoundLightAnimation;
}
class FadedButton;

namespace Missions {

class MissionSpecialChestView : public Marvolt::UI::ViewItem {
public:
    using ViewType = MissionSpecialReward::ViewType;
    // Every fade of the view, in seconds.
    static constexpr float duration = 0.5f;
    // Where a slot stands on the track, and the track's place on the side menu.
    static constexpr float SlotSpacing = 3.2f;

    // Set in the template.
    engine::Ref<engine::SkeletonAnimation> chestAnimation;
    // The chest's picture, which the figure draws in the skin of its type.
    engine::Ref<engine::SpriteRenderer> chestSprite;
    engine::Ref<Chests::RoundLightAnimation> roundLight;
    engine::Ref<engine::SpriteRenderer> roundLightSprite;
    engine::Ref<engine::SpriteRenderer> freeGiftSprite;
    engine::Ref<engine::SpriteRenderer> ribbon;
    engine::Ref<Marvolt::Text> timerText;
    engine::Ref<Marvolt::Text> completedText;
    engine::Ref<FadedButton> claimButton;

    // The claim button was clicked (after the chest popup was asked for).
    Marvolt::Event<> Claim;

    void Active(const MissionSpecialReward& reward);
    void Available(const MissionSpecialReward& reward);
    void Completed(ChestType chestType);
    void NonActive();
    // The seconds left, as "00:00:00".
    void Tick(float seconds);

    ViewType State() const { return _state; }
    ChestType ChestTypeShown() const { return _chestType; }

    void Awake() override;
    void OnDestroy() override;

    // One slot: its parts in their places, every part hidden, the state Unknown.
    static MissionSpecialChestView* Build(engine::Transform* parent, const char* name, float x);

private:
    void ClaimButtonOnClick();
    void HideChest();
    void ShowChest(ChestType chestType, bool jumping);
    void HideClaimButton();
    void ShowClaimButton();

    ViewType _state = ViewType::Unknown;
    ChestType _chestType = ChestType::Envelope;
};

} // namespace Missions
