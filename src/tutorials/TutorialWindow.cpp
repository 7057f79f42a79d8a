/*
 * Shows the tutorial pages side by side and turns them by swipe, arrow, dot or continue button.
 * Build lays out the template; Start connects the input and switches the window to its help form,
 * which drops the last page. A drag moves the pages directly through DragStep and settles in
 * ReleaseStep, while arrows and dots go through Navigate, whose routine turns one page at a time.
 * Both paths share _pageID, and _moovingByNavigation keeps touches out while the routine runs.
 * Until a page is turned, the shared finger repeats a swipe hint in a loop of ShowHintStep and
 * MoveHintStep.
 */
#include "tutorials/TutorialWindow.h"

#include "board/Board.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/Application.h"
#include "foundation/GameSoundManager.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialAnalytics.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

#include <algorithm>
#include <array>
#include <string>

BRICKMOOR_SCREEN(Marvolt::Brickmoor::Tutorials::TutorialWindow, WindowRegisterAttribute(WindowID::Tutorial))

namespace Marvolt::Brickmoor::Tutorials {

namespace {

using App::Application;

using UI::TemplateParts::Child;
using UI::TemplateParts::Label;
using UI::TemplateParts::Picture;

constexpr const char* Layer = "Window";
// The pages of the layout and their text keys; the help shows all but the last.
constexpr std::array<int, 4> LinesPerPage{3, 4, 5, 8};
// A line's own number is appended to its page key: the second line of the first page reads
// "tutorial_newTutorial_page12".
constexpr std::array<const char*, 4> PageKeys{"tutorial_newTutorial_page1", "tutorial_newTutorial_page2",
                                              "tutorial_newTutorial_page3", "tutorial_newTutorial_page4"};
// The third page has no fourth line.
constexpr std::array<int, 5> ThirdPageLines{1, 2, 3, 5, 6};
// Pages out of view wait this far to the left or right of the centre.
constexpr float ParkingX = 11;
constexpr float DotSpacing = 0.8f;
constexpr float DotY = -6.7f;

struct TutorialWindowEvents {
    Marvolt::Event<> tutorialFinished;
};

// Switches the touch item and the picture on the same object, while the object itself stays
// active.
void SetItemEnabled(TouchItem* item, bool enabled) {
    if (!item)
        return;
    item->SetEnabled(enabled);
    if (auto* sprite = item->gameObject()->GetComponent<engine::SpriteRenderer>())
        sprite->SetEnabled(enabled);
}

void SetColliderEnabled(TouchItem* item, bool enabled) {
    if (item)
        if (auto* box = item->gameObject()->GetComponent<engine::BoxCollider>())
            box->SetEnabled(enabled);
}

// A point of the Catmull-Rom curve through the points (the ends doubled) at t of 0..1.
engine::Vector3 CatmullRom(const std::array<engine::Vector3, 3>& points, float t) {
    // Three points make two segments. For t = 0.75, scaled is 1.5, so the segment is 1 and u is
    // 0.5. For t = 1 the segment is held at 1 and u becomes 1, which lands exactly on the last
    // point.
    const int segments = static_cast<int>(points.size()) - 1;
    const float scaled = std::clamp(t, 0.0f, 1.0f) * segments;
    const int i = std::min(static_cast<int>(scaled), segments - 1);
    const float u = scaled - i;
    // Indexes before the first or after the last point give that end point again, so the end
    // segments also have four points to work with.
    auto at = [&](int k) {
        return points[std::clamp(k, 0, segments)];
    };
    const engine::Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * ((2 * b) + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u * u +
                       (-a + 3 * b - 3 * c + d) * u * u * u);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

// The id of the pending close handler, 0 when there is none. It is static because the handler has
// to outlast the press that added it and is not tied to one window object.
HandlerId& ClosedHandler() {
    static HandlerId id = 0;
    return id;
}

// Works once: closes of other windows are passed over, and on the tutorial's own close the handler
// removes itself before the board is dealt, so a later close of the help does not deal again.
void OnTutorialClosed(WindowID id) {
    if (id != WindowID::Tutorial)
        return;
    WindowManager::OnClose().Remove(std::exchange(ClosedHandler(), 0));
    Board::FillBoardAfterTutorial();
}

} // namespace

// The event is process-wide, so a listener can subscribe before a window exists and stays
// subscribed after it is gone.
Marvolt::Event<>& TutorialWindow::TutorialFinished() {
    return engine::ProcessWide<TutorialWindowEvents>().tutorialFinished;
}

// An index out of range gives null, so callers may ask for the neighbours of the first and last
// page without checking; MovePage and DragStep skip null.
TutorialPage* TutorialWindow::Page(int index) const {
    return index >= 0 && index < Count() ? _tutorialPageList[index].get() : nullptr;
}

// The masks mark the parking places, at x = -11 and 11 in the built layout. Without a mask the
// page would go to the centre.
engine::Vector3 TutorialWindow::Parking(const engine::Ref<engine::Transform>& mask) const {
    return mask ? mask->localPosition() : _centerPosition;
}

// Keeps the arrows in step with the page: with three pages, page 0 has only the right arrow, page
// 1 both and page 2 only the left. With no pages both are off.
void TutorialWindow::SetPageID(int value) {
    _pageID = value;
    SetItemEnabled(_leftButton.get(), value > 0);
    SetItemEnabled(_rightButton.get(), value < Count() - 1);
}

// The dots take no touches while a navigation runs, so a second one cannot be started from them.
void TutorialWindow::SetMoovingByNavigation(bool value) {
    _moovingByNavigation = value;
    for (auto& dot : _navigationElementList)
        if (dot)
            dot->SetEnabled(!value);
}

// The finger changes layer only when the value really changes: "Default" while the monolog is
// shown, "Popup" otherwise.
void TutorialWindow::SetMonologShowed(bool value) {
    if (_monologShowed == value)
        return;
    _monologShowed = value;
    if (Finger* finger = _finger.get())
        finger->SetLayer(engine::LayerMask::NameToLayer(value ? "Default" : "Popup"));
}

bool TutorialWindow::CanCloseOpen() const { return Tutorial::IsCompleted() || _canCloseOpen; }

// A fifteenth of the screen width in pixels: 72 on a screen 1080 wide.
void TutorialWindow::CalculateSwipeCoff() { _swipeCoff = engine::Screen::width() / 15.0f; }

void TutorialWindow::Start() {
    Window::Start();
    // Must come before _finger is taken below, or the reference could still be null.
    Tutorial::Load();
    SetPageID(0);
    CalculateSwipeCoff();
    if (_startButton)
        _startButton->OnClickOnce.Add([this] { OnStart(); }, this);
    if (_continueButton)
        _continueButton->OnClick.Add([this] { OnContinue(); }, this);
    if (Application* app = Application::Instance()) {
        // The application can outlive this window, so the handler holds a reference that it checks
        // on each call.
        engine::Ref<TutorialWindow> self(this);
        pausedHandler = app->Paused.Add([self](bool paused) {
            TutorialWindow* window = self.get();
            // Acts on the return from a pause. The touch may have ended meanwhile without an Ended
            // phase, so the drag is settled here in the same way as on release.
            if (paused || !window)
                return;
            window->_mooving = false;
            window->ReleaseStep();
            window->_deltaValue = 0;
        });
    }
    // Each handler keeps its own copy of i, the index of the page its dot leads to.
    for (size_t i = 0; i < _navigationElementList.size(); ++i)
        if (TouchItem* dot = _navigationElementList[i].get())
            dot->OnClick.Add([this, i] { OnDot(static_cast<int>(i)); }, this);
    if (_leftButton)
        _leftButton->OnClick.Add([this] { OnLeft(); }, this);
    if (_rightButton)
        _rightButton->OnClick.Add([this] { OnRight(); }, this);
    _finger = Tutorial::Instance().Finger;
    EnterHelpState();
}

// Turns the full first-run layout into the help: the plates go, the arrows and close button come
// on, and the last page and dot are dropped. Each call shortens both lists by one, so it belongs
// once in the window's life.
void TutorialWindow::EnterHelpState() {
    if (UI::WindowContent* frame = UI::WindowContent::Instance()) {
        auto& list = frame->WindowsWithoutTapClose;
        // Erase with remove takes out every occurrence of the id and does nothing when it is
        // absent.
        list.erase(std::remove(list.begin(), list.end(), WindowID::Tutorial), list.end());
    }
    if (closeButton)
        if (auto* icon = closeButton->gameObject()->GetComponent<engine::SpriteRenderer>())
            engine::Tweens::Fade(icon, 1, 0.1f);
    if (_iconSprite)
        _iconSprite->SetEnabled(true);
    // The continue and start buttons are children of the bottom plate and disappear with it.
    for (auto& plate : {_topPlate, _bottomPlate})
        if (plate)
            plate->gameObject()->SetActive(false);
    // Build leaves the arrow colliders off; from here on the arrows can be pressed.
    SetColliderEnabled(_leftButton.get(), true);
    SetColliderEnabled(_rightButton.get(), true);
    for (auto& page : _tutorialPageList)
        if (page)
            page->transform()->SetLocalScale({1, 1, 1});
    if (!_tutorialPageList.empty())
        _tutorialPageList.pop_back();
    if (!_navigationElementList.empty()) {
        // Leaving the list does not hide the dot, so its object is switched off first. The dropped
        // page needs no such step in the built layout, as it is parked off to the right.
        if (TouchItem* last = _navigationElementList.back().get())
            last->gameObject()->SetActive(false);
        _navigationElementList.pop_back();
    }
    // The shorter list may have cut off the current page: with three pages left, page 3 becomes 2.
    // The inner max keeps the result at 0 for an empty list. Setting the page again also refreshes
    // the arrows.
    SetPageID(std::min(_pageID, std::max(Count() - 1, 0)));
    if (closeButton)
        closeButton->gameObject()->SetActive(true);
    _notTutorialState = true;
}

void TutorialWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    Window::Open(std::move(viewParam));
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
}

void TutorialWindow::OnOpen() {
    Window::OnOpen();
    // While the close button is hidden, the back key is refused too, until the tutorial is
    // completed.
    if (closeButton && !closeButton->gameObject()->activeSelf())
        _canCloseOpen = false;
    StartSwipeHint();
}

void TutorialWindow::OnBackPressed() {
    if (CanCloseOpen())
        WindowManager::Close(WindowID::Tutorial);
}

void TutorialWindow::Close() {
    // The hint works on the shared finger and restarts itself, so it is stopped before the window
    // closes.
    StopSwipeHint();
    Window::Close();
}

void TutorialWindow::OnClose() {
    Window::OnClose();
    // Goes back to the first page, so that the next opening starts there.
    if (Tutorial::SwipeCompleted())
        Navigate(0);
}

void TutorialWindow::OnDestroy() {
    // While the application is closing, its instance is not asked for at all.
    if (Application* app = Application::IsApplicationClosing() ? nullptr : Application::Instance())
        app->Paused.Remove(pausedHandler);
    Window::OnDestroy();
}

void TutorialWindow::Update() {
    Window::Update();
    if (!Tutorial::IsCompleted() || !isOpened)
        return;
    // The back key is handled first, so it works during a navigation as well, when touches are
    // ignored.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        OnBackPressed();
        return;
    }
    if (_moovingByNavigation || engine::Input::touchCount() == 0)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vector3 position{touch.position.x, touch.position.y, 0};
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        _lp = position;
        break;
    case engine::TouchPhase::Moved: {
        _mooving = true;
        engine::Camera* camera = engine::Camera::main();
        // Measured in world units, previous position minus current, so a finger moving left gives
        // a positive value: from x = 2 to 1.5 gives 0.5.
        _moovingValue =
            camera ? camera->ScreenToWorldPoint(_lp).x - camera->ScreenToWorldPoint(position).x : 0;
        _lp = position;
        if (_moovingValue != 0)
            DragStep(_moovingValue);
        break;
    }
    case engine::TouchPhase::Ended:
        _mooving = false;
        // Reads _deltaValue to choose the page, so the total is cleared only afterwards.
        ReleaseStep();
        _deltaValue = 0;
        break;
    default:
        break;
    }
}

