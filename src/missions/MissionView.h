#pragma once
// One mission plate of the missions side menu. It shows its slot's mission (the task, the
// progress bar where the kind has one, the reward chest and the change button) or, once the
// mission is claimed or skipped, "coming soon" with the countdown of its cooldown and a button
// that shortens it by a rewarded video. Every change of state runs through the plate's hide
// animation (the animator's "plate_change", whose hidden frame calls OnPlateHidden).

#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/TickTimer.h"

#include "engine/Component.h"

#include <functional>
#include <memory>

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
class TouchItem;

namespace Missions {

class DescriptionView;
class Mission;
class RewardClaimView;

class MissionView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<DescriptionView> _descriptionView;
    engine::Ref<engine::SpriteRenderer> _plateSprite;
    engine::Ref<engine::GameObject> _proposePanel;
    engine::Ref<engine::GameObject> _difficultGO;
    engine::Ref<RewardClaimView> _rewardClaimView;
    engine::Ref<TouchItem> _changeMissionButton;
    engine::Ref<TouchItem> _watchButton;
    engine::Ref<Marvolt::Text> _skipText;
    engine::Ref<Marvolt::Text> _changeMissionTimerText;
    engine::Ref<Marvolt::Text> _comingSoonTimerText;
    engine::Ref<Marvolt::Text> _comingSoonText;

    // The hide animation reached its hidden frame (once per PlayHideAnimation).
    Marvolt::Event<> PlateHidden;

    Mission* GetMission() const { return _mission; }
    // Binds the mission; a finished one shows coming soon, or is replaced when its cooldown
    // is over.
    void SetMission(Mission* mission);
    void SetComingSoon(float secondsLeft);
    // The callback runs once the plate is hidden (replacing one asked for before).
    void PlayHideAnimation(std::function<void()> callback);
    void OnPlateHidden();
    bool ComingSoon() const { return comingSoon_; }

    void Awake() override;
    void OnDestroy() override;

    static MissionView* Build(engine::Transform* parent, const char* name, engine::Vector3 at);

private:
    void SetChangeButton(bool enabled);
    // The coming-soon texts, the watch button and the propose panel, or the difficulty badge.
    void ShowComingSoonParts(bool shown);
    void Claim();
    void Skip();
    void Watch();
    // The plate's countdown again, or the cooldown-over step when it is over.
    void RestartOrGrant();
    void CooldownOver();
    void StartTimer(float secondsLeft);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SpriteRenderer> _changeMissionButtonRenderer;
    engine::Ref<engine::BoxCollider> _changeMissionButtonCollider;
    std::unique_ptr<Marvolt::TickTimer> _timer;
    Mission* _mission = nullptr;
    std::function<void()> hidden_;
    bool comingSoon_ = false;
};

} // namespace Missions
