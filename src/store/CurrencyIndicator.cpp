/*
 * Slides the currency panel in and out with the screens that need it and animates the store's coin
 * and crystal changes. A change is queued, waits for the panel to open, then either flies pieces
 * to the counter or goes straight to the count; the peak of the counter's swell calls for the next
 * one. The last entry of the queue is a check that may close the panel again. OpenComplete and
 * FlightAnimationComplete carry control from one tween to the next, and the two progress flags
 * hold off a close meanwhile.
 */
#include "store/CurrencyIndicator.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/Loading.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "store/CoinFX.h"
#include "store/CrystalFX.h"
#include "store/Store.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewItem.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;
namespace Loading = Marvolt::Brickmoor::Loading;

// A function-local static is built at first use, so the slot is ready whatever the order of static
// initialisation.
engine::Ref<CurrencyIndicator>& InstanceSlot() {
    static engine::Ref<CurrencyIndicator> instance;
    return instance;
}

template <class List, class Id> bool Contains(const List& list, Id id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A uniformly random point of the unit disc.
engine::Vector3 InsideUnitCircle() {
    constexpr float Pi = 3.14159265358979f;
    float angle = engine::Random::Range(0.0f, 2 * Pi);
    // The square root spreads the points evenly by area. A value of 0.25 gives radius 0.5, and the
    // disc within that radius is a quarter of the whole; without the root the points would crowd
    // at the centre.
    float radius = std::sqrt(engine::Random::Value());
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

} // namespace

CurrencyIndicator* CurrencyIndicator::Instance() { return InstanceSlot().get(); }

void CurrencyIndicator::Awake() {
    InstanceSlot() = this;
    // The resting scales are read before a swell can change them; each swell grows from and
    // returns to these values.
    if (auto* t = _coinCounterTransform.get())
        _coinCounterScale = t->localScale();
    if (auto* t = _crystalCounterTransform.get())
        _crystalCounterScale = t->localScale();
    // The labels must show the store's totals before changes arrive, because a gain or a loss is
    // told by comparing the label with the total.
    Refresh();
    Store::ChangeCoin().Add([this](const ConsumableChangeEventArgs& a) { QueueChange(Change::Coin, a); },
                            this);
    Store::ChangeCrystal().Add(
        [this](const ConsumableChangeEventArgs& a) { QueueChange(Change::Crystal, a); }, this);
    // This handler is added without an owner, so its token is kept to remove it by.
    sabre_ = Loading::Loading::SabreAspectRatio().Add([this] { OnSabreAspectRatio(); });
    // If the flag is already set, the layout is applied here without waiting for the event.
    if (Tutorial::Instance().IsSabre)
        OnSabreAspectRatio();
    FollowScreens();
    if (TouchItem* plus = _plusButton.get()) {
        plus->OnClick.Add([this] { PlusButtonClicked.SafeInvoke(); }, this);
        plus->OnDown.Add(
            [plus] {
                engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().click);
                Marvolt::UI::ViewItem::ClickEffect().SafeInvoke(plus->transform()->position());
            },
            this);
        // Hidden until ActivatePlusButton gives it something to do.
        plus->gameObject()->SetActive(false);
    } else {
        engine::Log::Warning("Currency plus button is missing");
    }
}

void CurrencyIndicator::OnDestroy() {
    // The handlers capture a bare this, so they have to go before the component does. Removing by
    // owner from the popup's close event also takes the chest wait, if one is pending.
    Store::ChangeCoin().RemoveOwner(this);
    Store::ChangeCrystal().RemoveOwner(this);
    Loading::Loading::SabreAspectRatio().Remove(sabre_);
    PopupManager::OnOpen().RemoveOwner(this);
    PopupManager::OnClose().RemoveOwner(this);
    WindowManager::OnOpenWindow().RemoveOwner(this);
    WindowManager::OnClose().RemoveOwner(this);
    SideMenuManager::OnOpenSideMenu().RemoveOwner(this);
    SideMenuManager::OnCloseSideMenu().RemoveOwner(this);
    // Another panel may have taken the slot since, and its entry must stay.
    if (InstanceSlot().get() == this)
        InstanceSlot() = nullptr;
}

void CurrencyIndicator::Refresh() {
    if (auto* text = _coinCountText.get())
        text->SetTextValue(std::to_string(Store::Instance().AllCoin()));
    if (auto* text = _crystalCountText.get())
        text->SetTextValue(std::to_string(Store::Instance().AllCrystal()));
}

