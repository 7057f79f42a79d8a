#pragma once
// The dealer's timed board boost and its countdown badge on the HUD. StartEasyMatching runs
// the boost for timeOfEasyMatchingFromDealer seconds: EasyMatching deals two tile colours only,
// HighLevel lets new tiles come up to level 8 (the content pool's two dealer flags). The badge
// shows the boost's icon ("Dealer/booster1" or "Dealer/booster2") and the time left ("mm:ss"),
// grows in when the boost starts and shrinks away at its end. The countdown runs on the global
// tick and stands still while a rewarded video plays. A start while a boost runs starts the
// countdown again; a flag the earlier boost set stays set until the end, which clears both.
// The HUD that holds the badge follows its events (UISideGameplay::MakeRouletteSubscribe).
// Main thread only.

#include "common/DealerReward.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"

#include <memory>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
class TickTimer;
} // namespace Marvolt

class EasyMatching : public engine::Component {
public:
    // The badge's grow and shrink, in seconds.
    static constexpr float BadgeSeconds = 0.3f;

    // Scene data.
    engine::Ref<Marvolt::Text> TimerText;
    engine::Ref<engine::SpriteRenderer> IconSprite;

    // The badge has been shown, and has been hidden.
    Marvolt::Event<> EasyMatchingTimerShowed;
    Marvolt::Event<> EasyMatchingTimerHided;

    // The HUD's boost; null until one starts.
    static EasyMatching* Instance();
    // A boost's countdown runs (false with no HUD).
    static bool IsEasyMatchingActive();

    // Starts the boost, or starts it again with the new reward.
    void StartEasyMatching(DealerReward reward);
    // The reward started last.
    DealerReward NowReward() const { return nowReward_; }
    // Whether the countdown stands still (a rewarded video plays).
    bool IsPaused() const;

    void Awake() override;
    void OnDestroy() override;

    // The badge under the parent at the position: the plate, the icon and the time label;
    // it starts shrunk to nothing.
    static EasyMatching* Build(engine::Transform* parent, engine::Vector3 at);

private:
    void Stop();
    void Listen(bool listen);
    void OnTick(float secondsLeft);

    std::unique_ptr<Marvolt::TickTimer> _timer;
    DealerReward nowReward_ = DealerReward::EasyMatching;
    Marvolt::HandlerId shownHandler_ = 0, completeHandler_ = 0;
};
