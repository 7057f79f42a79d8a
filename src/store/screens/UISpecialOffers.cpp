/*
 * Runs one offer at a time through the store strip, driven by the offer timers. The delay timer's
 * end puts a pooled view in place and starts the show chain, and the duration timer's end starts
 * the hide chain; each chain continues from tween completions, so its steps run in order without
 * an update loop. The view pointer doubles as the "offer on show" state that the timer handlers,
 * the length choice and the window check read. Event handlers are registered with this component
 * as owner, and OnDestroy removes them by that owner.
 */
#include "store/screens/UISpecialOffers.h"

#include "gameui/TournamentAnswers.h"
#include "store/SpecialOfferView.h"
#include "store/SpecialOfferViews.h"
#include "store/SpecialOffers.h"
#include "store/screens/UISideStore.h"

#include "board/Board.h"
#include "foundation/FloatExtension.h"
#include "foundation/Loading.h"
#include "foundation/RemoteData.h"
#include "services/StatisticsController.h"
#include "tutorials/Tutorial.h"
#include "ui/LayoutSignals.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/WindowManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"

namespace Marvolt::Brickmoor::StoreSystem {

using namespace SpecialOffersSystem;
using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {
// A function-local static, so the pointer starts as null on first use, whatever order other
// statics are built in. Awake sets it and OnDestroy clears it.
UISpecialOffers*& TheStrip() {
    static UISpecialOffers* strip = nullptr;
    return strip;
}
} // namespace

UISpecialOffers* UISpecialOffers::Instance() { return TheStrip(); }

bool UISpecialOffers::SpecialOfferShowed() {
    UISpecialOffers* strip = Instance();
    return strip && strip->_specialOfferView;
}

SpecialOfferView* UISpecialOffers::GetCurrentSpecialOffer() {
    UISpecialOffers* strip = Instance();
    return strip ? strip->_specialOfferView : nullptr;
}

// Looked up on each call and null when the object carries no side store, so callers test the
// result before using it.
UI::UISideStore* UISpecialOffers::Store() const { return gameObject()->GetComponent<UI::UISideStore>(); }

void UISpecialOffers::Awake() {
    // Set before the banner check below: OnBannerShown picks its length through
    // SpecialOfferShowed, which reads this pointer.
    TheStrip() = this;
    // The banner may have appeared before this component woke. In that case its length is added at
    // once, otherwise the handler waits for the event; taking one branch keeps the banner from
    // being counted twice.
    if (Marvolt::UI::LayoutSignals::BannerWasShown())
        OnBannerShown();
    else
        Marvolt::UI::LayoutSignals::BannerShown().Add(
            engine::WhileAlive(this, &UISpecialOffers::OnBannerShown), this);
    if (Marvolt::UI::LayoutSignals::Tall())
        OnSabreAspectRatio();
    else
        Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Add(
            [self = engine::Ref<UISpecialOffers>(this)] {
                // The signal is checked again when the event arrives, so an event on a screen that
                // is not tall leaves the lengths alone.
                if (self && Marvolt::UI::LayoutSignals::Tall())
                    self->OnSabreAspectRatio();
            },
            this);
    // With the tutorial unfinished, Awake subscribes to no offer timer and no game start. The
    // layout handlers above stay outside this test because the store's length matters without
    // offers too.
    if (!Tutorial::IsCompleted())
        return;
    SpecialOffers::DelayTimerComplete().Add(engine::WhileAlive(this, &UISpecialOffers::OnDelayTimerComplete),
                                            this);
    SpecialOffers::DurationTimerTick().Add(engine::WhileAlive(this, &UISpecialOffers::OnDurationTimerTick),
                                           this);
    SpecialOffers::DurationTimerComplete().Add(
        engine::WhileAlive(this, &UISpecialOffers::OnDurationTimerComplete), this);
    SpecialOffers::DelayTimerTick().Add(engine::WhileAlive(this, &UISpecialOffers::OnDelayTimerTick), this);
    StatisticsController::GameStart().Add(engine::WhileAlive(this, &UISpecialOffers::ShowSpecialOfferWindow),
                                          this);
}

void UISpecialOffers::OnDestroy() {
    // Cleared only while it still points here, so a strip that woke later and took the place over
    // keeps it.
    if (TheStrip() == this)
        TheStrip() = nullptr;
    // The list covers every event this component may have joined, including those Awake skipped
    // and the two that ShowSpecialOfferWindow joins while it waits. A new subscription to a static
    // event needs its line here.
    Marvolt::UI::LayoutSignals::BannerShown().RemoveOwner(this);
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    SpecialOffers::DelayTimerComplete().RemoveOwner(this);
    SpecialOffers::DurationTimerTick().RemoveOwner(this);
    SpecialOffers::DurationTimerComplete().RemoveOwner(this);
    SpecialOffers::DelayTimerTick().RemoveOwner(this);
    StatisticsController::GameStart().RemoveOwner(this);
    SideMenuManager::OnCloseSideMenu().RemoveOwner(this);
    PopupManager::OnCloseComplete().RemoveOwner(this);
}

void UISpecialOffers::OnBannerShown() {
    const float more = Marvolt::UI::LayoutSignals::High() ? 4.0f : 3.0f;
    // Both lengths grow by the same amount, so their difference stays 14: 36 and 50 become 39 and
    // 53, or 40 and 54 on a high screen.
    _scrollContentLengthWithSpecialOffer += more;
    _scrollContentLengthWithoutSpecialOffer += more;
    // The banner counts once; a second event would otherwise add its height again.
    Marvolt::UI::LayoutSignals::BannerShown().RemoveOwner(this);
    SetLength(SpecialOfferShowed() ? _scrollContentLengthWithSpecialOffer
                                   : _scrollContentLengthWithoutSpecialOffer);
}

void UISpecialOffers::OnSabreAspectRatio() {
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    _scrollContentLengthWithSpecialOffer = 44;
    _scrollContentLengthWithoutSpecialOffer = 30;
    SetLength(30);
}

void UISpecialOffers::SetLength(float length) {
    // Example with the default lengths: at 50 the extra is (50 - 36) × 4.8 / 14 = 4.8, one strip
    // height; at 36 it is 0 and the scroll has the store's own length. Halfway through a tween, at
    // 43, it is 2.4.
    _scrollContentLength = length;
    // The store keeps its own travel without an offer; an offer adds the strip's height.
    if (UI::UISideStore* store = Store(); store && store->Scroll)
        store->Scroll->length = UI::UISideStore::ScrollLength +
                                (length - _scrollContentLengthWithoutSpecialOffer) * TravelPerLength;
}

// Moves the length from its present value to the target, through a shared float that the tween's
// getter and setter both use. With placePlate set, the store's bottom plate is laid out once the
// final length is in place.
void UISpecialOffers::TweenLength(float to, bool placePlate) {
    // A newer tween of the length takes over from one still running.
    const int generation = ++lengthGeneration_;
    const float from = _scrollContentLength;
    engine::Ref<UISpecialOffers> self(this);
    auto value = std::make_shared<float>(from);
    engine::Tweens::ToFloat([value] { return *value; },
                            [self, value, generation](float length) {
                                *value = length;
                                // An overtaken tween still runs to its end, but its generation no
                                // longer matches, so it changes neither the length nor the plate.
                                // Without this, a hide begun during a show would have two tweens
                                // writing the length in turn.
                                if (self && self->lengthGeneration_ == generation)
                                    self->SetLength(length);
                            },
                            to, AnimationDuration)
        .OnComplete([self, to, placePlate, generation] {
            if (!self || self->lengthGeneration_ != generation)
                return;
            self->SetLength(to);
            if (UI::UISideStore* store = self->Store(); store && placePlate)
                store->InitBottomPlate();
        });
}

void UISpecialOffers::OnDelayTimerComplete(const std::shared_ptr<SpecialOffer>& offer) {
    // Without a view nothing is changed: the function leaves before touching the store's layout or
    // the current view.
    SpecialOfferView* view = SpecialOfferViews::ViewFor(offer);
    if (!view) {
        engine::Log::Warning("Special offer view component not found for " +
                             (offer ? offer->Description() : std::string("no offer")));
        return;
    }
    // Must come before the first time update below, since OnDurationTimerTick does nothing while
    // no view is set.
    _specialOfferView = view;
    view->SetOffer(offer);
    if (engine::GameObject* countdown = view->DurationTimer())
        countdown->SetActive(true);
    // The time left at once, not only from the next tick on.
    OnDurationTimerTick(static_cast<float>(SpecialOffers::Offers().DurationSecondsLeft()));
    engine::Transform* holder = _specialOffersParent.get();
    engine::Transform* t = view->transform();
    // The view keeps no world placement from its former parent; its local position and scale are
    // reset so that it follows the holder exactly.
    t->SetParent(holder, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    view->gameObject()->SetActive(true);
    if (holder && !holder->gameObject()->activeSelf())
        holder->gameObject()->SetActive(true);
    // The holder is put at its start before anything moves, so the newly activated view does not
    // appear at the place where an earlier run left it.
    if (holder)
        holder->SetLocalPosition(specialOfferStartPosition);
    engine::Ref<UISpecialOffers> self(this);
    // The content first moves down for 0.5 s, and its completion starts the view's slide of
    // another 0.5 s, so the room is free before the view enters. The scroll length grows alongside
    // the first move.
    if (engine::Transform* content = _nonSpecialOfferContent.get())
        engine::Tweens::LocalMove(content, nonSpecialOfferContentWithSpecialOfferPosition, AnimationDuration)
            .OnComplete([self] {
                if (self)
                    self->OnShowComplete();
            });
    else
        OnShowComplete();
    TweenLength(_scrollContentLengthWithSpecialOffer, true);
}

void UISpecialOffers::OnShowComplete() {
    // The offer may have been hidden while the content was moving; then there is nothing to slide
    // in.
    if (!_specialOfferView)
        return;
    if (UI::UISideStore* store = Store()) {
        engine::Ref<UI::UISideStore> shop(store);
        // The handler holds a checked reference to the store instead of a plain pointer, as the
        // view comes from a pool and its event may be raised after the store is gone.
        _specialOfferView->NotEnoughCrystals.Add(
            [shop](int missing) {
                if (shop)
                    shop->ScrollToCrystals(missing);
            },
            this);
    }
    if (engine::Transform* holder = _specialOffersParent.get()) {
        holder->SetLocalPosition(specialOfferStartPosition);
        engine::Tweens::LocalMove(holder, specialOfferEndPosition, AnimationDuration);
    }
}

void UISpecialOffers::OnDurationTimerTick(float seconds) {
    if (_specialOfferView)
        _specialOfferView->SetTimeLeft(Marvolt::FloatExtension::ToTimeFormat(seconds));
}

void UISpecialOffers::OnDelayTimerTick(float seconds) {
    // The countdown to the next offer is written only with cheats enabled; otherwise the label
    // keeps its text.
    if (Marvolt::RemoteData::cheatsEnabled.value())
        if (Marvolt::Text* label = _delayTimerText.get())
            label->SetTextValue(Marvolt::FloatExtension::ToTimeFormat(seconds));
}

void UISpecialOffers::OnDurationTimerComplete() {
    // A tween without a target, so that the wait runs on while the store is closed.
    engine::Ref<UISpecialOffers> self(this);
    // The delay is 0 until ShowSpecialOffer has run, and 1 from then on.
    engine::Tweens::DelayedCall(_delayBeforeOfferHide, [self] {
        if (self)
            self->SlideOut();
    });
}

void UISpecialOffers::SlideOut() {
    // The view is checked after the wait, so a second completion that arrives once the offer is
    // hidden does nothing.
    if (!_specialOfferView)
        return;
    engine::Transform* holder = _specialOffersParent.get();
    // With no holder there is no slide to wait for, so the clean-up runs directly.
    if (!holder) {
        OnHideComplete();
        return;
    }
    engine::Ref<UISpecialOffers> self(this);
    engine::Tweens::LocalMove(holder, specialOfferStartPosition, AnimationDuration).OnComplete([self] {
        if (!self)
            return;
        // The view goes back to the pool before the holder is switched off, and the store closes
        // the gap only now that the strip has left the screen.
        self->OnHideComplete();
        if (engine::Transform* h = self->_specialOffersParent.get(); h && h->gameObject()->activeSelf())
            h->gameObject()->SetActive(false);
    });
}

void UISpecialOffers::OnHideComplete() {
    if (SpecialOfferView* view = _specialOfferView) {
        // Removed before the view is released: a pooled view shown again would otherwise carry the
        // handler twice and scroll the store twice.
        view->NotEnoughCrystals.RemoveOwner(this);
        SpecialOfferViews::Release(view);
    }
    _specialOfferView = nullptr;
    if (engine::Transform* content = _nonSpecialOfferContent.get())
        engine::Tweens::LocalMove(content, nonSpecialOfferContentWithoutSpecialOfferPosition,
                                  AnimationDuration);
    TweenLength(_scrollContentLengthWithoutSpecialOffer, true);
}

void UISpecialOffers::ShowSpecialOfferWindow() {
    Board* board = Board::Instance();
    // While any of these conditions blocks the window, the GameStart subscription stays, so the
    // next start of play tries again. The null test on the board stands before CheckGameOver,
    // which needs a board.
    if (!Tutorial::IsMovieTutorialCompleted() || StatisticsController::Instance().NeedGivePushReward ||
        !SpecialOfferShowed() || Tutorial::IsFirstStartGameBeforeTutorials() || !board ||
        board->CheckGameOver() || TournamentAnswers::Current().SecondsLeft() < 0 ||
        !Tutorial::IsEasyMissionCompleted() || !Marvolt::RemoteData::ShowSpecialOffersPopup.value())
        return;
    // From here the attempt counts as used, even if the window has to wait for a menu or popup to
    // close.
    StatisticsController::GameStart().RemoveOwner(this);
    engine::Ref<UISpecialOffers> self(this);
    if (SideMenuManager::IsStackEmpty()) {
        if (PopupManager::IsQueueEmpty()) {
            ShowSpecialOffer();
            return;
        }
        PopupManager::OnCloseComplete().Add(
            [self](PopupID) {
                if (!self)
                    return;
                // Unsubscribed at the first close, so later popups do not open the offer window
                // again.
                PopupManager::OnCloseComplete().RemoveOwner(self.get());
                self->ShowSpecialOffer();
            },
            this);
        return;
    }
    // An open side menu is waited for first; once it closes, the window opens without a look at
    // the popup queue.
    SideMenuManager::OnCloseSideMenu().Add(
        [self](SideMenuID) {
            if (!self)
                return;
            SideMenuManager::OnCloseSideMenu().RemoveOwner(self.get());
            self->ShowSpecialOffer();
        },
        this);
}

void UISpecialOffers::ShowSpecialOffer() {
    _delayBeforeOfferHide = 1;
    // Checked again because the offer may have ended while a menu or popup was closing.
    if (SpecialOfferShowed())
        WindowManager::Open(WindowID::SpecialOfferWindow, nullptr);
}

} // namespace Marvolt::Brickmoor::StoreSystem