// Runs once, dropping its own subscription first, whether the event or Awake called it. A slide
// already under way keeps its old destination; the new height counts from the next Open.
void CurrencyIndicator::OnSabreAspectRatio() {
    Loading::Loading::SabreAspectRatio().Remove(sabre_);
    sabre_ = 0;
    transform()->SetLocalScale({0.8f, 0.8f, 1});
    _shownDestination = TallShownY;
}

// ---- the panel's slides --------------------------------------------------------------------

void CurrencyIndicator::Open() {
    // A new wish to open cancels a close that was put off during the first slide.
    closeAfterSlide_ = false;
    if (_isOpened)
        return;
    // A zero vector stands for a target not recorded yet; both icons must be known.
    bool targetsKnown = _coinsPosition != engine::Vector3{} && _crystalsPosition != engine::Vector3{};
    // With known targets the panel counts as open from the start of the slide. On the first slide
    // it counts as open only once the slide has ended and the icons' resting positions are read.
    // The token keeps a second Open during that slide from adding a second recorder.
    if (targetsKnown) {
        _isOpened = true;
    } else if (!recordTargets_) {
        recordTargets_ = OpenComplete.Add([this] {
            if (auto* icon = _coinSprite.get())
                _coinsPosition = icon->transform()->position();
            if (auto* icon = _crystalSprite.get())
                _crystalsPosition = icon->transform()->position();
            OpenComplete.Remove(recordTargets_);
            recordTargets_ = 0;
            _isOpened = true;
            // Carries out a close asked for during the slide, unless changes are queued: their
            // queue ends in a closing check of its own.
            if (std::exchange(closeAfterSlide_, false) && ActionStack.empty())
                Close();
        });
    }
    // Stops a slide still running, so that two moves do not pull the panel in opposite directions.
    engine::Tweens::Kill(transform());
    engine::Ref<CurrencyIndicator> self(this);
    engine::Tweens::LocalMoveY(transform(), _shownDestination, SlideSeconds).OnComplete([self] {
        if (CurrencyIndicator* i = self.get())
            i->OpenComplete.SafeInvoke();
    });
}

void CurrencyIndicator::Close() {
    // Closing during the first slide would lose the icon positions, so the wish is only
    // remembered.
    if (!_isOpened && recordTargets_) {
        closeAfterSlide_ = true;
        return;
    }
    // While a count or a flight runs the request is dropped. The closing check at the bottom of
    // the queue decides again once the changes have played.
    if (!_isOpened || _changeAnimationInProgress || _flightAnimationInProgress)
        return;
    _isOpened = false;
    engine::Tweens::Kill(transform());
    engine::Tweens::LocalMoveY(transform(), HiddenY, SlideSeconds);
    // Clear drops every listener, so both tokens must go back to 0. A stale token would make the
    // next Open or ShowQueued believe its handler is still there and add none.
    OpenComplete.Clear();
    recordTargets_ = 0;
    afterSlide_ = 0;
    _valueChanged = nullptr;
}

// ---- following the screens -----------------------------------------------------------------

void CurrencyIndicator::FollowScreens() {
    PopupManager::OnOpen().Add([this](PopupID id) { OnPopupOpen(id); }, this);
    PopupManager::OnClose().Add([this](PopupID id) { OnPopupClose(id); }, this);
    WindowManager::OnOpenWindow().Add([this](WindowID id) { OnWindowOpen(id); }, this);
    WindowManager::OnClose().Add([this](WindowID id) { OnWindowClose(id); }, this);
    SideMenuManager::OnOpenSideMenu().Add([this](SideMenuID id) { OnSideMenuOpen(id); }, this);
    SideMenuManager::OnCloseSideMenu().Add([this](SideMenuID id) { OnSideMenuClose(id); }, this);
}

void CurrencyIndicator::OnPopupOpen(PopupID id) {
    if (Contains(SuitablePopups, id))
        Open();
}

void CurrencyIndicator::OnPopupClose(PopupID id) {
    if (!Contains(SuitablePopups, id))
        return;
    // The popup may have stood over a window or side menu that needs the panel too, so the panel
    // stays for it.
    if (Contains(SuitableWindows, WindowManager::Opened()) ||
        Contains(SuitableSideMenus, SideMenuManager::Opened()))
        return;
    Close();
}

void CurrencyIndicator::OnWindowOpen(WindowID id) {
    if (Contains(SuitableWindows, id))
        Open();
}

void CurrencyIndicator::OnWindowClose(WindowID id) {
    // A side menu that needs the panel keeps it open after the window has gone.
    if (!Contains(SuitableWindows, id) || Contains(SuitableSideMenus, SideMenuManager::Opened()))
        return;
    Close();
}

