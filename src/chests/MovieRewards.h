#pragma once
// The free gift's rules over the special-offers pack: one random pick of a reward for a new
// pair, the drawing of a new pair that repeats neither itself nor the pair it replaces, and
// the claims counted toward the free seventh one. The free-gift window plays them.

#include "common/MovieRewardElement.h"

#include <memory>
#include <vector>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {
class SpecialOffersPack;
}

namespace MovieRewards {

using Rewards = std::vector<std::shared_ptr<MovieRewardElement>>;
using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack;

// The claims between two free ones.
inline constexpr int ClaimsBeforeFree = 6;

// One pick of a roll r (1..100): a common reward (uniformly) when r is at most 89 and two or
// more are left, else a rare one, or a common one when no rare is left. Null when both lists
// are empty.
std::shared_ptr<MovieRewardElement> Pick(int roll, const Rewards& common, const Rewards& rare);
// The same with a roll of the game's random source.
std::shared_ptr<MovieRewardElement> Pick(const Rewards& common, const Rewards& rare);

// Replaces the pair on offer (saved) by two new picks, neither of them an element of the old
// pair, the second not the first.
void DrawNewPair(SpecialOffersPack& pack);

// Whether a claim is free: the first gift is still pending or six claims were counted.
bool GiveFree(int claimCount, bool firstGiftPending);
// The count after a claim: back to 0 after a free one, else one more.
int CountAfterClaim(int claimCount, bool free);

} // namespace MovieRewards
