/*
 * Runs the free gift's countdown and the one-time lesson that introduces it. Awake registers the
 * button and waits for the first game start, which arms the guide and, once the tutorial is
 * complete, starts a timer from the start time kept in the special-offers pack. When the time is
 * up, OnTimerCompleted brings in RunGuide, which either subscribes to whatever is in the way or
 * opens the mentor's monolog; the waits lead back to RunGuide, which tests everything afresh. A
 * changed start time takes effect only through StartTimer(bool), so it must be written before that
 * call.
 */
#include "chests/FreeGift.h"

#include "chests/MovieWindow.h"

#include "board/Board.h"
#include "gameui/MissionAnswers.h"
#include "gameui/TournamentAnswers.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "store/SpecialOffers.h"
#include "store/SpecialOffersPack.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/FloatExtension.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "gameui/GameOverProgress.h"
#include "gameui/ScreenAnswers.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/BackManager.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/MenuManager.h"
#include "ui/MonologData.h"
#include "ui/Popup.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <chrono>
#include <memory>
#include <utility>

namespace {

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// Awake sets this reference and OnDestroy clears it; in between, the static methods reach the
// button through it.
engine::Ref<FreeGift>& Current() {
    static engine::Ref<FreeGift> current;
    return current;
}

SpecialOffersPack& GiftPack() { return SpecialOffers::Offers(); }

Services::AnalyticsCollector& Analytics() { return Services::AnalyticsCollector::Instance(); }

bool FirstGiftPending() { return !Tutorial::IsMovieTutorialCompleted(); }

// A tick is 100 nanoseconds, so 120 seconds add 1,200,000,000 ticks. Negative seconds give a time
// in the past, which OnFirstGiftClaimed uses to make a gift ready at once.
SpecialOffersPack::DateTime SecondsFromNow(double seconds) {
    SpecialOffersPack::DateTime at = SpecialOffersPack::Now();
    at.ticks += static_cast<int64_t>(seconds * 10'000'000.0);
    return at;
}

// Null while no window has been made. Teardown and the refreshes after a claim or the tutorial use
// this lookup, so they don't build a window just to unsubscribe from it or update it.
MovieWindow* ExistingWindow() { return WindowManager::Get<MovieWindow>(); }

// The free-gift window, made from its template when there is none yet.
MovieWindow* TheWindow() { return WindowManager::Get<MovieWindow>(WindowID::MovieWindow); }

} // namespace

FreeGift* FreeGift::Instance() { return Current().get(); }

void FreeGift::Awake() {
    Current() = this;
    if (TouchItem* button = WatchButton.get()) {
        button->OnClick.Add(engine::WhileAlive(this, &FreeGift::OnClick), this);
        engine::Ref<FreeGift> self(this);
        button->OnDown.Add(
            [self] {
                FreeGift* gift = self.get();
                if (!gift)
                    return;
                engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().click);
                ScreenAnswers::Current().ClickFX(gift->transform()->position());
            },
            this);
    }
    if (ButtonBounceAnimation* bounce = Bounce.get())
        bounce->SetIsActive(false);
    SetAvailable(false);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [this](Marvolt::Localization::LanguageId) {
            // During a countdown the label holds a time that the ticks keep rewriting, so only the
            // free text has to be set again in the new language.
            if (available_)
                ShowFreeLabel();
        },
        this);
    StatisticsController::GameStart().Add(engine::WhileAlive(this, &FreeGift::OnStatisticsGameStart), this);
}

// Ends everything that could still call into the button: the guide's waits, the timer, the press,
// and the handlers on the settings, the statistics and the window.
void FreeGift::OnDestroy() {
    DropGuideWaits();
    if (timer_)
        timer_->Stop();
    timer_.reset();
    press_.Kill();
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
    StatisticsController::GameStart().RemoveOwner(this);
    if (MovieWindow* window = ExistingWindow())
        window->OnRewardClaimed.RemoveOwner(this);
    // Another button may have registered itself before this one is destroyed, and its registration
    // must stay.
    if (Current().get() == this)
        Current() = nullptr;
}

void FreeGift::OnStatisticsGameStart() {
    // Handled once per button: later game starts must not restart the countdown from here.
    StatisticsController::GameStart().RemoveOwner(this);
    if (FirstGiftPending())
        ListenToFirstGift();
    StartTimer();
}

