/*
 * Leads the player through one scripted visit to the hero choose window and then through the
 * boosters at the start of the game that follows. A single lesson object lives in a process-wide
 * slot, and the window, board and monolog callbacks look it up again when they run, so a callback
 * that arrives after the lesson has gone does nothing. Control passes from event to event: the
 * window opens, the first hero is equipped, the pages are scrolled, the second hero is equipped,
 * the window closes, the game starts, two monologs close and a board step completes. OnOpening
 * locks the window's controls and collects the hero pages that the later steps index, and OnClosed
 * undoes the window changes. The game start handler is added while the window opens, so the lesson
 * has to outlive the window.
 */
#include "tutorials/flow/LastTutorialLesson.h"

#include "tutorials/flow/Monologs.h"
#include "tutorials/flow/NewTutorialController.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "board/StepEventArgs.h"
#include "chests/FreeGift.h"
#include "foundation/LayerHelper.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/RemoteData.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroUpgradeView.h"
#include "heroes/HeroView.h"
#include "heroes/HeroWindow.h"
#include "heroes/StoreHeroesController.h"
#include "missions/Missions.h"
#include "screens/UIGameplay.h"
#include "screens/UISideGameplay.h"
#include "services/AnalyticsCollector.h"
#include "store/CurrencyIndicator.h"
#include "store/Store.h"
#include "tutorials/Finger.h"
#include "tutorials/LastTutorialWithFinger.h"
#include "tutorials/Tutorial.h"
#include "ui/TouchItem.h"
#include "ui/UIScroll.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resettable.h"

#include <chrono>

namespace Marvolt::Brickmoor::Tutorials {

namespace {

using Marvolt::Nrbf::DateTime;

Services::AnalyticsCollector& Analytics() { return Services::AnalyticsCollector::Instance(); }

// The one owner of the running lesson: Install fills it and OnFinishStep empties it. Everything
// else reaches the lesson through Current() and must allow for null.
std::unique_ptr<LastTutorialLesson>& Running() {
    return engine::ProcessWide<std::unique_ptr<LastTutorialLesson>>();
}

// A null item, or an item without a box collider, is passed over, so callers can hand in lookups
// that found nothing.
void SetCollider(TouchItem* item, bool enabled) {
    if (!item)
        return;
    if (engine::BoxCollider* collider = item->ItemCollider())
        collider->SetEnabled(enabled);
}

// The device clock's now plus minutes, as the saved records keep it.
DateTime DeviceNowPlusMinutes(double minutes) {
    // The minutes may be fractional or negative; a negative count gives a moment in the past,
    // which the shop timer in OnBoostersLesson relies on.
    const auto at =
        engine::Clock::LocalNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                        std::chrono::duration<double, std::ratio<60>>(minutes));
    return DateTime::FromTimePoint(at, DateTime::Kind::Local);
}

void BottomRowOnLayer(int layer) {
    if (UISideGameplay* hud = UISideGameplay::Instance())
        if (engine::Transform* bottom = hud->GuiBottomTransform.get())
            Marvolt::LayerHelper::SetLayerRecursively(bottom->gameObject(), layer);
}

} // namespace

// The lesson is stored in the slot before Start runs, because the window callbacks find it through
// Current() and would do nothing if they fired while the slot was still empty.
void LastTutorialLesson::Install() {
    LastTutorialWithFinger::Script() = [](LastTutorialWithFinger&) {
        Running() = std::make_unique<LastTutorialLesson>();
        Running()->Start();
    };
}

LastTutorialLesson* LastTutorialLesson::Current() { return Running().get(); }

// The index is a place in heroViews_, not a page of the window: 0 is the first page and 1 is the
// page numbered secondPage_. The result is null when the index is out of range or the stored view
// is gone, so each caller checks it.
HeroView* LastTutorialLesson::View(int page) const {
    return page >= 0 && page < static_cast<int>(heroViews_.size())
               ? heroViews_[static_cast<size_t>(page)].get()
               : nullptr;
}

