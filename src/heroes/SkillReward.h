#pragma once
// The boosters a booster skill grants for each game: a count of each of the four boosters,
// saved with the skill as the store's booster bundle. Its fields and saved name are those of
// the store's bundle, which takes its place once the store's wallets are part of the game.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class SkillReward : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    int32_t destroy = 0;
    int32_t undo = 0;
    int32_t shuffle = 0;
    int32_t change = 0;

    SkillReward() = default;
    SkillReward(int destroy, int undo, int shuffle, int change)
        : destroy(destroy), undo(undo), shuffle(shuffle), change(change) {}

    friend SkillReward operator+(const SkillReward& left, const SkillReward& right) {
        return {left.destroy + right.destroy, left.undo + right.undo, left.shuffle + right.shuffle,
                left.change + right.change};
    }
    friend bool operator==(const SkillReward& a, const SkillReward& b) {
        return a.destroy == b.destroy && a.undo == b.undo && a.shuffle == b.shuffle && a.change == b.change;
    }

    NRBF_RECORD("Brickmoor.Reward")
    template <class F> static void NrbfFields(F& f) {
        f("destroy", &SkillReward::destroy);
        f("undo", &SkillReward::undo);
        f("shuffle", &SkillReward::shuffle);
        f("change", &SkillReward::change);
    }
};