void FreeGift::ListenToFirstGift() {
    MovieWindow* window = TheWindow();
    if (!window) {
        engine::Log::Warning("[FreeGift] The free-gift window is missing; the first gift is not followed");
        return;
    }
    // Removing first keeps a repeated call from handling one claim twice.
    window->OnRewardClaimed.RemoveOwner(this);
    window->OnRewardClaimed.Add(engine::WhileAlive(this, &FreeGift::OnFirstGiftClaimed), this);
    firstGiftListened_ = true;
}

void FreeGift::StartTimer() {
    // The guide is subscribed before the countdown starts, because StartTimer(false) fires
    // OnTimerCompleted at once when the delay has already passed. guideArmed_ keeps repeated calls
    // from adding RunGuide a second time.
    if (FirstGiftPending() && !guideArmed_) {
        guideArmed_ = true;
        OnTimerCompleted.Add(engine::WhileAlive(this, &FreeGift::RunGuide), this);
    }
    // Until then the button stays inactive, and OnTutorialCompleted starts the countdown through
    // RestartTimer.
    if (Tutorial::IsCompleted())
        StartTimer(false);
}

// Drops the previous timer before reading the time left, so two countdowns never tick together. A
// negative time left means the gift is ready now; zero or more goes to a new timer.
void FreeGift::StartTimer(bool) {
    SetAvailable(false);
    if (timer_)
        timer_->Stop();
    timer_.reset();
    const double left = GiftPack().DurationFreeGiftSecondsLeft();
    if (left < 0) {
        // OnTimerCompleted fires before the button becomes available, here and at the timer's end
        // alike. Its handlers, the guide among them, therefore still see Available() as false.
        OnTimerCompleted.SafeInvoke();
        SetAvailable(true);
    } else {
        // The timer's callbacks hold a Ref instead of this, so they do nothing once the button is
        // gone.
        engine::Ref<FreeGift> self(this);
        timer_ = std::make_unique<Marvolt::TickTimer>(
            static_cast<float>(left),
            [self] {
                FreeGift* gift = self.get();
                if (!gift)
                    return;
                gift->OnTimerCompleted.SafeInvoke();
                gift->SetAvailable(true);
            },
            [self](float seconds) {
                FreeGift* gift = self.get();
                if (!gift)
                    return;
                gift->TimerTick.SafeInvoke(seconds);
                if (Marvolt::Text* text = gift->TimerText.get())
                    text->SetTextValue(Marvolt::FloatExtension::ToTimeFormat(seconds));
            });
        timer_->Start();
    }
    // Saving here also stores a start time the caller has just changed, as OnTutorialCompleted and
    // OnFirstGiftClaimed do.
    GiftPack().Save();
}

void FreeGift::HideFreeGift(bool) { SetAvailable(false); }

void FreeGift::RestartTimer() {
    if (FreeGift* gift = Instance())
        gift->StartTimer(true);
    else
        GiftPack().Save();
}

void FreeGift::OnTutorialCompleted() {
    // Must be set before RestartTimer, which counts from it. With a delay of 3 hours, for example,
    // the gift is ready after 3 * 3600 + 120 = 10,920 seconds.
    GiftPack().StartTimeDelayFreeGift = SecondsFromNow(TutorialExtraSeconds);
    RestartTimer();
    if (MovieWindow* window = ExistingWindow())
        window->Init(false);
}

void FreeGift::ShowFreeLabel() {
    if (Marvolt::Text* text = TimerText.get())
        text->SetTextValue(Marvolt::Localization::Texts::Store_label_free());
}

void FreeGift::SetAvailable(bool available) {
    // Written in both states: when a countdown is running, its ticks replace this text with the
    // time left.
    ShowFreeLabel();
    available_ = available;
    if (ButtonBounceAnimation* bounce = Bounce.get())
        bounce->SetIsActive(available);
    if (engine::SpriteRenderer* icon = Icon.get())
        icon->sprite = available ? ActiveIcon : InactiveIcon;
}

void FreeGift::Press() {
    // press_ holds the downward move. A tap during it is ignored, because y would be read midway
    // and taken for the resting height.
    if (press_.IsPlaying())
        return;
    TouchItem* button = WatchButton.get();
    if (!button)
        return;
    engine::Transform* t = button->transform();
    const float y = t->localPosition().y;
    engine::Ref<engine::Transform> at(t);
    // From a resting y of 1, the button goes to 0.8 in 0.1 seconds and back to 1 in another 0.1.
    // The way back starts only when the way down completes, and is skipped if the button is gone
    // by then.
    press_ = engine::Tweens::LocalMoveY(t, y - PressDistance, PressSeconds).OnComplete([at, y] {
        if (engine::Transform* moved = at.get())
            engine::Tweens::LocalMoveY(moved, y, PressSeconds);
    });
}