// The current page and both neighbours follow the finger together. _deltaValue sums the movement
// since the drag began, and its sign and size decide the outcome in ReleaseStep.
void TutorialWindow::DragStep(float v) {
    _deltaValue += v;
    for (int index : {_pageID, _pageID + 1, _pageID - 1})
        if (TutorialPage* page = Page(index)) {
            engine::Vector3 p = page->transform()->localPosition();
            p.x -= v;
            page->transform()->SetLocalPosition(p);
        }
}

void TutorialWindow::ReleaseStep() {
    // The starting page is kept in p because SetPageID changes _pageID before the last moves are
    // made.
    const int p = _pageID;
    const float threshold = SwipeThreshold();
    const engine::Vector3 left = Parking(_leftMask), right = Parking(_rightMask);
    // A drag to the left turns forward. From page 1 of three, page 2 goes to the centre, and pages
    // 1 and 0 go to the left parking place. On the last page there is nothing to turn to, so it
    // springs back.
    if (_deltaValue > threshold) {
        if (p >= Count() - 1) {
            MovePage(Page(p), _centerPosition, MoveTime);
        } else {
            MovePage(Page(p + 1), _centerPosition, MoveTime);
            MovePage(Page(p), left, MoveTime);
            SetPageID(p + 1);
            MovenavigationIcon(p + 1);
        }
        if (p >= 1)
            MovePage(Page(p - 1), left, MoveTime);
        StopSwipeHint();
    } else if (_deltaValue < -threshold) {
        // A drag to the right turns back. From page 1 of three, page 0 goes to the centre, and
        // pages 1 and 2 go to the right parking place.
        if (p >= 1) {
            MovePage(Page(p - 1), _centerPosition, MoveTime);
            MovePage(Page(p), right, MoveTime);
            SetPageID(p - 1);
            MovenavigationIcon(p - 1);
        } else {
            MovePage(Page(0), _centerPosition, MoveTime);
        }
        if (p < Count() - 1)
            MovePage(Page(p + 1), right, MoveTime);
        StopSwipeHint();
    } else {
        // Too short a drag, including one exactly at the threshold: all three pages return to
        // where they were, and the hint goes on.
        MovePage(Page(p), _centerPosition, MoveTime);
        MovePage(Page(p + 1), right, MoveTime);
        MovePage(Page(p - 1), left, MoveTime);
    }
}

