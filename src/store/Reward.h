#pragma once
// A bundle of boosters: a count of each of the four. The booster skills of the equipped
// heroes each hold one; their sum is the per-game bonus.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <string>

namespace Brickmoor {

class Reward : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    int32_t destroy = 0;
    int32_t undo = 0;
    int32_t shuffle = 0;
    int32_t change = 0;

    Reward() = default;
    Reward(int destroy, int undo, int shuffle, int change)
        : destroy(destroy), undo(undo), shuffle(shuffle), change(change) {}
    Reward(const Reward& reward) = default;
    Reward& operator=(const Reward&) = default;

    friend Reward operator+(const Reward& left, const Reward& right) {
        return {left.destroy + right.destroy, left.undo + right.undo, left.shuffle + right.shuffle,
                left.change + right.change};
    }
    // Every count times the factor.
    friend Reward operator*(const Reward& reward, int factor) {
        return {reward.destroy * factor, reward.undo * factor, reward.shuffle * factor,
                reward.change * factor};
    }
    friend bool operator==(const Reward& a, const Reward& b) {
        return a.destroy == b.destroy && a.undo == b.undo && a.shuffle == b.shuffle && a.change == b.change;
    }

    // The positive Destroy, Undo and Shuffle counts, each followed by its icon tag, joined
    // by ", "; "..." when there is none. Change has no icon and is not listed.
    std::string Description() const;
    // Adds each positive count to the bonus part of its booster's wallet.
    void RewardingBonus() const;

    NRBF_RECORD("Brickmoor.Reward")
    template <class F> static void NrbfFields(F& f) {
        f("destroy", &Reward::destroy);
        f("undo", &Reward::undo);
        f("shuffle", &Reward::shuffle);
        f("change", &Reward::change);
    }
};

} // namespace Brickmoor