void FreeGift::OnClick() {
    // Comes before the board is asked, so the button answers a tap even when nothing opens.
    Press();
    if (!Board::CanTap)
        return;
    if (Board* board = Board::Instance(); board && board->IsDestroyAttention)
        board->CancelDestroy(true);
    WindowManager::Open(WindowID::MovieWindow, nullptr);
}

void FreeGift::OnFirstGiftClaimed() {
    if (MovieWindow* window = ExistingWindow())
        window->OnRewardClaimed.RemoveOwner(this);
    firstGiftListened_ = false;
    if (!FirstGiftPending())
        return;
    // Must come before StartTimer below: that call fires OnTimerCompleted at once, and the first
    // gift still counts as pending, so a subscribed RunGuide would start the lesson again.
    DropGuideWaits();
    // Puts the start two full delays back. With a delay of 4 hours the start is 8 hours ago and
    // the countdown ended 4 hours ago, so the time left is negative and the next gift is ready.
    GiftPack().StartTimeDelayFreeGift = SecondsFromNow(-2.0 * SpecialOffersPack::DelayFreeGift() * 3600.0);
    // The overload without an argument would arm the guide again here, since the movie tutorial is
    // marked complete only further down.
    StartTimer(false);
    Analytics().PushEventFinish(PushToMovie);
    Tutorial::SetIsMovieTutorialCompleted(true);
    if (MovieWindow* window = ExistingWindow())
        window->Init(true);
}

// ---- The first-gift guide ---------------------------------------------------------------------

void FreeGift::DropGuideWaits() {
    // Clears every wait the guide may have set, whichever one fired. RunGuide calls this first, so
    // waits from an earlier pass can't pile up and run it several times.
    OnTimerCompleted.RemoveOwner(this);
    guideArmed_ = false;
    Board::StepComplete().RemoveOwner(this);
    Board::GameStart().RemoveOwner(this);
    // The board may have been destroyed while the guide waited, in which case the reference is
    // null and there is nothing to remove. The id came from one of these two events, and which one
    // isn't recorded, so both are tried.
    if (Board* board = waitedBoard_.get()) {
        board->UseDestroyComplete.Remove(boardHandler_);
        board->UseChangeComplete.Remove(boardHandler_);
    }
    waitedBoard_ = nullptr;
    boardHandler_ = 0;
    if (Tutorial::HasInstance()) {
        Tutorial::MissionTutorialCompleted().RemoveOwner(this);
        Tutorial::TournamentPositionTutorialCompleted().RemoveOwner(this);
    }
    // The no-moves dialog lives as long as the popups' scene; it is found again before use.
    if (GameOverProgress* dialog = PopupManager::Get<GameOverProgress>(); dialog && dialog == waitedDialog_)
        dialog->GameOverInProgressChanged.Remove(dialogHandler_);
    waitedDialog_ = nullptr;
    dialogHandler_ = 0;
    PopupManager::OnCloseComplete().RemoveOwner(this);
    WindowManager::OnClose().RemoveOwner(this);
    MenuManager::OnCloseMenu().RemoveOwner(this);
    SideMenuManager::OnCloseSideMenu().RemoveOwner(this);
    SideMenuManager::OnOpenSideMenu().RemoveOwner(this);
}

