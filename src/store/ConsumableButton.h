#pragma once
// A booster button of the HUD (Shuffle, Change or Destroy): it shows how many of its booster
// the player holds, or "+" when none is left. A fall shows at once; a rise while the game
// screen is up (and the hero choice is not) counts up from the last count-up's value in
// 0.3 s with a sound and a punch of the button, one button after another through
// ConsumableButtonAnimationComtroller. A new total asked for during the button's own
// count-up waits as its one pending update. While the button is raised above the blurred
// screen (the render layer "Popup") it pulses and stands nearer the viewer. Its counts only
// follow the wallets; they never change them.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "foundation/Event.h"
#include "store/ConsumableLastPlaceOfUse.h"
#include "ui/ViewItem.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}
namespace Marvolt {
class Text;
}
class TouchItem;

class ConsumableButton : public Marvolt::UI::ViewItem {
public:
    using Action = std::function<void()>;

    static constexpr float CountUpSeconds = 0.3f;
    static constexpr engine::Vector3 CountUpPunch{0.3f, 0.3f, 1};
    static constexpr float CountUpPunchSeconds = 0.5f;
    static constexpr engine::Vector3 AttentionPunch{0.08f, 0.08f, 1};
    static constexpr float AttentionSeconds = 1.0f;

    // Where a booster was last asked for: every tap on a booster button sets GameBoard.
    static inline ConsumableLastPlaceOfUse LastPlaceOfUse = ConsumableLastPlaceOfUse::GameBoard;

    ConsumableButton() = default;
    // A copy takes the designer's settings only: idle, with no subscribers and its own loop.
    ConsumableButton(const ConsumableButton& other);

    // Scene data: the tappable area (may be absent) and the counter label.
    engine::Ref<TouchItem> Item;
    engine::Ref<Marvolt::Text> Text;
    // The shift while raised above the blur.
    engine::Vector3 _localPositionAttentionOffset{0, 0, -10};

    // A tap, after LastPlaceOfUse is set.
    Marvolt::Event<> OnClick;

    // Shows the total at once, without animation (the HUD's start).
    void Initialize(int countPremium, int countBonus);
    void SetCount(int countPremium, int countBonus) { SetCount(countPremium + countBonus); }
    // A new total: see the header.
    void SetCount(int value);
    // Drops the pending update, then SetCount.
    void SetCountAfterAnim(int value);
    // The count-up to value; Complete runs when its punch has ended, before a pending update.
    void PlayAnimation(int value, Action Complete);
    // Moves the button and its children to a render layer; unless withoutAnim, raising it to
    // "Popup" starts the pulse and brings it nearer, and leaving "Popup" stops the pulse and
    // takes it back.
    void SetButtonGuiLayer(int value, bool withoutAnim);
    void StartAttentionAnimation();
    // The pulse pauses, the button is back at its scale, then onComplete.
    void StopAttentionAnimation(Action onComplete);
    // StopAttentionAnimation at the end of the pulse's current round (only with a completion).
    void StopAttentionAnimationAfterComplete(Action onComplete);
    void PlayOnceAttentionAnimation(Action onComplete);
    void Hide();
    void Show();

    int Count() const { return _count; }
    int CurrentCount() const { return _currentCount; }
    bool AnimationInProgress() const { return _animationInProgress; }
    bool HasPendingUpdate() const { return static_cast<bool>(_animationComplete); }
    bool AttentionPlaying() const { return _attentionAnimationSequence.IsPlaying(); }
    int CurrentLayer() const { return _currentLayer; }
    engine::Vector3 DefaultScale() const { return _defaultScale; }

    // A button with its booster picture and count badge at a local position.
    static ConsumableButton* Build(engine::Transform* parent, const char* name, const std::string& picture,
                                   engine::Vector3 at);

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCount(int value);
    void BuildAttentionLoop();

    int _count = 0;
    int _currentCount = 0;
    engine::Vector3 _defaultScale{1, 1, 1};
    bool _animationInProgress = false;
    Action _animationComplete;
    engine::Sequence _attentionAnimationSequence;
    int _currentLayer = 0;
    engine::Tween countTween_, punch_;
    // The completion of the count-up under way.
    Action runningComplete_;
};