void TutorialWindow::MovePage(TutorialPage* page, engine::Vector3 position, float time) {
    if (!page)
        return;
    // A move still running on this page would pull it towards its old place, so it is ended first.
    engine::Tweens::Kill(page->transform());
    engine::Tweens::LocalMove(page->transform(), position, time);
}

void TutorialWindow::MovenavigationIcon(int value) {
    // Page turns make a sound only while the window is open.
    if (isOpened)
        engine::Audio::PlaySound(GameSoundManager::Instance().card_move);
    if (!_navigationItem || value < 0 || value >= static_cast<int>(_navigationElementList.size()) ||
        !_navigationElementList[value])
        return;
    engine::Tweens::Kill(_navigationItem.get());
    engine::Tweens::LocalMoveX(_navigationItem.get(),
                               _navigationElementList[value]->transform()->localPosition().x, MoveTime);
}

void TutorialWindow::Navigate(int target) {
    // Without pages the upper limit below would be -1, which std::clamp does not allow with a
    // lower limit of 0.
    if (Count() == 0)
        return;
    target = std::clamp(target, 0, Count() - 1);
    MainThreadHelper::StartRoutineFromMainThread(NavigationRoutine(target));
}

// Walks to the target one page per StepTime. From page 0 to 2, page 1 comes to the centre, then
// after the wait page 2 does, and the next pass finds the target reached and unlocks the input.
// The window may be destroyed during a wait, so it is looked up again after each one.
engine::Routine TutorialWindow::NavigationRoutine(int target) {
    engine::Ref<TutorialWindow> self(this);
    for (;;) {
        TutorialWindow* window = self.get();
        if (!window)
            co_return;
        const int p = window->_pageID;
        // The two end checks stop the walk at the first or last page even when the target lies
        // beyond it.
        if (p == target || (target < p && p == 0) || (target > p && p + 1 >= window->Count())) {
            window->SetMoovingByNavigation(false);
            co_return;
        }
        // Locked before the wait, so drags, arrows and dots cannot start another turn meanwhile.
        window->SetMoovingByNavigation(true);
        window->StopSwipeHint();
        const int next = target < p ? p - 1 : p + 1;
        window->MovePage(window->Page(p),
                         window->Parking(target < p ? window->_rightMask : window->_leftMask), MoveTime);
        window->MovePage(window->Page(next), window->_centerPosition, MoveTime);
        window->MovenavigationIcon(next);
        co_await engine::WaitForSeconds(StepTime);
        // The page number changes only after the wait, so during a turn _pageID still names the
        // page being left.
        if (TutorialWindow* still = self.get())
            still->SetPageID(next);
    }
}