// Goes through the obstacles in order and stops at the first one found, after subscribing to the
// event that can end it. Only when none is left does the lesson open.
void FreeGift::RunGuide() {
    DropGuideWaits();
    if (!FirstGiftPending())
        return;
    Board* board = Board::Instance();
    auto again = engine::WhileAlive(this, &FreeGift::RunGuide);
    // After a finished game the guide waits for the next one and then goes through StartTimer,
    // which arms it again and reads the countdown anew.
    if (TournamentAnswers::Current().IsTournamentEnded() || (board && board->IsGameOver)) {
        Board::GameStart().Add(
            [this](Board&, const GameStartEventArgs&) {
                DropGuideWaits();
                StartTimer();
            },
            this);
        return;
    }
    if (Tutorial::IsMissionTutorialInProgress() ||
        (MissionAnswers::Current().HasNotClaimed() && !Tutorial::IsEasyMissionCompleted())) {
        Tutorial::MissionTutorialCompleted().Add(again, this);
        return;
    }
    if (Tutorial::IsTournamentPositionTutorialInProgress()) {
        Tutorial::TournamentPositionTutorialCompleted().Add(again, this);
        return;
    }
    if (board && board->IsDestroyAttention) {
        waitedBoard_ = board;
        boardHandler_ = board->UseDestroyComplete.Add(again);
        return;
    }
    if (board && board->IsChangeAttention) {
        waitedBoard_ = board;
        boardHandler_ = board->UseChangeComplete.Add(again);
        return;
    }
    // A board not built yet is not stuck.
    if (board && !board->cells.empty() && board->CheckGameOver()) {
        // Either a step or a new game can free a stuck board. Whichever comes first runs RunGuide,
        // which removes the other handler.
        Board::StepComplete().Add([again](const StepEventArgs&) { again(); }, this);
        Board::GameStart().Add([again](Board&, const GameStartEventArgs&) { again(); }, this);
        return;
    }
    if (GameOverProgress* dialog = PopupManager::Get<GameOverProgress>();
        dialog && dialog->GameOverInProgress) {
        waitedDialog_ = dialog;
        dialogHandler_ = dialog->GameOverInProgressChanged.Add(again);
        return;
    }
    // The lesson ends by opening this window itself, so one that is already open is closed first.
    if (WindowManager::Opened() == WindowID::MovieWindow)
        WindowManager::Close(WindowID::MovieWindow);
    if (BackManager::IsEmpty() && SideMenuManager::currentSideMenu() == SideMenuID::Gameplay) {
        OpenGuideMonolog();
        return;
    }
    WaitForBackInGame();
}

void FreeGift::WaitForBackInGame() {
    auto check = [this] {
        if (!BackManager::IsEmpty() || SideMenuManager::currentSideMenu() != SideMenuID::Gameplay)
            return;
        DropGuideWaits();
        RunGuide();
    };
    // The events below pass different arguments; this wrapper takes whatever they send and ignores
    // it.
    auto checkLater = [check](auto&&...) {
        check();
    };
    PopupManager::OnCloseComplete().Add(checkLater, this);
    WindowManager::OnClose().Add(checkLater, this);
    MenuManager::OnCloseMenu().Add(checkLater, this);
    SideMenuManager::OnCloseSideMenu().Add(checkLater, this);
    // Gameplay is itself a side menu id, so its opening may be what fulfils the last condition.
    SideMenuManager::OnOpenSideMenu().Add(checkLater, this);
}

void FreeGift::OpenGuideMonolog() {
    Analytics().PushEventStart(PushToMovie);
    // Set directly because available_ may still be false at this point; OnGuideMonologClosed puts
    // the bounce back in line with it.
    if (ButtonBounceAnimation* bounce = Bounce.get())
        bounce->SetIsActive(true);
    auto monolog = std::make_shared<Marvolt::UI::MonologData>(
        Marvolt::Localization::Texts::Tutorial_movie_1(), MentorEmotion::Cunning);
    monolog->TouchAreaIsActive = false;
    engine::Ref<FreeGift> self(this);
    monolog->OnOpen = [self] {
        if (FreeGift* gift = self.get())
            gift->OnGuideMonologOpened();
    };
    monolog->OnClose = [self] {
        if (FreeGift* gift = self.get())
            gift->OnGuideMonologClosed();
    };
    // Must be set before the popup opens, since OnGuideMonologOpened does nothing while it is
    // false.
    guideShowing_ = true;
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
}

void FreeGift::Lift(bool lifted) {
    Marvolt::LayerHelper::SetLayerRecursively(gameObject(), lifted ? Marvolt::LayerHelper::Popup()
                                                                   : Marvolt::LayerHelper::Default());
    engine::Vector3 at = transform()->localPosition();
    // The shift is relative, so each lift needs exactly one lowering: a z of -1 becomes -9 and
    // then -1 again.
    at.z += lifted ? -LiftedZ : LiftedZ;
    transform()->SetLocalPosition(at);
}

