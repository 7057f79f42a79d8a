#pragma once
// The "How to play" window (WindowID Tutorial): a row of illustrated pages leafed through by
// swiping, by the arrows or by the navigation dots, closed by its close button, a tap beside
// it or the back key (the key only once the first-run tutorial is complete). On its first
// activation it enters its help state, which it keeps: it shows every page of its layout but
// the last (the first run's), hides the first run's plates with their continue and start
// buttons, and shows its icon. A swipe counts beyond screen width / 420 world units of drag
// (72 / 28 on a screen 1080 pixels wide); a shorter one snaps back, as does a swipe cut by a
// pause. A jump by a dot steps through the pages between, 0.15 s apart, with the dots off
// until it arrives. Every close rewinds it to the first page. While open it shows a swipe
// hint with the shared finger, which a page change stops.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/RunState.h"
#include "engine/Tween.h"
#include "foundation/Event.h"
#include "tutorials/TutorialPage.h"
#include "ui/Window.h"

#include <vector>

class TouchItem;

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace Marvolt::Brickmoor::Tutorials {

class Finger;

struct TutorialWindowState {
    engine::Ref<Finger> _finger;
    engine::Tween _tween;
    int _pageID = 0;
    float _swipeCoff = 0;
    float _deltaValue = 0;
    float _moovingValue = 0;
    engine::Vector3 _lp{0, 0, 0};
    bool _mooving = false;
    bool _moovingByNavigation = false;
    bool _monologShowed = false;
    bool _canCloseOpen = true;
    bool _notTutorialState = false;
    Marvolt::HandlerId pausedHandler = 0;
};

class TutorialWindow : public Marvolt::UI::Window, public engine::RunState<TutorialWindowState> {
public:
    static constexpr const char* TemplateName = "Tutorial";
    // Seconds of every page move and of the marker's slide, and between the steps of a jump.
    static constexpr float MoveTime = 0.2f;
    static constexpr float StepTime = 0.15f;

    TutorialWindow() = default;
    TutorialWindow(const TutorialWindow&) = default;

    // static: raised by the first run's start button, whichever window raised it
    static Marvolt::Event<>& TutorialFinished();

    std::vector<engine::Ref<TutorialPage>> _tutorialPageList;
    std::vector<engine::Ref<TouchItem>> _navigationElementList;
    engine::Ref<engine::Transform> _navigationItem;
    engine::Ref<engine::Transform> _leftMask, _rightMask;
    engine::Vector3 _centerPosition{0, 0, 0};
    engine::Ref<TouchItem> _leftButton, _rightButton;
    engine::Ref<engine::SpriteRenderer> _iconSprite;
    engine::Ref<engine::Transform> _topPlate, _bottomPlate;
    engine::Ref<TouchItem> _continueButton, _startButton;
    engine::Vector3 _fingerStartPosition{3.7f, -2.4f, 0};

    int PageID() const { return _pageID; }
    // The arrows follow: the left one only above the first page, the right one only below the last.
    void SetPageID(int value);
    bool MoovingByNavigation() const { return _moovingByNavigation; }
    // The dots are off while a page change by arrow or dot runs.
    void SetMoovingByNavigation(bool value);
    bool MonologShowed() const { return _monologShowed; }
    void SetMonologShowed(bool value);
    bool CanCloseOpen() const override;
    bool IsInHelpState() const { return _notTutorialState; }
    // The drag of a swipe that counts, in world units: screen width / 15 / 28.
    float SwipeThreshold() const { return _swipeCoff / 28; }
    void CalculateSwipeCoff();

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnBackPressed() override;
    // The window polls the back key itself.
    bool OnBackKey() override { return true; }
    void Close() override;
    void OnClose() override;

    // The row follows the finger by a drag of v world units (positive to the left).
    void DragStep(float v);
    // The swipe's end: one page on beyond the threshold, else back to where it was.
    void ReleaseStep();
    // A page change through the pages between to the target, as the arrows and dots do.
    void Navigate(int target);
    void MovePage(TutorialPage* page, engine::Vector3 position, float time);
    void MovenavigationIcon(int value);
    void StartSwipeHint();
    void StopSwipeHint();
    bool SwipeHintShown() const { return static_cast<bool>(_tween); }

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("Tutorial").
    static void Register();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine NavigationRoutine(int target);
    void EnterHelpState();
    void OnRight();
    void OnLeft();
    void OnDot(int index);
    void OnContinue();
    void OnStart();
    void ShowHintStep();
    void MoveHintStep();
    engine::Vector3 Parking(const engine::Ref<engine::Transform>& mask) const;
    TutorialPage* Page(int index) const;
    int Count() const { return static_cast<int>(_tutorialPageList.size()); }
};

} // namespace Marvolt::Brickmoor::Tutorials