void TutorialWindow::OnRight() {
    // Ignored during a drag or another turn, as both move the same pages.
    if (_mooving || _moovingByNavigation || _pageID + 1 >= Count())
        return;
    Navigate(_pageID + 1);
}

void TutorialWindow::OnLeft() {
    if (_mooving || _moovingByNavigation || _pageID - 1 < 0)
        return;
    Navigate(_pageID - 1);
}

void TutorialWindow::OnDot(int index) {
    if (_moovingByNavigation)
        return;
    Navigate(index);
}

void TutorialWindow::OnContinue() {
    const int p = _pageID;
    // With three pages, a press on page 0 reports 1 and turns the page; on page 1 it reports 2 and
    // closes the window; on page 2 it closes without a report.
    if (p < Count() - 1)
        TutorialAnalytics::PageContinued(p + 1);
    if (p < Count() - 2) {
        OnRight();
        return;
    }
    // An earlier handler is removed first, so repeated presses leave one subscription and the
    // board is dealt once. It is added before Close so that it is in place when the close is
    // raised.
    WindowManager::OnClose().Remove(ClosedHandler());
    ClosedHandler() = WindowManager::OnClose().Add(&OnTutorialClosed);
    WindowManager::Close(WindowID::Tutorial);
    OnStart();
}

