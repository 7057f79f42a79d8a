/*
 * Draws the rewards on offer and counts claims toward the free one. DrawNewPair makes two picks
 * against the pack's available lists, and the claim functions are plain arithmetic whose result
 * the caller stores.
 */
#include "chests/MovieRewards.h"

#include "engine/Random.h"
#include "store/SpecialOffersPack.h"

namespace MovieRewards {

namespace {

std::shared_ptr<MovieRewardElement> Uniform(const Rewards& list) {
    if (list.empty())
        return nullptr;
    // The upper bound is excluded: three rewards give Range(0, 3), an index of 0 to 2.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace

std::shared_ptr<MovieRewardElement> Pick(int roll, const Rewards& common, const Rewards& rare) {
    // A roll of 50 with one common reward left gives a rare one; a roll of 95 with no rare left
    // gives a common one.
    if ((roll <= 89 && common.size() >= 2) || rare.empty())
        return Uniform(common);
    return Uniform(rare);
}

std::shared_ptr<MovieRewardElement> Pick(const Rewards& common, const Rewards& rare) {
    const int roll = engine::Random::Range(1, 101);
    return Pick(roll, common, rare);
}

void DrawNewPair(SpecialOffersPack& pack) {
    Rewards onOffer = pack.CurrentMovieRewards();
    const auto first = Pick(pack.AvailableCommonFreeGiftContent(), pack.AvailableRareFreeGiftContent());
    // Nothing is available, so the old pair stays on offer unchanged.
    if (!first)
        return;
    // While it is picked, the second sees the old pair and the first as on offer.
    onOffer.push_back(first);
    pack.SetCurrentMovieRewards(onOffer);
    const auto second = Pick(pack.AvailableCommonFreeGiftContent(), pack.AvailableRareFreeGiftContent());
    Rewards pair{first};
    if (second)
        pair.push_back(second);
    pack.SetCurrentMovieRewards(std::move(pair));
}

// The count runs from 0 to 6: the sixth counted claim brings it to 6, the next is free and sets it
// back to 0.
bool GiveFree(int claimCount, bool firstGiftPending) {
    return firstGiftPending || claimCount == ClaimsBeforeFree;
}

int CountAfterClaim(int claimCount, bool free) { return free ? 0 : claimCount + 1; }

} // namespace MovieRewards
