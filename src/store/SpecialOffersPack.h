#pragma once
// The saved state of the special offers, one object graph in one file: the offers in the
// order they run, which one runs now and since when, which ones were claimed (for good) or
// have run in this cycle, and the free gift's state, whose rules belong to the free-gift
// feature. The file keeps identities: the current offer and the members of the claimed and
// completed lists are the very offers of the offer list, and a fresh pack's available
// free-gift lists are its pools themselves; every difference of lists compares identity.
// Every setter saves the pack; the list getters do not.

#include "store/SpecialOffer.h"

#include "common/MovieRewardElement.h"

#include "foundation/Nrbf.h"

#include <memory>
#include <string>
#include <vector>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class SpecialOffersPack {
public:
    using Offers = std::vector<std::shared_ptr<SpecialOffer>>;
    using Rewards = std::vector<std::shared_ptr<MovieRewardElement>>;
    using DateTime = Marvolt::Nrbf::DateTime;

    // A fresh pack: the two-offer container, the crystals-and-chest offer and the bonus
    // offer, none running yet; the free-gift pools and one random reward of each on show.
    SpecialOffersPack();

    // The default bonus offer: 500 crystals, 50 Shuffle, 20 Change, 20 Destroy, 24 hours.
    static std::shared_ptr<SpecialOffer> NewBonusOffer();

    // A loaded pack made whole: a missing completed list becomes empty, a pack without a
    // bonus offer gets the default one ("AddBonus offer"), and lost parts of the free gift
    // are built fresh (a warning); saved when anything changed.
    void Repair();

    // The running or last run offer; with none yet, the next one starts now (saved). Null
    // only when no offer is left.
    std::shared_ptr<SpecialOffer> Current();
    // Starts the offer now (saved).
    void SetCurrent(std::shared_ptr<SpecialOffer> offer);
    // The next offer starts now and is returned (the first one left when there is no other).
    std::shared_ptr<SpecialOffer> Next();
    // The offers neither claimed nor run in this cycle, in their order.
    Offers CurrentOffers() const;
    // The first of CurrentOffers() that is not the current offer (by bundle), or null.
    std::shared_ptr<SpecialOffer> GetNext() const;
    int GetOfferIndex(const SpecialOffer& offer) const;

    // Seconds of pause after the offer: a moment with cheats, the short delay while other
    // offers are left in the cycle, else the long one that ends the cycle.
    float Delay(const SpecialOffer& offer) const;

    // The current offer's run: its end, the end of its pause, and what is left of either
    // (negative once passed), on the device's local clock.
    DateTime EndTime();
    DateTime NextStartTime();
    double DurationSecondsLeft();
    double DelaySecondsLeft();
    bool IsCurrentEnabled();
    bool IsCurrentDisabled();

    void AddBoughtOffer(std::shared_ptr<SpecialOffer> offer);
    void AddCompletedOffer(std::shared_ptr<SpecialOffer> offer);
    // The current run ends now (saved).
    void Claimed();
    // Every offer may run again (saved).
    void ClearBoughtAndCompletedOffers();

    // Queues the pack for writing.
    void Save() const;
    static const std::string& FilePath();

    const Offers& GetOffers() const { return _offers; }
    void SetOffers(Offers offers);
    const Offers& BoughtSpecialOffers() const { return _boughtSpecialOffers; }
    void SetBoughtSpecialOffers(Offers offers);
    // Empty while the file lacked the list and the pack is not yet repaired.
    const Offers& CompletedOffers() const;
    void SetCompletedOffers(Offers offers);
    const DateTime& StartTime() const { return _startTime; }

    // The free gift's state.
    DateTime StartTimeDelayFreeGift;
    DateTime StartTimeDelayChangeFreeGift;
    int FreeGiftClaimCount() const { return _freeGiftClaimCount; }
    void SetFreeGiftClaimCount(int count);
    bool StarterPackAvailable() const { return _starterPackAvailable; }
    void SetStarterPackAvailable(bool available) { _starterPackAvailable = available; }
    static float DelayFreeGift();
    static float DelayChangeFreeGift();
    DateTime EndTimeDelayFreeGift() const;
    DateTime EndTimeDelayChangeFreeGift() const;
    double DurationFreeGiftSecondsLeft() const;
    double DurationChangeFreeGiftSecondsLeft() const;
    const Rewards& CommonFreeGiftContent() const;
    const Rewards& RareFreeGiftContent() const;
    // The pool without the rewards on show, as a new list.
    Rewards AvailableCommonFreeGiftContent() const;
    Rewards AvailableRareFreeGiftContent() const;
    void SetAvailableCommonFreeGiftContent(Rewards rewards);
    void SetAvailableRareFreeGiftContent(Rewards rewards);
    const Rewards& CurrentMovieRewards() const { return _currentMovieRewards; }
    void SetCurrentMovieRewards(Rewards rewards);
    // Whether the available lists are the pools themselves, as in a fresh pack.
    bool AvailableListsArePools() const;

    // The device's local time as the pack keeps it.
    static DateTime Now();

    NRBF_RECORD("Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem.SpecialOffersPack")
    template <class F> static void NrbfFields(F& f) {
        f("StartTimeDelayFreeGift", &SpecialOffersPack::StartTimeDelayFreeGift);
        f("StartTimeDelayChangeFreeGift", &SpecialOffersPack::StartTimeDelayChangeFreeGift);
        f("_endTimeDelayFreeGift", &SpecialOffersPack::_endTimeDelayFreeGift);
        f("_endTimeDelayChangeFreeGift", &SpecialOffersPack::_endTimeDelayChangeFreeGift);
        f("_starterPackAvailable", &SpecialOffersPack::_starterPackAvailable);
        f("_offers", &SpecialOffersPack::_offers);
        f("_completedOffers", &SpecialOffersPack::_completedOffers);
        f("_current", &SpecialOffersPack::_current);
        f("_startTime", &SpecialOffersPack::_startTime);
        f("_freeGiftClaimCount", &SpecialOffersPack::_freeGiftClaimCount);
        f("_commonFreeGiftContent", &SpecialOffersPack::_commonFreeGiftContent);
        f("_rareFreeGiftContent", &SpecialOffersPack::_rareFreeGiftContent);
        f("_availableCommonFreeGiftContent", &SpecialOffersPack::_availableCommonFreeGiftContent);
        f("_availableRareFreeGiftContent", &SpecialOffersPack::_availableRareFreeGiftContent);
        f("_currentMovieRewards", &SpecialOffersPack::_currentMovieRewards);
        f("_boughtSpecialOffers", &SpecialOffersPack::_boughtSpecialOffers);
    }

private:
    friend struct SpecialOffersPackTestAccess;
    static std::shared_ptr<Rewards> CommonPool();
    static std::shared_ptr<Rewards> RarePool();
    bool Contains(const Offers& list, const SpecialOffer& offer) const;
    double CurrentDurationHours();

    DateTime _endTimeDelayFreeGift;
    DateTime _endTimeDelayChangeFreeGift;
    bool _starterPackAvailable = false;
    Offers _offers;
    std::shared_ptr<Offers> _completedOffers; // null: the file had none
    std::shared_ptr<SpecialOffer> _current;
    DateTime _startTime;
    int32_t _freeGiftClaimCount = 0;
    std::shared_ptr<Rewards> _commonFreeGiftContent;
    std::shared_ptr<Rewards> _rareFreeGiftContent;
    std::shared_ptr<Rewards> _availableCommonFreeGiftContent;
    std::shared_ptr<Rewards> _availableRareFreeGiftContent;
    Rewards _currentMovieRewards;
    Offers _boughtSpecialOffers;
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
