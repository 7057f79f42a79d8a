#pragma once
// The free gift's button on the game screen's HUD: a gift with the countdown under it. The
// countdown runs on the device clock from the special-offers pack's start to that start plus
// freeGiftDelay hours; once over, the button bounces, reads "Free" and shows its active
// icon. A tap presses it and, while the board takes taps, leaves the Destroy mode and opens
// the free-gift window, ready or not. The countdown starts at the first game start of a run
// (once the first-run tutorial is complete), again after every claim, and at the end of the
// first run with the start 2 minutes ahead (OnTutorialCompleted).
//
// The very first gift is guided: when it becomes ready the guide waits until the board is
// calm and the player is back on the bare game screen (no booster mode, no stuck board, no
// no-moves dialog, no other lesson, no screen over the game), then the mentor points at the
// button with the finger; the button is lifted above the blur until it is tapped. The first
// claim is free, and right after it the next gift is ready at once.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Tween.h"
#include "foundation/Event.h"
#include "foundation/TickTimer.h"

#include <memory>

class Board;
class ButtonBounceAnimation;
class GameOverProgress;
class TouchItem;
namespace Marvolt {
class Text;
}

struct FreeGiftState {
    std::unique_ptr<Marvolt::TickTimer> timer_;
    bool available_ = false;
    engine::Tween press_;
    bool guideArmed_ = false;
    bool firstGiftListened_ = false;
    bool guideShowing_ = false;
    Marvolt::HandlerId guidedClick_ = 0;
    // The instances whose events the guide waits on.
    engine::Ref<Board> waitedBoard_;
    Marvolt::HandlerId boardHandler_ = 0;
    GameOverProgress* waitedDialog_ = nullptr;
    Marvolt::HandlerId dialogHandler_ = 0;
};

class FreeGift : public engine::Component, public engine::RunState<FreeGiftState> {
public:
    static constexpr const char* ActiveIcon = "MovieReward/movie_button_active";
    static constexpr const char* InactiveIcon = "MovieReward/movie_button_inactive";
    // The guided flow as the analytics name it.
    static constexpr const char* PushToMovie = "PushToMovie";
    // How far the press moves the button down and back, and each half's seconds.
    static constexpr float PressDistance = 0.2f;
    static constexpr float PressSeconds = 0.1f;
    // How far toward the camera the guide lifts the button.
    static constexpr float LiftedZ = 8;
    // The first gift after the first run comes this many seconds later than the delay.
    static constexpr double TutorialExtraSeconds = 120;

    // The HUD's button; null while there is none.
    static FreeGift* Instance();

    // Every second while the delay runs, with the seconds left.
    Marvolt::Event<float> TimerTick;
    // The delay is over.
    Marvolt::Event<> OnTimerCompleted;

    engine::Ref<TouchItem> WatchButton;
    engine::Ref<engine::SpriteRenderer> Icon;
    engine::Ref<Marvolt::Text> TimerText;
    engine::Ref<ButtonBounceAnimation> Bounce;

    bool Available() const { return available_; }
    bool TimerRunning() const { return timer_ != nullptr; }
    // The guide's monolog and finger are shown.
    bool GuideShowing() const { return guideShowing_; }

    // Arms the guide while the first gift is pending and, once the first-run tutorial is
    // complete, starts the countdown.
    void StartTimer();
    // (Re)starts the countdown from the saved start; ready at once when it has passed.
    void StartTimer(bool needFx);
    // The button inactive.
    void HideFreeGift(bool hidden);

    // The end of the first run: the first gift comes 2 minutes plus the delay from now
    // (saved), and the HUD's countdown and the free-gift window follow.
    static void OnTutorialCompleted();
    // Starts the countdown of the HUD's button if there is one, else only saves the pack.
    static void RestartTimer();

    void Awake() override;
    void OnDestroy() override;

    // The button (its icon, its timer label and its touch area) under the parent.
    static FreeGift* Build(engine::Transform* parent, engine::Vector3 at, const char* layer, int order);

private:
    void SetAvailable(bool available);
    void ShowFreeLabel();
    void OnClick();
    void Press();
    void OnStatisticsGameStart();
    void OnFirstGiftClaimed();
    void ListenToFirstGift();

    // The first-gift guide.
    void RunGuide();
    void DropGuideWaits();
    void WaitForBackInGame();
    void OpenGuideMonolog();
    void OnGuideMonologOpened();
    void OnGuideMonologClosed();
    void OnGuidedClick();
    // The button back among the HUD's, the colliders and the finger as before the monolog.
    void EndSpotlight();
    void Lift(bool lifted);
};
