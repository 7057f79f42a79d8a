/*
 * Checks a reward bundle's text, its arithmetic and its payout into the store. The constructor
 * takes destroy, undo, shuffle and change, while the payout runs undo, shuffle, destroy, change,
 * so the two orders must not be mixed up. The payout tests subscribe to the four change events and
 * collect them in one list, which shows both the order and the number of the grants.
 */
#include "store/Reward.h"
#include "store/Store.h"

#include "foundation/Storage.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Brickmoor::Reward;

TEST(RewardTest, DescriptionListsDestroyUndoShuffleWithTheirIcons) {
    struct Case {
        const char* name;
        Reward reward;
        std::string text;
    };
    // Only counts above zero are listed, and the change count has no part in the text: {1, 2, 3,
    // 4} gives three entries, and {0, 0, 0, 4} falls back to the dots like an empty bundle.
    const Case cases[] = {
        {"one undo", {0, 1, 0, 0}, "1<q=undo>"},
        {"destroy and shuffle", {2, 0, 3, 0}, "2<q=destroy>, 3<q=shuffle>"},
        {"all four", {1, 2, 3, 4}, "1<q=destroy>, 2<q=undo>, 3<q=shuffle>"},
        {"change only", {0, 0, 0, 4}, "..."},
        {"nothing", {0, 0, 0, 0}, "..."},
        {"negative counts", {-1, 0, -2, 0}, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reward.Description(), c.text) << c.name;
}

TEST(RewardTest, SumAndProductLeaveTheirOperandsAlone) {
    const Reward left(1, 0, 2, 0);
    const Reward right(0, 3, 0, 1);
    EXPECT_EQ(left + right, Reward(1, 3, 2, 1));
    EXPECT_EQ(left, Reward(1, 0, 2, 0));
    EXPECT_EQ(right, Reward(0, 3, 0, 1));
    EXPECT_EQ(Reward(1, 2, 3, 4) * 3, Reward(3, 6, 9, 12));
    Reward copy(left);
    EXPECT_EQ(copy, left);
}

class RewardBonusTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Builds one handler per event; the name in front keeps the entries apart in the shared
        // list.
        auto note = [this](const char* name) {
            return [this, name](const ConsumableChangeEventArgs& a) {
                changes.push_back(std::string(name) + " " + a.ToString());
            };
        };
        Store::ChangeUndo() += note("undo");
        Store::ChangeShuffle() += note("shuffle");
        Store::ChangeDestroy() += note("destroy");
        Store::ChangeChange() += note("change");
    }
    void TearDown() override {
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }
    std::vector<std::string> changes;
};

TEST_F(RewardBonusTest, GrantsEachPositiveCountAsBonusInUndoShuffleDestroyChangeOrder) {
    // Destroy is given first but undo is raised first, and the zero shuffle count raises no event
    // at all.
    Reward(2, 1, 0, 3).RewardingBonus();
    EXPECT_EQ(changes, (std::vector<std::string>{"undo Premium: 0, bonus: 1", "destroy Premium: 0, bonus: 2",
                                                 "change Premium: 0, bonus: 3"}));
    Store& store = Store::Instance();
    EXPECT_EQ(store.DestroyBonus(), 2);
    EXPECT_EQ(store.UndoBonus(), 1);
    EXPECT_EQ(store.ShuffleBonus(), 0);
    EXPECT_EQ(store.ChangeBonus(), 3);
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    auto saved = Marvolt::Storage::Load<StoreData>(store.FileName());
    ASSERT_TRUE(saved);
    // Premium comes first and bonus second, so the three granted changes are saved as bonus only.
    EXPECT_EQ(*saved->Change, Brickmoor::Consumable(0, 3));
}

TEST_F(RewardBonusTest, AnEmptyBundleRaisesAndSavesNothing) {
    Reward(0, 0, 0, 0).RewardingBonus();
    // Negative counts are skipped like zeros; they take nothing away from the store.
    Reward(0, -1, -2, 0).RewardingBonus();
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    EXPECT_FALSE(std::filesystem::exists(Store::Instance().FileName()));
}

} // namespace
