#pragma once
// The dealer's window (window 27): the mentor in his coat, the offered boost and its bag. As it
// opens the coat swings open, the boost, the bag and the round light fade in; a tap on the watch
// button, or on the bag once that has ended, shows the "BuyBooster" video. A watched video
// raises Watched, closes the window and starts the boost on the HUD; a failed one keeps the
// window with the mentor's monolog. A tap on the mentor plays one of his dealer clips and
// shakes him.

#include "common/DealerReward.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/Window.h"

class TouchItem;
namespace Chests {
class RoundLightAnimation;
}
namespace Marvolt::Localization {
class MVLTextLocalizer;
}

class MentorDealerWindow : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "MentorDealerWindow";
    static constexpr const char* VideoPlace = "BuyBooster";
    // The coat's swing and the fades, in seconds.
    static constexpr float CoatSeconds = 0.5f;
    static constexpr float FadeDelay = 0.23f;
    static constexpr float FadeSeconds = 0.65f;
    static constexpr float CoatEndX = -1.6f;
    static constexpr float CoatStartX = 0.735f;
    static constexpr engine::Vector3 CoatEndScale{0.98f, 0.98f, 1};
    static constexpr engine::Vector3 CoatStartScale{0.54f, 0.98f, 1};
    static constexpr engine::Vector3 MentorPunch{0.07f, -0.1f, 1};
    // The light's full size: its rays end inside the paper.
    static constexpr float RoundLightScale = 0.62f;

    // The video was watched.
    static Marvolt::Event<>& Watched();

    engine::Ref<TouchItem> WatchButton, Bag, MentorButton;
    engine::Ref<engine::Transform> MentorContent;
    engine::Ref<engine::SpriteRenderer> RewardSprite, MentorSprite, CoatSprite, BagSprite;
    engine::Ref<Chests::RoundLightAnimation> RoundLight;
    engine::Ref<Marvolt::Localization::MVLTextLocalizer> RewardDesc;

    DealerReward Reward() const { return reward_; }
    bool AnimationInProgress() const { return animating_; }

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;

    void WatchVideo();
    void OnBagClicked();
    void OnMentorClicked();

    static engine::GameObject* Build(engine::Transform* parent);
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    DealerReward reward_ = DealerReward::EasyMatching;
    bool animating_ = false;
};
