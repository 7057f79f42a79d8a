/*
 * Holds the saved state of the special offers and the free gift, and answers questions of time
 * from stored start times and the clock, with no running counter. A run ends at its start plus the
 * offer's hours, and the next start is that end plus Delay. CurrentOffers filters the offers by
 * the bought and completed lists, GetNext chooses among what is left, and Current and Next store
 * the choice. The setters save the whole pack at once, except SetCompletedOffers. Since Current
 * may have to choose an offer, even a question about time can write the file.
 */
#include "store/SpecialOffersPack.h"

#include "store/BonusOfferWithConsumables.h"
#include "store/OneChestAndHardWithCards.h"
#include "store/SpecialOffersSettings.h"
#include "store/TwoOffer.h"

#include "foundation/RemoteData.h"
#include "foundation/Storage.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

namespace {

constexpr double kTicksPerSecond = 10'000'000.0;

// Rounds to the nearest tick, so 0.01 s adds 100,000 ticks. Negative seconds go back in time,
// which Claimed relies on.
Marvolt::Nrbf::DateTime Plus(Marvolt::Nrbf::DateTime at, double seconds) {
    at.ticks += static_cast<int64_t>(std::llround(seconds * kTicksPerSecond));
    return at;
}

// Negative when to lies before from, so the seconds-left methods drop below zero once their moment
// has passed.
double SecondsBetween(const Marvolt::Nrbf::DateTime& from, const Marvolt::Nrbf::DateTime& to) {
    return static_cast<double>(to.ticks - from.ticks) / kTicksPerSecond;
}

// Null for an empty list, which is why Repair rebuilds empty pools before it draws from them.
template <class T> std::shared_ptr<T> Pick(const std::vector<std::shared_ptr<T>>& list) {
    if (list.empty())
        return nullptr;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Elements are compared by address: a reward counts as shown only if it is the same object as in
// the pool, not merely of the same type and count. A null pool gives an empty list.
SpecialOffersPack::Rewards Without(const SpecialOffersPack::Rewards* pool,
                                   const SpecialOffersPack::Rewards& shown) {
    SpecialOffersPack::Rewards left;
    if (!pool)
        return left;
    for (const auto& element : *pool)
        if (std::find(shown.begin(), shown.end(), element) == shown.end())
            left.push_back(element);
    return left;
}

// The empty list is static because a reference to it is returned and has to outlive the call.
const SpecialOffersPack::Rewards& OrEmpty(const std::shared_ptr<SpecialOffersPack::Rewards>& list) {
    static const SpecialOffersPack::Rewards empty;
    return list ? *list : empty;
}

} // namespace

// The available lists start as the very same objects as the pools, which AvailableListsArePools
// detects. They copy the pool pointers, so the pools have to be declared before them in the class.
SpecialOffersPack::SpecialOffersPack()
    : _starterPackAvailable(true), _completedOffers(std::make_shared<Offers>()),
      _commonFreeGiftContent(CommonPool()), _rareFreeGiftContent(RarePool()),
      _availableCommonFreeGiftContent(_commonFreeGiftContent),
      _availableRareFreeGiftContent(_rareFreeGiftContent) {
    _currentMovieRewards = {Pick(*_commonFreeGiftContent), Pick(*_rareFreeGiftContent)};
    auto two = std::make_shared<TwoOffer>();
    two->AddDuration(48);
    auto chest = std::make_shared<OneChestAndHardWithCards>(700, 5, 2, ChestType::Legendary);
    chest->AddPrice(Pack::SpecialOffer1).AddDuration(24);
    // The order matters: GetNext takes the first offer that fits, so a fresh pack runs the 48 h
    // offer first and then the two 24 h ones.
    _offers = {two, chest, NewBonusOffer()};
}

// Builds new elements at each call. Rewards drawn from an earlier pool do not match them by
// address, so whoever replaces a pool has to draw the current rewards again too.
std::shared_ptr<SpecialOffersPack::Rewards> SpecialOffersPack::CommonPool() {
    auto common = [](MovieRewardType type, int count) {
        return std::make_shared<MovieRewardElement>(type, count, RewardRarity::Common);
    };
    return std::make_shared<Rewards>(
        Rewards{common(MovieRewardType::Hard, 4), common(MovieRewardType::Soft, 68),
                common(MovieRewardType::GiftChest, 1), common(MovieRewardType::BoxChest, 1)});
}

std::shared_ptr<SpecialOffersPack::Rewards> SpecialOffersPack::RarePool() {
    auto rare = [](MovieRewardType type) {
        return std::make_shared<MovieRewardElement>(type, 1, RewardRarity::Rare);
    };
    return std::make_shared<Rewards>(Rewards{rare(MovieRewardType::Destroy), rare(MovieRewardType::Change),
                                             rare(MovieRewardType::Shuffle)});
}

std::shared_ptr<SpecialOffer> SpecialOffersPack::NewBonusOffer() {
    auto bonus = std::make_shared<BonusOfferWithConsumables>(500, 50, 20, 20);
    bonus->AddPrice(Pack::SpecialOffer4).AddDuration(24);
    return bonus;
}

// Brings a loaded pack into the state the other methods count on: no null offers, a bonus offer,
// filled pools. It writes the file only if one of the repairs marked as a change was made.
void SpecialOffersPack::Repair() {
    bool changed = false;
    // Has to come before the search for the bonus offer, since typeid on a null pointer's target
    // throws.
    if (std::erase(_offers, nullptr) > 0) {
        engine::Log::Warning("The special offers pack held an empty offer; it is left out");
        changed = true;
    }
    if (!_completedOffers) {
        _completedOffers = std::make_shared<Offers>();
        changed = true;
    }
    std::erase(*_completedOffers, nullptr);
    std::erase(_boughtSpecialOffers, nullptr);
    // Looks in the full list, where a bought offer stays, so a bonus offer already bought is not
    // added a second time. A new one goes to the end and leaves the indexes of the others as they
    // were.
    if (std::none_of(_offers.begin(), _offers.end(),
                     [](const auto& offer) { return typeid(*offer) == typeid(BonusOfferWithConsumables); })) {
        engine::Log::Info("AddBonus offer");
        _offers.push_back(NewBonusOffer());
        changed = true;
    }
    // The free gift cannot do without its pools.
    if (!_commonFreeGiftContent || !_rareFreeGiftContent || _commonFreeGiftContent->empty() ||
        _rareFreeGiftContent->empty()) {
        engine::Log::Warning(
            "The free gift's pools were lost from the special offers pack; they are built anew");
        _commonFreeGiftContent = CommonPool();
        _rareFreeGiftContent = RarePool();
        _availableCommonFreeGiftContent = _commonFreeGiftContent;
        _availableRareFreeGiftContent = _rareFreeGiftContent;
        // Drawn again from the new pools; the old rewards would not be found in them, and Without
        // could no longer leave them out.
        _currentMovieRewards = {Pick(*_commonFreeGiftContent), Pick(*_rareFreeGiftContent)};
        changed = true;
    }
    if (!_availableCommonFreeGiftContent)
        _availableCommonFreeGiftContent = _commonFreeGiftContent;
    if (!_availableRareFreeGiftContent)
        _availableRareFreeGiftContent = _rareFreeGiftContent;
    std::erase(_currentMovieRewards, nullptr);
    if (changed)
        Save();
}

bool SpecialOffersPack::Contains(const Offers& list, const SpecialOffer& offer) const {
    return std::any_of(list.begin(), list.end(), [&](const auto& o) { return o.get() == &offer; });
}

// What can still run, in the order of the full list and as a copy of its own. Bought offers stay
// out until the bought list is cleared, completed ones until the cycle starts over.
SpecialOffersPack::Offers SpecialOffersPack::CurrentOffers() const {
    Offers left;
    for (const auto& offer : _offers)
        if (offer && !Contains(_boughtSpecialOffers, *offer) && !Contains(CompletedOffers(), *offer))
            left.push_back(offer);
    return left;
}

// Skips the current offer by bundle name, not by address, so another object with the same bundle
// is passed over too. Null when nothing else is left.
std::shared_ptr<SpecialOffer> SpecialOffersPack::GetNext() const {
    for (const auto& offer : CurrentOffers())
        if (!_current || offer->BundleName() != _current->BundleName())
            return offer;
    return nullptr;
}

// Chooses an offer on first use, starts its run now and saves. Null when no offer is left.
std::shared_ptr<SpecialOffer> SpecialOffersPack::Current() {
    if (!_current) {
        _current = GetNext();
        _startTime = Now();
        Save();
    }
    return _current;
}

void SpecialOffersPack::SetCurrent(std::shared_ptr<SpecialOffer> offer) {
    _current = std::move(offer);
    _startTime = Now();
    Save();
}

// GetNext still sees the old offer here, as it runs before SetCurrent stores the result. If the
// old offer is the only one left, GetNext gives null, and Current, now without an offer to skip,
// picks that same one for another run.
std::shared_ptr<SpecialOffer> SpecialOffersPack::Next() {
    SetCurrent(GetNext());
    return Current();
}

int SpecialOffersPack::GetOfferIndex(const SpecialOffer& offer) const {
    for (size_t i = 0; i < _offers.size(); ++i)
        if (_offers[i].get() == &offer)
            return static_cast<int>(i);
    return -1;
}

// The pause after this offer, in seconds. In a fresh pack of three, the first two offers are
// followed by specialOffersDelay; after the third, with the others completed, no other bundle is
// left and specialOffersBigDelay applies.
float SpecialOffersPack::Delay(const SpecialOffer& offer) const {
    if (Marvolt::RemoteData::cheatsEnabled.value())
        return 0.01f;
    auto left = CurrentOffers();
    bool others = std::any_of(left.begin(), left.end(),
                              [&](const auto& o) { return o->BundleName() != offer.BundleName(); });
    return others ? Marvolt::RemoteData::specialOffersDelay.value()
                  : Marvolt::RemoteData::specialOffersBigDelay.value();
}

double SpecialOffersPack::CurrentDurationHours() {
    auto current = Current();
    return current ? current->Duration : 0.0;
}

SpecialOffersPack::DateTime SpecialOffersPack::EndTime() {
    return Plus(_startTime, CurrentDurationHours() * 3600.0);
}

// For a 24 h run started at 10:00 with a delay of 3600 s, this is 11:00 on the next day.
SpecialOffersPack::DateTime SpecialOffersPack::NextStartTime() {
    auto current = Current();
    return Plus(EndTime(), current ? Delay(*current) : 0.0);
}

double SpecialOffersPack::DurationSecondsLeft() { return SecondsBetween(Now(), EndTime()); }
double SpecialOffersPack::DelaySecondsLeft() { return SecondsBetween(Now(), NextStartTime()); }
// The tick of the end itself already belongs to the pause. With the end at 100 and the next start
// at 160, 99 is enabled, 100 to 159 are disabled and 160 is neither, which Run takes as a pause
// that is over.
bool SpecialOffersPack::IsCurrentEnabled() { return Now().ticks < EndTime().ticks; }
bool SpecialOffersPack::IsCurrentDisabled() {
    // Read once, so both comparisons judge the same moment.
    auto now = Now().ticks;
    return EndTime().ticks <= now && now < NextStartTime().ticks;
}

// Duplicates are not checked for; the list is only searched, so a second entry changes nothing in
// CurrentOffers.
void SpecialOffersPack::AddBoughtOffer(std::shared_ptr<SpecialOffer> offer) {
    _boughtSpecialOffers.push_back(std::move(offer));
    Save();
}

void SpecialOffersPack::AddCompletedOffer(std::shared_ptr<SpecialOffer> offer) {
    if (!_completedOffers)
        _completedOffers = std::make_shared<Offers>();
    _completedOffers->push_back(std::move(offer));
    Save();
}

// Ends the run by moving its start back by its full length: for a 24 h offer the start becomes 24
// h ago, EndTime is now, and the pause counts from this moment.
void SpecialOffersPack::Claimed() {
    _startTime = Plus(Now(), -CurrentDurationHours() * 3600.0);
    Save();
}

// The current offer and its start time stay, so a run in progress goes on.
void SpecialOffersPack::ClearBoughtAndCompletedOffers() {
    _boughtSpecialOffers.clear();
    _completedOffers = std::make_shared<Offers>();
    Save();
}

void SpecialOffersPack::Save() const { Marvolt::Storage::Save(*this, FilePath()); }

const std::string& SpecialOffersPack::FilePath() { return Settings::FilePath(); }

// The bought and completed lists match by address, so offers already recorded there stay excluded
// only if the new list holds the same objects.
void SpecialOffersPack::SetOffers(Offers offers) {
    _offers = std::move(offers);
    Save();
}

void SpecialOffersPack::SetBoughtSpecialOffers(Offers offers) {
    _boughtSpecialOffers = std::move(offers);
    Save();
}

const SpecialOffersPack::Offers& SpecialOffersPack::CompletedOffers() const {
    static const Offers empty;
    return _completedOffers ? *_completedOffers : empty;
}

// Does not save by itself; when the schedule starts a new cycle, the save in Next takes the
// emptied list along.
void SpecialOffersPack::SetCompletedOffers(Offers offers) {
    _completedOffers = std::make_shared<Offers>(std::move(offers));
}

void SpecialOffersPack::SetFreeGiftClaimCount(int count) {
    _freeGiftClaimCount = count;
    Save();
}

// In hours, unlike the special offers' delays, which are in seconds: a value of 0.5 puts the end
// 1800 s after the start.
float SpecialOffersPack::DelayFreeGift() { return Marvolt::RemoteData::freeGiftDelay.value(); }
float SpecialOffersPack::DelayChangeFreeGift() { return Marvolt::RemoteData::changeFreeGiftDelay.value(); }

SpecialOffersPack::DateTime SpecialOffersPack::EndTimeDelayFreeGift() const {
    return Plus(StartTimeDelayFreeGift, DelayFreeGift() * 3600.0);
}
SpecialOffersPack::DateTime SpecialOffersPack::EndTimeDelayChangeFreeGift() const {
    return Plus(StartTimeDelayChangeFreeGift, DelayChangeFreeGift() * 3600.0);
}
double SpecialOffersPack::DurationFreeGiftSecondsLeft() const {
    return SecondsBetween(Now(), EndTimeDelayFreeGift());
}
double SpecialOffersPack::DurationChangeFreeGiftSecondsLeft() const {
    return SecondsBetween(Now(), EndTimeDelayChangeFreeGift());
}

const SpecialOffersPack::Rewards& SpecialOffersPack::CommonFreeGiftContent() const {
    return OrEmpty(_commonFreeGiftContent);
}
const SpecialOffersPack::Rewards& SpecialOffersPack::RareFreeGiftContent() const {
    return OrEmpty(_rareFreeGiftContent);
}

// Leaves out the rewards now shown, so a change brings something different: of the four common
// ones in a fresh pack, three remain. The stored list itself is not altered.
SpecialOffersPack::Rewards SpecialOffersPack::AvailableCommonFreeGiftContent() const {
    return Without(_availableCommonFreeGiftContent.get(), _currentMovieRewards);
}
SpecialOffersPack::Rewards SpecialOffersPack::AvailableRareFreeGiftContent() const {
    return Without(_availableRareFreeGiftContent.get(), _currentMovieRewards);
}

// Stores a new list instead of changing the old one, which may be the pool itself.
void SpecialOffersPack::SetAvailableCommonFreeGiftContent(Rewards rewards) {
    _availableCommonFreeGiftContent = std::make_shared<Rewards>(std::move(rewards));
    Save();
}
void SpecialOffersPack::SetAvailableRareFreeGiftContent(Rewards rewards) {
    _availableRareFreeGiftContent = std::make_shared<Rewards>(std::move(rewards));
    Save();
}

void SpecialOffersPack::SetCurrentMovieRewards(Rewards rewards) {
    _currentMovieRewards = std::move(rewards);
    Save();
}

// Compares the list objects, not their contents: once either available list has been set, this is
// false even if it holds the same rewards as its pool.
bool SpecialOffersPack::AvailableListsArePools() const {
    return _availableCommonFreeGiftContent == _commonFreeGiftContent &&
           _availableRareFreeGiftContent == _rareFreeGiftContent;
}

SpecialOffersPack::DateTime SpecialOffersPack::Now() {
    // The device's local clock: the file keeps local times, and a clock set back is handled by Run.
    return DateTime::FromTimePoint(engine::Clock::LocalNow(), DateTime::Kind::Local);
}

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