// The button is looked up by its object name on each call, so renaming it in the window's layout
// makes this return null and leaves the start step without finger or collider change.
TouchItem* LastTutorialLesson::StartButton() const {
    HeroWindow* window = window_.get();
    engine::Transform* start = window ? window->transform()->Find("StartGameButton") : nullptr;
    return start ? start->gameObject()->GetComponent<TouchItem>() : nullptr;
}

// The four callbacks capture nothing and ask for the current lesson when called. They are set
// before the window opens, so that its opening already finds them.
void LastTutorialLesson::Start() {
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    param->Open = [] {
        if (LastTutorialLesson* lesson = Current())
            lesson->OnOpening();
    };
    param->Opened = [] {
        if (LastTutorialLesson* lesson = Current())
            lesson->OnOpened();
    };
    param->Close = [] {
        if (LastTutorialLesson* lesson = Current())
            lesson->OnClosing();
    };
    param->Closed = [] {
        if (LastTutorialLesson* lesson = Current())
            lesson->OnClosed();
    };
    WindowManager::Open(WindowID::HeroChoose, param);
    Store::Instance().ClearConsumables();
}

// Switches the arrows, the start button, the close button and the equip cards together. OnOpening
// turns them all off, the lesson then turns single ones on as it reaches them, and OnClosed turns
// them all on again. The search for cards includes inactive objects, so a card hidden at the time
// is switched too.
void LastTutorialLesson::SetWindowControls(bool enabled) {
    HeroWindow* window = window_.get();
    if (!window)
        return;
    if (UIScroll* scroll = window->Scroll.get()) {
        SetCollider(scroll->leftButton.get(), enabled);
        SetCollider(scroll->rightButton.get(), enabled);
    }
    SetCollider(StartButton(), enabled);
    if (engine::Transform* close = window->transform()->Find("CloseButton"))
        SetCollider(close->gameObject()->GetComponent<TouchItem>(), enabled);
    // The equip slots' cards.
    if (engine::Transform* cards = window->transform()->Find("HeroesCards"))
        for (TouchItem* card : cards->gameObject()->GetComponentsInChildren<TouchItem>(true))
            SetCollider(card, enabled);
}

void LastTutorialLesson::SubscribeEquipped(int page) {
    HeroView* view = View(page);
    if (!view)
        return;
    engine::Ref<HeroView> ref(view);
    // The handler keeps the page index rather than a pointer to the lesson, and ignores an event
    // that carries no hero.
    const Marvolt::HandlerId id = view->HeroEquipped.Add([page](const std::shared_ptr<Hero>& hero) {
        if (LastTutorialLesson* lesson = Current(); lesson && hero)
            lesson->OnHeroEquipped(page, hero->Id());
    });
    // The view is kept beside its handler id, so that OnClosed can detach each handler from the
    // view it was added to.
    equippedHandlers_.emplace_back(ref, id);
}