void CurrencyIndicator::OnSideMenuOpen(SideMenuID id) {
    if (Contains(SuitableSideMenus, id))
        Open();
}

void CurrencyIndicator::OnSideMenuClose(SideMenuID id) {
    if (Contains(SuitableSideMenus, id))
        Close();
}

bool CurrencyIndicator::IsMoneyScreenShown() {
    return Contains(SuitableWindows, WindowManager::Opened()) ||
           Contains(SuitableSideMenus, SideMenuManager::Opened()) ||
           Contains(SuitablePopups, PopupManager::Opened());
}

// ---- the queue of changes ------------------------------------------------------------------

int CurrencyIndicator::PendingChanges() const {
    // The closing check is no change, so it is left out: a stack of the check, a coin change and a
    // crystal change gives 2.
    return static_cast<int>(std::count_if(ActionStack.begin(), ActionStack.end(),
                                          [](const Pending& p) { return p.change != Change::ClosingCheck; }));
}

void CurrencyIndicator::QueueChange(Change change, const ConsumableChangeEventArgs& args) {
    // Entries are taken from the back, so the check pushed first is played last. This keeps the
    // rule that a stack with anything in it has a closing check at the bottom.
    if (ActionStack.empty())
        ActionStack.push_back({Change::ClosingCheck, std::nullopt});
    // A change of the same counter already waiting reads the store's latest total when it
    // plays, so this one adds nothing.
    bool waiting = std::any_of(ActionStack.begin(), ActionStack.end(),
                               [change](const Pending& p) { return p.change == change; });
    if (!waiting)
        ActionStack.push_back({change, args});
    if (PopupManager::IsChest()) {
        // Nothing is shown while a chest is being opened: the changes play once it starts
        // closing.
        if (!afterChest_)
            afterChest_ = PopupManager::OnClose().Add(
                [this](PopupID id) {
                    // Other popups may close meanwhile; only the chest's own close ends the wait.
                    // One handler serves all the changes queued until then.
                    if (id == PopupID::ChestPopup)
                        AfterChest();
                },
                this);
        return;
    }
    ShowQueued();
}

void CurrencyIndicator::ShowQueued() {
    // A closed panel must slide in first, and AfterSlide then starts the queue; the token allows
    // one such wait at a time. With the panel open and a count running nothing is done here, since
    // that count calls the next change at its peak.
    if (!_isOpened) {
        if (!afterSlide_)
            afterSlide_ = OpenComplete.Add([this] { AfterSlide(); });
        Open();
    } else if (!_changeAnimationInProgress) {
        PlayNextChange();
    }
}

void CurrencyIndicator::AfterSlide() {
    OpenComplete.Remove(afterSlide_);
    afterSlide_ = 0;
    // A count already running will call the next change itself.
    if (!_changeAnimationInProgress)
        PlayNextChange();
}

void CurrencyIndicator::AfterChest() {
    PopupManager::OnClose().Remove(afterChest_);
    afterChest_ = 0;
    ShowQueued();
}

void CurrencyIndicator::PlayNextChange() {
    // Cleared first, so that an empty stack leaves no continuation behind for a later peak to run.
    _valueChanged = nullptr;
    if (ActionStack.empty())
        return;
    engine::Ref<CurrencyIndicator> self(this);
    _valueChanged = [self] {
        if (CurrencyIndicator* i = self.get())
            i->PlayNextChange();
    };
    // The newest entry plays first. Coins and then crystals won from one chest lie as check, coin,
    // crystal, so the crystals play, then the coins, then the check.
    Pending next = ActionStack.back();
    // The entry leaves the stack before it plays, so a change of the same counter that arrives
    // during its animation is queued anew and not merged into it.
    ActionStack.pop_back();
    if (next.change == Change::ClosingCheck)
        StartClosingCheck(ClosingDelay);
    else
        PlayChange(next.change);
}

// Reads the total from the store at the time of the call, so an animation ends on the latest
// amount even when its change has waited. The target stays a zero vector until the first slide has
// recorded the icons.
CurrencyIndicator::Counter CurrencyIndicator::CounterOf(Change change) const {
    Counter c;
    if (change == Change::Coin) {
        c = {_coinCountText.get(), _coinCounterTransform.get(), _coinCounterScale, _coinsPosition,
             Store::Instance().AllCoin()};
    } else {
        c = {_crystalCountText.get(), _crystalCounterTransform.get(), _crystalCounterScale, _crystalsPosition,
             Store::Instance().AllCrystal()};
    }
    return c;
}

