/*
 * Drives the schedule as a loop of two timers that start one another: the run's timer ends in
 * DurationComplete, which leads to the pause, and the pause's timer ends in DelayComplete, which
 * picks the next offer and starts a run again. Run enters the loop at the point that the pack's
 * start time and the clock give, and OnClaimed jumps from the run to the pause. The timers, events
 * and pack live in one process-wide State. Both timers take their length from the pack, so the
 * pack has to be changed before a timer is started.
 */
#include "store/SpecialOffers.h"

#include "foundation/RemoteData.h"
#include "foundation/Storage.h"
#include "foundation/TickTimer.h"
#include "ui/WindowID.h"
#include "ui/WindowManager.h"

#include "engine/Log.h"
#include "engine/Resettable.h"

#include <algorithm>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

namespace {

struct State {
    std::shared_ptr<SpecialOffersPack> pack;
    // Two separate timers, because the end of one creates the other: a completion callback then
    // replaces the other timer and not the one it is running in.
    std::unique_ptr<Marvolt::TickTimer> duration;
    std::unique_ptr<Marvolt::TickTimer> delay;
    // The pause waiting for the offer window to close, as a handler of its close.
    Marvolt::HandlerId completeAfterClose = 0;
    bool running = false;
    Marvolt::Event<const std::shared_ptr<SpecialOffer>&> delayTimerComplete;
    Marvolt::Event<float> durationTimerTick;
    Marvolt::Event<> durationTimerComplete;
    Marvolt::Event<float> delayTimerTick;
    Marvolt::Event<SpecialOffer&> claimed;
    Marvolt::Event<SpecialOffer&> offerBought;
    Marvolt::Event<int, int, SpecialOfferPriceType, float> claimedAnalytics;

    ~State() {
        if (completeAfterClose)
            WindowManager::OnClose().Remove(completeAfterClose);
    }
};

State& S() { return engine::ProcessWide<State>(); }

// Matches by address, so an equal offer in another object does not count as held.
bool Holds(const SpecialOffersPack::Offers& list, const SpecialOffer& offer) {
    return std::any_of(list.begin(), list.end(), [&](const auto& o) { return o.get() == &offer; });
}

} // namespace

SpecialOffersPack& SpecialOffers::Offers() {
    State& s = S();
    if (!s.pack) {
        const std::string& path = SpecialOffersPack::FilePath();
        s.pack = Marvolt::Storage::Load<SpecialOffersPack>(path, nullptr);
        if (!s.pack) {
            if (Marvolt::Storage::CouldNotRead(path))
                engine::Log::Warning("The special offers could not be read; they start afresh");
            s.pack = std::make_shared<SpecialOffersPack>();
        } else {
            // For a loaded pack only; the constructor has just filled a fresh one with its offers
            // and pools.
            s.pack->Repair();
        }
    }
    return *s.pack;
}

Marvolt::Event<const std::shared_ptr<SpecialOffer>&>& SpecialOffers::DelayTimerComplete() {
    return S().delayTimerComplete;
}
Marvolt::Event<float>& SpecialOffers::DurationTimerTick() { return S().durationTimerTick; }
Marvolt::Event<>& SpecialOffers::DurationTimerComplete() { return S().durationTimerComplete; }
Marvolt::Event<float>& SpecialOffers::DelayTimerTick() { return S().delayTimerTick; }
Marvolt::Event<SpecialOffer&>& SpecialOffers::Claimed() { return S().claimed; }
Marvolt::Event<SpecialOffer&>& SpecialOffers::OfferBought() { return S().offerBought; }
Marvolt::Event<int, int, SpecialOfferPriceType, float>& SpecialOffers::ClaimedAnalytics() {
    return S().claimedAnalytics;
}

bool SpecialOffers::IsRunning() { return S().running; }

bool SpecialOffers::IsOfferWindowOpen() { return WindowManager::Opened() == WindowID::SpecialOfferWindow; }

void SpecialOffers::AfterOfferWindowCloses(std::function<void()> then) {
    if (!then)
        return;
    if (!IsOfferWindowOpen()) {
        then();
        return;
    }
    // The id is known only once Add has returned, so the handler reaches it through a shared
    // pointer to remove itself. Left in place, it would run then again at each later close of the
    // offer window.
    auto handler = std::make_shared<Marvolt::HandlerId>(0);
    *handler = WindowManager::OnClose().Add([handler, then = std::move(then)](WindowID id) {
        if (id != WindowID::SpecialOfferWindow)
            return;
        WindowManager::OnClose().Remove(*handler);
        then();
    });
}

// The same offer can be followed again when it comes round in a later cycle. Dropping the State's
// own handler first keeps it at one; with two, a single claim would run OnClaimed twice.
void SpecialOffers::Follow(SpecialOffer& offer) {
    offer.Claimed.RemoveOwner(&S());
    offer.Claimed.Add([](SpecialOffer& claimed) { OnClaimed(claimed); }, &S());
}

