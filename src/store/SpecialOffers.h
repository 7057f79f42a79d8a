#pragma once
// The schedule of the special offers: the current offer runs for its hours, a pause follows
// (its delay), then the next offer runs; a claim ends the run at once. It starts once per
// launch, when loading completes with the first run over, from the saved pack and the clock:
// a run still within its hours resumes with the time left, a run in its pause resumes the
// pause, and when the pause is over too the next offer starts at once. A bought offer never
// runs again, even when the clock was set back into its old run. Both countdowns follow the
// global tick. Everything the schedule changes is saved in the pack's one file. The strip in
// the store, the offer window, analytics and the tournament follow its events. Main thread
// only.

#include "store/SpecialOffer.h"
#include "store/SpecialOffersPack.h"

#include "foundation/Event.h"

#include <functional>
#include <memory>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class SpecialOffers {
public:
    // The saved pack, loaded on first use (a fresh pack when there is no file or it cannot be
    // read) and repaired.
    static SpecialOffersPack& Offers();

    // Starts the schedule; once per launch (a second call does nothing).
    static void Run();
    static bool IsRunning();

    // An offer starts running (also when a run is resumed at launch).
    static Marvolt::Event<const std::shared_ptr<SpecialOffer>&>& DelayTimerComplete();
    // Every tick of the run's countdown, with the seconds left.
    static Marvolt::Event<float>& DurationTimerTick();
    // The current run ended: its time was up or the offer was claimed.
    static Marvolt::Event<>& DurationTimerComplete();
    // Every tick of the pause's countdown, with the seconds left.
    static Marvolt::Event<float>& DelayTimerTick();
    // The schedule has handled a claim of the current offer.
    static Marvolt::Event<SpecialOffer&>& Claimed();
    // Any offer was recorded as bought (the current one or an inner offer of a view), so that
    // every view showing the same offer shows it bought.
    static Marvolt::Event<SpecialOffer&>& OfferBought();
    // A claim of the current offer, before anything else: the offer's place in the pack, its
    // price, how it is priced and the seconds its run had left.
    static Marvolt::Event<int, int, SpecialOfferPriceType, float>& ClaimedAnalytics();

    // The run's time was up; the pause starts now, or once the offer window has closed.
    static void DurationComplete();
    // The pause is over: the next offer starts.
    static void DelayComplete();
    // The current offer was claimed: its run ends now.
    static void OnClaimed(SpecialOffer& offer);
    // Completes the current offer and starts its pause.
    static void StartDelayTimer();

    // Runs then now, or once the offer window has finished closing when it is open.
    static void AfterOfferWindowCloses(std::function<void()> then);
    static bool IsOfferWindowOpen();

private:
    static void StartDurationTimer();
    static void Follow(SpecialOffer& offer);
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