void LastTutorialLesson::OnOpening() {
    UIGameplay::CheckHeroAndBuildingsToNotificationCount();
    // Removing the earlier id first keeps a repeated opening from leaving two handlers, which
    // would give the boosters twice. The handler is added before the window is looked up, so the
    // boosters lesson still follows when the early return below is taken.
    Board::GameStart().Remove(gameStartHandler_);
    gameStartHandler_ = Board::GameStart().Add([](Board&, const GameStartEventArgs&) {
        if (LastTutorialLesson* lesson = Current())
            lesson->OnBoostersLesson();
    });
    if (CurrencyIndicator* panel = CurrencyIndicator::Instance())
        panel->DeActivatePlusButton(nullptr);
    window_ = WindowManager::Get<HeroWindow>(WindowID::HeroChoose);
    HeroWindow* window = window_.get();
    if (!window) {
        engine::Log::Warning(
            "The hero choose window has no hero pages: the last tutorial level leads to the game");
        return;
    }
    if (window->WindowContent && window->WindowContent->BlockingCollider)
        window->WindowContent->BlockingCollider->gameObject()->SetActive(false);
    heroViews_.clear();
    // The first page's hero, and the page of the tutorial chest's second hero (the next page
    // when the roster lists it there).
    secondPage_ = 1;
    // The search begins at page 1 and the last match wins. With Hero04 on page 3, secondPage_
    // becomes 3 and heroViews_ holds pages 0 and 3, so View(1) is page 3.
    for (int page = 1; page < window->ViewCount(); ++page)
        if (HeroViewBase* view = window->ViewAt(page);
            view && view->HeroShown() && view->HeroShown()->Id() == HeroId::Hero04)
            secondPage_ = page;
    // A page that is not a HeroView still takes its place as a null entry, which keeps index 1
    // meaning the second page. In a window with one page the list has one entry and View(1) is
    // null.
    for (int page : {0, secondPage_})
        if (page < window->ViewCount())
            heroViews_.emplace_back(dynamic_cast<HeroView*>(window->ViewAt(page)));
    // Both heroes start unequipped, since the lesson advances on their HeroEquipped events. This
    // comes before the handlers are added and before unequipping is barred below.
    for (int page = 0; page < 2; ++page)
        if (HeroView* view = View(page))
            if (HeroEquipView* equip = view->HeroEquip(); equip && equip->IsHeroEquipped)
                view->UnEquip();
    SetWindowControls(false);
    if (HeroView* first = View(0)) {
        first->PlayHeroIdle();
        if (HeroEquipView* equip = first->HeroEquip())
            equip->CanBeUnEquipped = false;
        // Just the first page is listened to here; the second page's handler is added once its
        // monolog has closed.
        SubscribeEquipped(0);
    }
    for (int page = 0; page < 2; ++page)
        if (HeroView* view = View(page)) {
            if (HeroUpgradeView* upgrade = view->HeroUpgrade())
                upgrade->gameObject()->SetActive(false);
            if (HeroEquipView* equip = view->HeroEquip())
                equip->SetButtonAlign(true);
        }
}

void LastTutorialLesson::OnOpened() {
    if (HeroView* first = View(0))
        if (HeroEquipView* equip = first->HeroEquip())
            if (Finger* finger = Tutorial::LoadedFinger())
                finger->Show(equip->EquipButtonPosition(), Marvolt::LayerHelper::Popup(), false);
}

// The branch is chosen by the hero's id, not by the page. Hero01 leads on to the scroll step and
// Hero04 to the start button; another hero just hides the finger.
void LastTutorialLesson::OnHeroEquipped(int, HeroId hero) {
    Tutorial::HideFinger();
    if (hero == HeroId::Hero01) {
        Analytics().TutorialStepComplete(21);
        Analytics().TutorialStepComplete(22);
        Monologs::Show("monolog_tutorial_use_hero", MentorEmotion::Normal, true, nullptr, [] {
            LastTutorialLesson* lesson = Current();
            HeroWindow* window = lesson ? lesson->window_.get() : nullptr;
            UIScroll* scroll = window ? window->Scroll.get() : nullptr;
            if (!scroll)
                return;
            if (TouchItem* right = scroll->rightButton.get()) {
                if (Finger* finger = Tutorial::LoadedFinger())
                    finger->Show(right->transform()->position(), Marvolt::LayerHelper::Popup(), false);
                // The right arrow alone is unlocked, so the left arrow, the start button and the
                // close button stay off during the scroll step.
                SetCollider(right, true);
            }
            // The old handler goes first, so equipping Hero01 again does not make OnScroll run
            // twice for one scroll.
            scroll->OnScroll.Remove(lesson->scrollHandler_);
            lesson->scrollHandler_ = scroll->OnScroll.Add([](int page) {
                if (LastTutorialLesson* l = Current())
                    l->OnScroll(page);
            });
        });
        Level::Step().SafeInvoke(16);
        return;
    }
    if (hero == HeroId::Hero04) {
        Analytics().TutorialStepComplete(25);
        if (TouchItem* start = StartButton()) {
            if (Finger* finger = Tutorial::LoadedFinger())
                finger->Show(start->Position(), Marvolt::LayerHelper::Popup(), false);
            SetCollider(start, true);
        }
    }
}