void SpecialOffers::Run() {
    State& s = S();
    if (s.running)
        return;
    // Set before the check for an offer, so IsRunning is true even when there is none to run.
    s.running = true;
    SpecialOffersPack& pack = Offers();
    std::shared_ptr<SpecialOffer> current = pack.Current();
    if (!current) {
        engine::Log::Info("No special offer is left to run");
        return;
    }
    Follow(*current);
    // A bought offer never runs again: with the clock set back into its old run it goes
    // straight to its pause.
    if (pack.IsCurrentEnabled() && Holds(pack.BoughtSpecialOffers(), *current))
        pack.Claimed();
    // Asked anew, since Claimed may just have moved the end of the run to now. With a 24 h run and
    // a delay of 3600 s, a launch 24.5 h after the start goes to DurationComplete, and one after
    // 26 h to DelayComplete.
    if (!pack.IsCurrentEnabled()) {
        if (pack.IsCurrentDisabled())
            DurationComplete();
        else
            DelayComplete();
        return;
    }
    s.delayTimerComplete.SafeInvoke(current);
    StartDurationTimer();
}

void SpecialOffers::StartDurationTimer() {
    State& s = S();
    if (s.duration)
        s.duration->Stop();
    s.duration = std::make_unique<Marvolt::TickTimer>(
        static_cast<float>(Offers().DurationSecondsLeft()), [] { DurationComplete(); },
        [](float seconds) { S().durationTimerTick.SafeInvoke(seconds); });
    s.duration->Start();
}

void SpecialOffers::DurationComplete() {
    State& s = S();
    if (IsOfferWindowOpen()) {
        // The pause is already waiting for the close; a second handler would start it twice.
        if (s.completeAfterClose)
            return;
        s.completeAfterClose = WindowManager::OnClose().Add([](WindowID id) {
            if (id != WindowID::SpecialOfferWindow)
                return;
            // The id goes back to 0 together with the handler, so neither OnClaimed nor the
            // destructor removes it again.
            WindowManager::OnClose().Remove(std::exchange(S().completeAfterClose, 0));
            StartDelayTimer();
        });
        return;
    }
    StartDelayTimer();
}

void SpecialOffers::StartDelayTimer() {
    State& s = S();
    SpecialOffersPack& pack = Offers();
    if (std::shared_ptr<SpecialOffer> current = pack.Current())
        current->Complete();
    s.durationTimerComplete.SafeInvoke();
    if (s.delay)
        s.delay->Stop();
    // The pause counts from the end of the run, not from this call: with a delay of 3600 s and a
    // window closed 600 s after that end, 3000 s are left.
    s.delay = std::make_unique<Marvolt::TickTimer>(
        static_cast<float>(pack.DelaySecondsLeft()), [] { DelayComplete(); },
        [](float seconds) { S().delayTimerTick.SafeInvoke(seconds); });
    s.delay->Start();
}

void SpecialOffers::DelayComplete() {
    State& s = S();
    SpecialOffersPack& pack = Offers();
    if (std::shared_ptr<SpecialOffer> current = pack.Current()) {
        // Run can come straight here without passing StartDelayTimer, and on that path this is the
        // call that completes the offer.
        current->Complete();
        const float bigDelay = Marvolt::RemoteData::specialOffersBigDelay.value();
        // Delay hands back this same remote value when no offer of another bundle is left, so the
        // exact comparison of floats holds. Emptying the completed list lets the offers not yet
        // bought run again.
        if (pack.Delay(*current) == bigDelay) {
            engine::Log::Info("Special offers' cycle is over after " + std::to_string(bigDelay) + " s");
            pack.SetCompletedOffers({});
        }
    }
    // With no offer left the schedule stops here. Calling Next would replace the current offer
    // with null and reset its start time.
    if (pack.CurrentOffers().empty())
        return;
    std::shared_ptr<SpecialOffer> next = pack.Next();
    if (!next)
        return;
    Follow(*next);
    s.delayTimerComplete.SafeInvoke(next);
    StartDurationTimer();
}

void SpecialOffers::OnClaimed(SpecialOffer& offer) {
    State& s = S();
    SpecialOffersPack& pack = Offers();
    // Sent first because the seconds left depend on the start time, which Claimed moves: a claim
    // 20 h into a 24 h run reports 14400, but after the move it would report about 0.
    s.claimedAnalytics.SafeInvoke(pack.GetOfferIndex(offer), offer.Price(), offer.PriceType(),
                                  static_cast<float>(pack.DurationSecondsLeft()));
    // When the time ran out with the window open, the pause is waiting for the close. The claim
    // starts the pause itself, so the waiting handler has to go or it would start it once more.
    if (s.completeAfterClose)
        WindowManager::OnClose().Remove(std::exchange(s.completeAfterClose, 0));
    pack.Claimed();
    if (s.duration)
        s.duration->Stop();
    StartDelayTimer();
    // Comes last, so listeners find the run ended and the pause already set up.
    s.claimed.SafeInvoke(offer);
}

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