int CurrencyIndicator::ShownNumber(const Marvolt::Text* text) {
    if (!text)
        return 0;
    const std::string& shown = text->TextValue();
    // Only plain digits are read; an empty label, a sign or a separator gives 0.
    if (shown.empty() ||
        !std::all_of(shown.begin(), shown.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return 0;
    // Nine digits are at most 999999999, which fits an int, so stoi cannot go out of range.
    return std::stoi(shown.substr(0, 9));
}

void CurrencyIndicator::PlayChange(Change change) {
    Counter counter = CounterOf(change);
    // With 120 shown and 150 in the store the pieces fly; with 150 shown and 120 in the store the
    // label counts down at once.
    if (ShownNumber(counter.text) >= counter.total) {
        StartCountAnimation(change); // a loss or no change: no flight
        return;
    }
    Fly(change);
}

// ---- flights -------------------------------------------------------------------------------

CurrencyFX* CurrencyIndicator::TakePiece(Change change, engine::Transform* start) {
    if (change == Change::Coin)
        return Marvolt::PoolObjects::Get<CoinFX>(start, engine::Vector3{0, 0, 0});
    return Marvolt::PoolObjects::Get<CrystalFX>(start, engine::Vector3{0, 0, 0});
}

void CurrencyIndicator::Fly(Change change) {
    const int pieces = change == Change::Coin ? CoinsPerFlight : CrystalsPerFlight;
    engine::Ref<CurrencyIndicator> self(this);
    // Registered before any piece is launched, because with nothing to launch Land runs at the end
    // of this very call and needs the action in the list.
    FlightAnimationComplete.push_back([self, change] {
        if (CurrencyIndicator* i = self.get())
            i->StartCountAnimation(change);
    });
    // Keeps Close from hiding the panel until Land clears it.
    _flightAnimationInProgress = true;
    Marvolt::Brickmoor::GameSoundManager& sounds = Marvolt::Brickmoor::GameSoundManager::Instance();
    if (change == Change::Coin)
        engine::Audio::PlaySound(sounds.coinFlightSound, {.delay = CoinSoundDelay});
    else
        engine::Audio::PlaySound(sounds.CrystalFly);

    engine::Transform* start = _coinFxParent.get();
    int launched = 0;
    for (int i = 0; start && i < pieces; ++i) {
        // The delay is used on the second leg only: the pieces burst out together and then set off
        // for the counter at different moments.
        float delay = engine::Random::Range(MinDelay, MaxDelay);
        CurrencyFX* piece = TakePiece(change, start);
        // When the pool gives no more, the flight goes on with the pieces it has; one landing is
        // enough to start the count.
        if (!piece)
            break;
        ++launched;
        engine::Transform* t = piece->transform();
        t->SetLocalPosition(t->localPosition() + engine::Vector3{0, 0, -2});
        engine::Vector3 burst = t->position() + InsideUnitCircle() * BurstRadius;
        engine::Ref<CurrencyFX> flying(piece);
        // The target is read when the last leg starts: the first flight may set out before
        // the panel has ended its first slide and its icons are known.
        engine::Tweens::Move(t, burst, BurstSeconds).OnComplete([self, flying, change, delay] {
            // The piece or the panel may have gone during the burst.
            CurrencyFX* p = flying.get();
            CurrencyIndicator* i = self.get();
            if (!p || !i)
                return;
            engine::Vector3 target = i->CounterOf(change).target;
            // The piece keeps its own z and moves to the icon in x and y alone.
            target.z = p->transform()->position().z;
            engine::Tweens::Move(p->transform(), target, FlySeconds)
                .SetDelay(delay)
                .OnComplete([self, flying, change] {
                    // The piece is returned without regard to the panel, which may have been
                    // destroyed during the flight.
                    if (CurrencyFX* landed = flying.get())
                        Marvolt::PoolObjects::Release(landed);
                    if (CurrencyIndicator* i = self.get())
                        i->Land(change);
                });
        });
    }
    if (start)
        Marvolt::LayerHelper::SetLayerRecursively(start->gameObject(), Marvolt::LayerHelper::Mentor());
    else
        engine::Log::Warning("Currency flight start is missing");
    if (launched == 0)
        Land(change); // nothing to fly: the count goes on at once
}

void CurrencyIndicator::Land(Change change) {
    if (FlightAnimationComplete.empty())
        return; // a later piece of the flight: the first one has done the work
    if (change == Change::Crystal)
        engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().crystal_buy);
    // The list is emptied and the flag cleared before the actions run, so an action that registers
    // a new one adds it to a fresh list and does not disturb this loop, and none of them finds the
    // finished flight still marked as running.
    std::vector<Action> complete;
    complete.swap(FlightAnimationComplete);
    _flightAnimationInProgress = false;
    for (const Action& action : complete)
        action();
}

// ---- counting ------------------------------------------------------------------------------

void CurrencyIndicator::StartCountAnimation(Change change) {
    // Set until the swell's peak, not until the label has finished counting.
    _changeAnimationInProgress = true;
    Counter counter = CounterOf(change);
    if (Marvolt::Text* text = counter.text) {
        // The count tween has the label as its target, which is how Kill finds it. The new count
        // starts from the number on show: stopped at 130 on the way to 150, with the total now
        // 180, it runs from 130 to 180 without a jump.
        engine::Tweens::Kill(text);
        int from = ShownNumber(text);
        engine::Ref<Marvolt::Text> label(text);
        engine::Tweens::ToInt([from] { return from; },
                              [label](int value) {
                                  if (Marvolt::Text* t = label.get())
                                      t->SetTextValue(std::to_string(value));
                              },
                              counter.total, CounterAnimationDuration)
            .SetTarget(text);
    } else {
        engine::Log::Warning("Text is missing");
    }
    engine::Ref<CurrencyIndicator> self(this);
    engine::Ref<engine::Transform> swelling(counter.transform);
    engine::Vector3 scale = counter.scale;
    // The peak moves the queue on, so it has to come even when the label or the counter is
    // missing.
    auto peak = [self, swelling, scale] {
        if (CurrencyIndicator* i = self.get())
            i->OnSwellPeak(swelling.get(), scale);
    };
    if (engine::Transform* t = counter.transform) {
        // The swell is worked out from the remembered resting scale and not from the current one,
        // so a swell cut short does not add to the next.
        engine::Tweens::Kill(t);
        engine::Tweens::Scale(t, scale * SwellScale, CounterAnimationDuration / 2).OnComplete(peak);
    } else {
        // Without a counter to scale, a plain delay of the same length keeps the queue's pace.
        engine::Tweens::DelayedCall(CounterAnimationDuration / 2, peak);
    }
}

void CurrencyIndicator::OnSwellPeak(engine::Transform* counter, engine::Vector3 scale) {
    // Cleared before the next change starts, because that change may set it again; clearing it
    // afterwards would wipe out the new mark.
    _changeAnimationInProgress = false;
    // A copy is called, because PlayNextChange resets and replaces _valueChanged while it runs and
    // would otherwise destroy the function being executed.
    if (Action next = _valueChanged)
        next();
    if (counter)
        engine::Tweens::Scale(counter, scale, CounterAnimationDuration / 2);
}

// ---- closing -------------------------------------------------------------------------------

engine::Routine CurrencyIndicator::ClosingCheckAfter(engine::Ref<CurrencyIndicator> indicator,
                                                     float seconds) {
    // The panel comes in as a Ref kept by the routine, so one destroyed during the wait is noticed
    // afterwards and the check is skipped.
    co_await engine::WaitForSeconds(seconds);
    if (CurrencyIndicator* i = indicator.get())
        i->RunClosingCheck();
}

void CurrencyIndicator::StartClosingCheck(float wait) {
    Marvolt::MainThreadHelper::StartRoutineFromMainThread(
        ClosingCheckAfter(engine::Ref<CurrencyIndicator>(this), wait));
}

void CurrencyIndicator::RunClosingCheck() {
    // A screen that needs the panel keeps it open; that screen's own close will ask again.
    if (!IsMoneyScreenShown()) {
        if (_flightAnimationInProgress) {
            engine::Ref<CurrencyIndicator> self(this);
            // Close would refuse during a flight, so the check is put among the flight's
            // completions and runs again a short delay after the landing.
            FlightAnimationComplete.push_back([self] {
                if (CurrencyIndicator* i = self.get())
                    i->StartClosingCheck(ClosingRecheckDelay);
            });
        } else {
            Close();
        }
    }
    // Fires on every pass, also when the panel stays open or the check has been put off.
    AnimationComplete.SafeInvoke();
}

// ---- the plus button -----------------------------------------------------------------------

void CurrencyIndicator::ActivatePlusButton(Action action) {
    if (TouchItem* plus = _plusButton.get())
        plus->gameObject()->SetActive(true);
    // Actions add up: each one added since the last DeActivatePlusButton runs on a tap.
    PlusButtonClicked.Add(std::move(action));
}

void CurrencyIndicator::DeActivatePlusButton(Action) {
    if (TouchItem* plus = _plusButton.get())
        plus->gameObject()->SetActive(false);
    // Drops all the actions at once, so the next activation starts with an empty list.
    PlusButtonClicked.Clear();
}