void TutorialWindow::OnStart() {
    SetMonologShowed(false);
    TutorialFinished().SafeInvoke();
    if (Finger* finger = _finger.get())
        if (finger->Sprite) {
            // A fade left from the hint could leave the finger transparent; it is ended and the
            // finger made visible almost at once.
            engine::Tweens::Kill(finger->Sprite);
            engine::Tweens::Fade(finger->Sprite, 1, 0.01f);
        }
}

void TutorialWindow::StartSwipeHint() { ShowHintStep(); }

// First half of the hint: the finger is put back to its start pose, invisible, and fades in after
// 5 seconds; then MoveHintStep takes over. _tween holds the step in progress so that StopSwipeHint
// can break the loop.
void TutorialWindow::ShowHintStep() {
    Finger* finger = _finger.get();
    if (!finger || !finger->Sprite)
        return;
    finger->MakeIdle();
    finger->HideShadow();
    engine::SpriteRenderer* sprite = finger->Sprite;
    sprite->flipX = true;
    finger->transform()->SetPosition(_fingerStartPosition);
    finger->transform()->SetEulerZ(-180);
    sprite->transform()->SetLocalEulerZ(-15);
    sprite->color = engine::Color{1, 1, 1, 0};
    engine::Ref<TutorialWindow> self(this);
    engine::Tweens::Kill(sprite);
    _tween = engine::Tweens::Fade(sprite, 1, 0.4f).SetDelay(5).OnComplete([self] {
        if (TutorialWindow* window = self.get())
            window->MoveHintStep();
    });
}