// Pages on the way are ignored. With secondPage_ at 3, scrolling to pages 1 and 2 leaves the right
// arrow on, and arriving at page 3 moves the lesson on.
void LastTutorialLesson::OnScroll(int page) {
    if (page != secondPage_)
        return;
    Analytics().TutorialStepComplete(23);
    if (HeroWindow* window = window_.get())
        if (UIScroll* scroll = window->Scroll.get()) {
            // Both arrows are locked again, which keeps the player from leaving the page by them
            // before its hero is equipped.
            SetCollider(scroll->leftButton.get(), false);
            SetCollider(scroll->rightButton.get(), false);
        }
    Tutorial::HideFinger();
    Analytics().TutorialStepComplete(24);
    // Runs when the monolog closes: it points at the equip button, bars unequipping and starts
    // listening for the second hero. Without a second view none of this happens.
    auto monolog = [] {
        LastTutorialLesson* lesson = Current();
        HeroView* second = lesson ? lesson->View(1) : nullptr;
        if (!second)
            return;
        if (HeroEquipView* equip = second->HeroEquip()) {
            if (Finger* finger = Tutorial::LoadedFinger())
                finger->Show(equip->EquipButtonPosition(), Marvolt::LayerHelper::Popup(), false);
            equip->CanBeUnEquipped = false;
        }
        lesson->SubscribeEquipped(1);
    };
    Monologs::Show("monolog_use_this_hero", MentorEmotion::Normal, true, nullptr, monolog);
}

void LastTutorialLesson::OnClosing() {
    Analytics().TutorialStepComplete(26);
    Tutorial::HideFinger();
}

void LastTutorialLesson::OnClosed() {
    // The window's own close starts the new game (one game, not a second deal over it).
    SetWindowControls(true);
    // Gives back what OnOpening and the lesson's steps changed on the two pages: unequipping, the
    // equip button's visibility and alignment, and the upgrade view.
    for (int page = 0; page < 2; ++page)
        if (HeroView* view = View(page)) {
            if (HeroEquipView* equip = view->HeroEquip()) {
                equip->CanBeUnEquipped = true;
                equip->SetIsVisible(true);
                equip->SetButtonAlign(false);
            }
            if (HeroUpgradeView* upgrade = view->HeroUpgrade())
                upgrade->gameObject()->SetActive(true);
        }
    // A view may already be destroyed by now, so its reference is checked before the handler is
    // removed.
    for (auto& [view, id] : equippedHandlers_)
        if (HeroView* v = view.get())
            v->HeroEquipped.Remove(id);
    equippedHandlers_.clear();
    if (HeroWindow* window = window_.get()) {
        if (UIScroll* scroll = window->Scroll.get())
            scroll->OnScroll.Remove(std::exchange(scrollHandler_, 0));
        if (window->WindowContent && window->WindowContent->BlockingCollider)
            window->WindowContent->BlockingCollider->gameObject()->SetActive(true);
    }
    // The first special chest a quarter of an hour from now, and the missions run.
    ::Missions::Missions::TutorialCompleted();
    if (UISideGameplay* hud = UISideGameplay::Instance())
        hud->ShowUIForTournament();
}

