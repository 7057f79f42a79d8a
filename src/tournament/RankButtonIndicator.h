#pragma once
// The HUD's tournament rank button: a plate with the cup and the player's place in today's
// table ("#12", "-" before a place is known). It follows the tournament's rank updates: the
// spinner while a rank is fetched, the place with the attention animation "Action" and the
// tournament's clip when it is better than the one shown, the no-connection mark when a
// fetch failed for a logged-in player, and the login label ("button_label_login") while the
// player has no row. A tap raises Click; the HUD decides what it opens. The tournament
// tutorial lifts it above the popups and repeats its attention animation. On a tall screen it
// is larger and stands half a unit higher.

#include "engine/AnimationSkeleton.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "gameui/Indicator.h"

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}
class LoadingProcess;
class TouchItem;

enum class RankIndicatorState { Idle = 0, Release = 1, Action = 2, Press = 3 };

class RankButtonIndicator : public Indicator<uint32_t> {
public:
    static constexpr float TallScale = 1.25f;
    static constexpr float TallLift = 0.5f;

    // Scene data: the plate's touch area, its figure, its picture, the spinner and the mark.
    engine::Ref<TouchItem> item;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<LoadingProcess> Spinner;
    engine::Ref<engine::SpriteRenderer> _spriteNetworkIcon, _spriteExclamation;

    Marvolt::Event<> Click;

    // The place: better than the one shown plays the attention animation.
    void SetValue(uint32_t value) override;
    void SetIsVisible(bool value) override;
    RankIndicatorState State() const { return _state; }
    void SetState(RankIndicatorState state) { _state = state; }
    // Back to the remembered place, or parked off screen at (1000, 1000).
    void Show();
    void Hide();

    // The tournament tutorial: on the layer "Popup", 2 nearer, the attention animation repeated.
    void PlayShownAnimation();
    // The attention animation once (again at its end while the tutorial repeats it).
    void PlayAnimation();
    // The repetition ends after the running animation.
    void StopAnimation();
    void SetDefaultLayer();
    void PlayNoConnectAnimation();
    void SetNoConnectIndicatorState(bool state);
    bool NoConnectIndicatorShowed() const { return _noConnectIndicatorShowed; }
    engine::Vector3 DefaultPosition() const { return _defaultPosition; }
    void OnClick();

    // The plate with its cup, label, spinner and mark, showing "-", at a local position.
    static RankButtonIndicator* Build(engine::Transform* parent, engine::Vector3 at);
    static std::string Place(uint32_t rank);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Play(const std::string& animation, bool loop, float timeScale = 1);
    void ToIdle();
    void OnRankStarted();
    void OnRankSuccess(uint32_t rank);
    void OnRankFailure();
    void OnLanguageChanged();
    void OnSabre();
    void OnDown();
    void OnUp();
    void ShowText(bool shown);
    void ShowSpinner(bool shown);

    RankIndicatorState _state = RankIndicatorState::Idle;
    bool _isShown = false;
    bool _noConnectIndicatorShowed = false;
    bool sabreApplied_ = false;
    bool spinnerShown_ = false;
    engine::Vector3 _defaultPosition{};
    Marvolt::HandlerId sabre_ = 0;
};