void FreeGift::OnGuideMonologOpened() {
    if (!guideShowing_)
        return;
    // Added beside the normal OnClick handler, which stays subscribed. The id is kept because
    // EndSpotlight removes this handler alone.
    if (TouchItem* button = WatchButton.get())
        guidedClick_ = button->OnClick.Add(engine::WhileAlive(this, &FreeGift::OnGuidedClick));
    Lift(true);
    ScreenAnswers::Current().SetHudBlockingCollider(true);
    if (Marvolt::UI::PopupContent* frame = Marvolt::UI::PopupContent::Instance())
        frame->BlockingColliderDeactive();
    Tutorial::Load();
    // The position is read after Lift, so the finger goes to the raised button, on the same popup
    // layer.
    if (Marvolt::Brickmoor::Tutorials::Finger* finger = Tutorial::Instance().Finger.get())
        finger->ShowRankIndicator(transform()->position(), Marvolt::LayerHelper::Popup());
}

void FreeGift::OnGuideMonologClosed() {
    guideShowing_ = false;
    // Closed some other way than by the button (the back key): the spotlight ends all the same.
    EndSpotlight();
    Analytics().PushEventStep(PushToMovie, 1);
    if (ButtonBounceAnimation* bounce = Bounce.get())
        bounce->SetIsActive(available_);
    // On a guided tap the normal OnClick may already have opened the window; after the back key,
    // or while the board refuses taps, it has to be opened here.
    if (!WindowManager::IsOpen(WindowID::MovieWindow))
        WindowManager::Open(WindowID::MovieWindow, nullptr);
}

void FreeGift::EndSpotlight() {
    // A guided tap gets here twice, from OnGuidedClick and again as the monolog closes. The
    // cleared id stops the second pass, which would otherwise push the button 8 units too far
    // back.
    if (!guidedClick_)
        return;
    if (Marvolt::UI::PopupContent* frame = Marvolt::UI::PopupContent::Instance())
        frame->BlockingColliderActive();
    ScreenAnswers::Current().SetHudBlockingCollider(false);
    if (Marvolt::Brickmoor::Tutorials::Finger* finger = Tutorial::Instance().Finger.get())
        finger->Hide();
    Lift(false);
    if (TouchItem* button = WatchButton.get())
        button->OnClick.Remove(guidedClick_);
    guidedClick_ = 0;
}

void FreeGift::OnGuidedClick() {
    EndSpotlight();
    engine::Ref<FreeGift> self(this);
    // Subscribed before the monolog is closed, because its closing leads to OnGuideMonologClosed,
    // which may open the window. Other windows are ignored, and the handler removes itself once
    // the awaited one opens.
    WindowManager::OnOpenWindow().Add(
        [self](WindowID id) {
            if (id != WindowID::MovieWindow)
                return;
            if (FreeGift* gift = self.get())
                WindowManager::OnOpenWindow().RemoveOwner(gift);
            if (MovieWindow* window = ExistingWindow())
                window->SetCanCloseOpen(false);
            Analytics().PushEventStep(PushToMovie, 2);
        },
        this);
    PopupManager::CloseLast();
}

FreeGift* FreeGift::Build(engine::Transform* parent, engine::Vector3 at, const char* layer, int order) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = Child(parent->gameObject(), "FreeGift", at);
    // Woken once its parts are set.
    root->SetActive(false);
    // The touch button is a child of its own, so a press moves the icon but not the timer beneath
    // it, while Lift moves the root and both together.
    auto* buttonObject = Child(root, "WatchButton");
    engine::SpriteRenderer* icon = Picture(buttonObject, InactiveIcon, order, layer);
    TouchItem* button = TouchArea(buttonObject, {1.3f, 1.3f});
    auto* timerObject = Child(root, "Timer", {0, -0.72f, -0.05f});
    Picture(timerObject, "MovieReward/timer_plate", order + 1, layer);
    Marvolt::Text* timer = Label(Child(timerObject, "Label", {0, 0.01f, -0.02f}), 0.3f, {255, 255, 255, 255},
                                 order + 2, 0, {}, layer);
    auto* bounce = buttonObject->AddComponent<ButtonBounceAnimation>();
    auto* gift = root->AddComponent<FreeGift>();
    gift->WatchButton = button;
    gift->Icon = icon;
    gift->TimerText = timer;
    gift->Bounce = bounce;
    // Activation lets Awake run, which needs WatchButton, Bounce, Icon and TimerText already
    // assigned.
    root->SetActive(true);
    return gift;
}