void LastTutorialLesson::OnBoostersLesson() {
    // The handler removes itself first, so a later game start does not repeat the lesson and its
    // gifts. The exchange leaves 0 behind, so the spent id is not used again.
    Board::GameStart().Remove(std::exchange(gameStartHandler_, 0));
    Analytics().TutorialStepComplete(27);
    Monologs::Show("tournament_monolog_consumbles_1", MentorEmotion::Normal, true, nullptr, [] {
        if (LastTutorialLesson* lesson = Current())
            lesson->OnFirstBoostersMonologClosed();
    });
    BottomRowOnLayer(Marvolt::LayerHelper::Popup());
    // The finger stands two world units to the right of the bottom row's first child; the child
    // count is checked because GetChild(0) needs at least one.
    if (UISideGameplay* hud = UISideGameplay::Instance())
        if (engine::Transform* bottom = hud->GuiBottomTransform.get(); bottom && bottom->childCount() > 0)
            if (Finger* finger = Tutorial::LoadedFinger())
                finger->ShowRankIndicator(bottom->GetChild(0)->position() + engine::Vector3(2, 0, 0),
                                          Marvolt::LayerHelper::Popup());
    Store& store = Store::Instance();
    store.BuyShuffle(BoostersGiven, BoostersReason);
    store.BuyChange(BoostersGiven, BoostersReason);
    store.BuyDestroy(BoostersGiven, BoostersReason);
    StoreHeroesController& shop = StoreHeroesController::Instance();
    // The start is set back so that ShopMinutes remain of a sale lasting SellHeroCardsTime hours.
    // If those were 30 and 24, the sum is 30 - 1440 = -1410 minutes: a start 23.5 hours ago with
    // half an hour left. The time is set before the timer is started.
    shop.SetStartSellTimerTime(DeviceNowPlusMinutes(
        ShopMinutes - 60.0 * static_cast<double>(Marvolt::RemoteData::SellHeroCardsTime.value())));
    shop.StartSellTimer();
    if (NewTutorialController* controller = NewTutorialController::Instance())
        controller->StartPositionUpAction();
}

void LastTutorialLesson::OnFirstBoostersMonologClosed() {
    Tutorial::HideFinger();
    Analytics().TutorialStepComplete(28);
    Monologs::Show("tournament_monolog_consumbles_2", MentorEmotion::Cunning, true, nullptr, [] {
        if (LastTutorialLesson* lesson = Current())
            lesson->OnSecondBoostersMonologClosed();
    });
    // The bottom row is put on the popup layer again after the second monolog is shown, and stays
    // there until that monolog closes.
    BottomRowOnLayer(Marvolt::LayerHelper::Popup());
}

void LastTutorialLesson::OnSecondBoostersMonologClosed() {
    Analytics().SendTutorialTimeInfo("ConsumableTutorialClosed");
    BottomRowOnLayer(Marvolt::LayerHelper::Default());
    // Completion is recorded here, when the second monolog closes, and does not wait for the
    // player's next board step; OnFinishStep just reports to analytics and ends the lesson.
    Tutorial::SetIsFirstStartGameBeforeTutorials(false);
    Tutorial::SetIsCompleted(true);
    Tutorial::SetIsTournamentComplete(true);
    Analytics().TutorialStepComplete(29);
    // The free gift's wait starts 2 minutes from now, and the free-gift window has no movie.
    FreeGift::OnTutorialCompleted();
    // Added this late so that steps completed before the monologs are over do not end the lesson.
    finishHandler_ = Board::StepComplete().Add([](const StepEventArgs&) {
        if (LastTutorialLesson* lesson = Current())
            lesson->OnFinishStep();
    });
}

void LastTutorialLesson::OnFinishStep() {
    // Detaches itself first, so one completed step finishes the tutorial and later ones do not
    // report it again.
    Board::StepComplete().Remove(std::exchange(finishHandler_, 0));
    Analytics().TutorialFinish();
    Analytics().SendTutorialTimeInfo("TutorialFinish");
    // The level ends here; the lesson goes once this handler has returned.
    Marvolt::MainThreadHelper::Run([] { Running().reset(); });
}

} // namespace Marvolt::Brickmoor::Tutorials
