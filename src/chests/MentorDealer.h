#pragma once
// The mentor dealer, the visitor who peeks in from a side of the game screen every 46 to 60
// board steps to offer a timed board boost (easy matching or high levels) for a rewarded video.
// It counts the steps made while it is away; once the count passes its threshold (drawn from
// 45 to 59) and the six conditions hold (CanShow) it comes for DealerShownDelay seconds:
// turned in from the screen's right edge (an odd draw of −400 to 399) or left edge (even) at
// that height, grown in over 0.5 s. Any page starting to open while it shows (a side menu, a
// window, a menu, a popup other than the high-level one, a board mode) sends it away and sets
// the count back to 20 below the threshold. A tap sends it away and opens its window (the
// window waits for a high-level popup showing, and does not open with under 20 s of tournament
// or a board without moves). Main thread only.

#include "common/DealerReward.h"
#include "engine/AnimationSkeleton.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

class TouchItem;
class StepEventArgs;
class NewGameStartingEventArgs;

class MentorDealer : public engine::Component {
public:
    // The threshold's draw, both ends included.
    static constexpr int ThresholdMin = 45;
    static constexpr int ThresholdMax = 59;
    // The count goes back this far below the threshold when a page sends the dealer away.
    static constexpr int RewindSteps = 20;
    // The dealer's grow and shrink, in seconds.
    static constexpr float ScaleSeconds = 0.5f;
    // The tournament's seconds the dealer needs to come, and its window to open.
    static constexpr float TournamentSecondsToCome = 30;
    static constexpr float TournamentSecondsToOpen = 20;
    // How far beyond the edge the anchor sits, in screen pixels, and the turn towards the board.
    static constexpr float EdgeOffset = 35;
    static constexpr float EdgeTurn = 70;
    // The picture's middle above the point he turns about, in world units.
    static constexpr float BodyLift = 1.3f;

    // Where on the screen the dealer stands: the middle of a side, and a pixel offset from it.
    struct CameraAnchor {
        enum class Side { Left, Right };
        Side side = Side::Right;
        engine::Vector2 pixelOffset{};
    };

    // What the dealer's coming asks (each of the six must hold).
    struct Conditions {
        int steps = 0, threshold = 0;
        bool tutorialsDone = false, boostRunning = false, videoLoaded = false;
        float tournamentSecondsLeft = 0;
        bool boardStuck = false;
    };
    static bool CanShow(const Conditions& c);
    // The place of a draw of −400 to 399: odd on the right turned 70°, even on the left −70°.
    static CameraAnchor PlaceFor(int draw, float& turn);

    CameraAnchor Anchor;
    // The figure that comes and goes (its picture, skeleton and touch item).
    engine::Ref<engine::Transform> Figure;
    engine::Ref<TouchItem> ClaimButton;
    engine::Ref<engine::SkeletonAnimation> Animation;
    engine::Ref<engine::SpriteRenderer> MentorSprite;
    DealerReward Reward = DealerReward::EasyMatching;

    // The game screen's dealer; null when none is built.
    static MentorDealer* Instance();
    // Whether the dealer may come now; false with no dealer on the game screen (the board asks
    // before it offers its high-level popup).
    static bool CanShowDealer();
    Conditions Now() const;

    // Comes at once, without counting or conditions.
    void ShowMentor();
    int StepCount() const { return counter_; }
    int Threshold() const { return threshold_; }
    void SetThreshold(int threshold) { threshold_ = threshold; }
    // On screen, coming or going (the show tween runs or stands).
    bool IsShown() const { return shown_; }
    bool WasClicked() const { return clicked_; }

    void OnStepComplete(const StepEventArgs& args);
    void OnNewGameStarting(const NewGameStartingEventArgs& args);
    void OnClaimButtonClicked();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The dealer under the game screen, hidden.
    static MentorDealer* Build(engine::Transform* parent);

private:
    engine::Routine Appearance();
    engine::Transform* Body();
    void Place();
    void Hide();
    void ListenPages(bool listen);
    void OnPageChange();
    void Gone();
    static void OpenWindow();

    int counter_ = 0;
    int threshold_ = ThresholdMin;
    bool shown_ = false;
    bool clicked_ = false;
    bool listening_ = false;
    engine::Tween showTween_;
    engine::RoutineHandle routine_;
    engine::SoundHandle sound_;
    Marvolt::HandlerId attentionHandler_ = 0;
};