// Second half of the hint: the finger tilts, slides along the curve and fades out. The slide ends
// after 0.2 + 1.2 = 1.4 seconds and the fade after 0.9 + 0.4 = 1.3, so the finger is already
// invisible when the next round moves it back.
void TutorialWindow::MoveHintStep() {
    Finger* finger = _finger.get();
    if (!finger || !finger->Sprite)
        return;
    engine::SpriteRenderer* sprite = finger->Sprite;
    engine::Tweens::LocalRotate(sprite->transform(), 15, 0.5f).SetDelay(0.3f);
    const std::array<engine::Vector3, 3> path{finger->transform()->position(), engine::Vector3{0, -2, 0},
                                              engine::Vector3{-3.7f, -2.8f, 0}};
    engine::Ref<Finger> hand(finger);
    engine::Ref<TutorialWindow> self(this);
    // The getter and the setter outlive this call and must see the same number, so it is shared
    // between them.
    auto t = std::make_shared<float>(0);
    // The curve passes its middle point at value 0.5 and ends at 1. The tween is targeted at the
    // finger's transform, so killing the tweens of that transform ends it too.
    _tween = engine::Tweens::ToFloat([t] { return *t; },
                                     [t, hand, path](float value) {
                                         *t = value;
                                         if (Finger* f = hand.get())
                                             f->transform()->SetPosition(CatmullRom(path, value));
                                     },
                                     1, 1.2f)
                 .SetDelay(0.2f)
                 .SetTarget(finger->transform())
                 .OnComplete([self] {
                     if (TutorialWindow* window = self.get())
                         window->ShowHintStep();
                 });
    engine::Tweens::Fade(sprite, 0, 0.4f).SetDelay(0.9f);
}

void TutorialWindow::StopSwipeHint() {
    Finger* finger = _finger.get();
    if (finger && finger->Sprite) {
        finger->Sprite->flipX = false;
        finger->Sprite->transform()->SetLocalEulerZ(0);
    }
    // Only a running hint is taken down; without one the finger is not hidden.
    if (_tween.IsPlaying()) {
        _tween.Kill();
        _tween = engine::Tween();
        if (finger) {
            if (finger->Sprite) {
                // The tilt and the fade-out are not held in _tween, so they are ended through
                // their targets. Only then does resetting the angle last.
                engine::Tweens::Kill(finger->Sprite);
                engine::Tweens::Kill(finger->Sprite->transform());
                finger->Sprite->transform()->SetLocalEulerZ(0);
            }
            engine::Tweens::Kill(finger->transform());
            finger->transform()->SetEulerZ(0);
            finger->Hide();
        }
    }
}

engine::GameObject* TutorialWindow::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Picture(Child(root, "Panel", {0, 0, 0}), "Tutorial/panel", 20, Layer);
    Label(Child(root, "Title", {0, 6.72f, -0.1f}), 0.75f, {255, 255, 255, 255}, 22, 0,
          "button_label_tutorial", Layer);
    auto* window = root->AddComponent<TutorialWindow>();
    window->_iconSprite = Picture(Child(root, "Icon", {-3.3f, 6.72f, -0.1f}), "Tutorial/icon", 22, Layer);
    // Stays hidden until EnterHelpState shows it.
    window->_iconSprite->SetEnabled(false);
    window->closeButton = UI::ScreenFrames::CloseButton(root, 23, Layer, {4.1f, 6.72f, -0.2f});

    auto* left = Child(root, "LeftMask", {-ParkingX, 0, -0.1f});
    auto* right = Child(root, "RightMask", {ParkingX, 0, -0.1f});
    window->_leftMask = left->transform();
    window->_rightMask = right->transform();
    // Has the same y and z as the parking places, so a page turn changes only x.
    window->_centerPosition = {0, 0, -0.1f};

    const Marvolt::Color32 ink{74, 52, 40, 255};
    for (int i = 0; i < static_cast<int>(LinesPerPage.size()); ++i) {
        // The first page starts in the centre and the others in the right parking place, matching
        // page 0 as the current one.
        auto* go = Child(root, ("Page" + std::to_string(i + 1)).c_str(),
                         i == 0 ? window->_centerPosition : right->transform()->localPosition());
        auto* page = go->AddComponent<TutorialPage>();
        page->Identificator = i;
        page->SpriteList.push_back(
            Picture(Child(go, "Picture", {0, 3.0f, 0}), "Tutorial/help_" + std::to_string(i + 1), 21, Layer));
        const int lines = LinesPerPage[i];
        // Lines stand 1 apart up to five lines (5.6 / 5 is more than 1). Eight lines are drawn
        // together to 0.7 apart, which puts the last at -0.3 - 4.9 = -5.2.
        const float step = std::min(1.0f, 5.6f / lines);
        for (int line = 0; line < lines; ++line) {
            // On the third page the fourth row takes number 5, so its key ends in "page35".
            const int number = i == 2 ? ThirdPageLines[line] : line + 1;
            page->TextList.push_back(Label(
                Child(go, ("Line" + std::to_string(line + 1)).c_str(), {0, -0.3f - step * line, -0.05f}),
                lines > 5 ? 0.36f : 0.42f, ink, 22, 9.0f, PageKeys[i] + std::to_string(number), Layer));
        }
        window->_tutorialPageList.push_back(page);
    }

    // One picture serves both arrows, at x = -4.35 and 4.35, mirrored for the left one.
    for (int side : {-1, 1}) {
        auto* arrow = Child(root, side < 0 ? "LeftArrow" : "RightArrow", {4.35f * side, 3.0f, -0.2f});
        UI::TemplateParts::Sliced(arrow, "UI/pager_arrow", {1.1f, 1.3f}, 23, Layer)->flipX = side < 0;
        TouchItem* item = UI::TemplateParts::TouchArea(arrow, {1.1f, 1.3f});
        SetColliderEnabled(item, false);
        (side < 0 ? window->_leftButton : window->_rightButton) = item;
    }
    const int dots = static_cast<int>(LinesPerPage.size());
    for (int i = 0; i < dots; ++i) {
        // Centred for one dot fewer than are built, because the help hides the last: four dots
        // stand at -0.8, 0, 0.8 and 1.6, and the first three remain centred.
        auto* dot = Child(root, ("Dot" + std::to_string(i + 1)).c_str(),
                          {(i - (dots - 2) / 2.0f) * DotSpacing, DotY, -0.1f});
        UI::TemplateParts::Sliced(dot, "UI/page_point", {0.5f, 0.5f}, 22, Layer);
        // The touch area is larger than the 0.5 dot but smaller than the 0.8 spacing, so
        // neighbouring areas do not overlap.
        window->_navigationElementList.push_back(UI::TemplateParts::TouchArea(dot, {0.7f, 0.7f}));
    }
    // Starts over the first dot; MovenavigationIcon later changes only its x.
    auto* marker = Child(root, "Marker",
                         {window->_navigationElementList[0]->transform()->localPosition().x, DotY, -0.15f});
    UI::TemplateParts::Sliced(marker, "UI/page_point_marker", {0.6f, 0.6f}, 23, Layer);
    window->_navigationItem = marker->transform();

    // The first run's plates: its banner, and its continue and start buttons.
    auto* top = Child(root, "TopPlate", {0, 8.2f, -0.1f});
    Label(Child(top, "Label", {0, 0, 0}), 0.6f, {255, 255, 255, 255}, 22, 0,
          "tutorial_newTutorial_completedTutorial", Layer);
    window->_topPlate = top->transform();
    auto* bottom = Child(root, "BottomPlate", {0, -8.3f, -0.1f});
    window->_continueButton =
        UI::ScreenFrames::AnswerButton(bottom, "ContinueButton", "UI/button_green", "button_text_continue",
                                       {2.3f, 0, 0}, {4.1f, 1.45f}, Layer);
    window->_startButton =
        UI::ScreenFrames::AnswerButton(bottom, "StartButton", "UI/button_blue", "label_button_continue",
                                       {-2.3f, 0, 0}, {4.1f, 1.45f}, Layer);
    window->_bottomPlate = bottom->transform();
    // Activated last, when the parts and the references to them are all in place.
    root->SetActive(true);
    return root;
}

void TutorialWindow::Register() {
    // The pool receives the builder and not a finished object, under the same name that Build
    // gives the root.
    PoolObjects::RegisterTemplate(TemplateName, [](engine::Transform* parent) { return Build(parent); });
}

} // namespace Marvolt::Brickmoor::Tutorials
