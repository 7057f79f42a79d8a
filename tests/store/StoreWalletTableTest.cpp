/*
 * Runs the same checks over all six wallets by looping over their types, so boosters and
 * currencies are held to one set of rules. A test usually fills the wallets with 3 bought and 2
 * bonus, makes a call, then compares the recorded events, the counts in memory and the saved file.
 * The shared events and the older per-wallet events write into one list, which also fixes the
 * order between them. File reads wait for the background writer first.
 */
#include "store/Store.h"

#include "foundation/Storage.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

// The store's wallet table through its one set of calls: Grant, Spend and Count for each of
// the six wallets, the one change event with its type and parts, the one analytics hook, and
// the crystal packs' table.

namespace {

using Brickmoor::Consumable;
using Strings = std::vector<std::string>;

// The names stand in the order of the WalletType values, which are used as the index without a
// check. Pass only the six real types, and keep the list in step with the enum.
const char* Name(WalletType type) {
    static const char* names[] = {"Undo", "Shuffle", "Destroy", "Change", "Coin", "Crystal"};
    return names[static_cast<int>(type)];
}

class StoreWalletTableTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The two shared events are members of the store object, unlike the static per-wallet ones
        // below, so they are subscribed on the current instance.
        S().WalletChanged += [this](const WalletChangeEventArgs& a) {
            events.push_back(std::string("changed ") + Name(a.Type) + " " + std::to_string(a.ValuePremium) +
                             "+" + std::to_string(a.ValueBonus));
        };
        // Grants and spends arrive through the same event and differ in What; the printed count is
        // the amount moved, not the balance.
        S().WalletReported += [this](const WalletReport& r) {
            events.push_back(std::string(r.What == WalletReport::Kind::Grant ? "granted " : "spent ") +
                             Name(r.Type) + " " + std::to_string(r.Count) + " " + r.Reason);
        };
        // Prints the older event of a single wallet as "ChangeCoin 3+0", where the shared event
        // gives "changed Coin 3+0". One change must produce both lines.
        auto named = [this](WalletType type) {
            return [this, type](const ConsumableChangeEventArgs& a) {
                events.push_back(std::string("Change") + Name(type) + " " + std::to_string(a.ValuePremium) +
                                 "+" + std::to_string(a.ValueBonus));
            };
        };
        Store::ChangeUndo() += named(WalletType::Undo);
        Store::ChangeShuffle() += named(WalletType::Shuffle);
        Store::ChangeDestroy() += named(WalletType::Destroy);
        Store::ChangeChange() += named(WalletType::Change);
        Store::ChangeCoin() += named(WalletType::Coin);
        Store::ChangeCrystal() += named(WalletType::Crystal);
    }
    void TearDown() override {
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }

    static Store& S() { return Store::Instance(); }
    // Every wallet at {3 bought, 2 bonus}, saved without events.
    static void FillWallets() {
        StoreData& d = S().Data();
        // The loop runs over pointers to the shared pointers, hence the double dereference: the
        // values are written into the existing objects, past the calls that raise events.
        for (auto* wallet : {&d.Undo, &d.Shuffle, &d.Destroy, &d.Change, &d.Coin, &d.Crystal})
            **wallet = Consumable(3, 2);
        S().Save();
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    }
    static std::string FileBytes() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        std::ifstream in(S().FileName(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static Consumable SavedWallet(WalletType type) {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        auto saved = Marvolt::Storage::Load<StoreData>(S().FileName());
        // With no readable file the result is -1 in both parts, a value no test expects, so the
        // comparison fails instead of a null pointer being followed.
        if (!saved)
            return Consumable(-1, -1);
        // Pointers to the members of StoreData, in the order of the WalletType values like the
        // names above, so the type can serve as the index here too.
        std::shared_ptr<Consumable> StoreData::*fields[] = {&StoreData::Undo,    &StoreData::Shuffle,
                                                            &StoreData::Destroy, &StoreData::Change,
                                                            &StoreData::Coin,    &StoreData::Crystal};
        return *((*saved).*fields[static_cast<int>(type)]);
    }

    Strings events;
};

constexpr WalletType AllWallets[] = {WalletType::Undo,   WalletType::Shuffle, WalletType::Destroy,
                                     WalletType::Change, WalletType::Coin,    WalletType::Crystal};

// Granting 4 to a wallet of 3+2 gives 7+2, a count of 9. For a grant the change events come first
// and the report last.
TEST_F(StoreWalletTableTest, EachWalletIsGrantedCountedChangedReportedAndSaved) {
    for (WalletType type : AllWallets) {
        FillWallets();
        events.clear();
        S().Grant(type, 4, "gift");
        std::string name = Name(type);
        EXPECT_EQ(S().Count(type), 9) << name;
        EXPECT_EQ(events, (Strings{"Change" + name + " 7+2", "changed " + name + " 7+2",
                                   "granted " + name + " 4 gift"}))
            << name;
        EXPECT_EQ(SavedWallet(type), Consumable(7, 2)) << name;
        // The other five must still count 5, which would fail if two types led to the same wallet.
        for (WalletType other : AllWallets) {
            if (other != type) {
                EXPECT_EQ(S().Count(other), 5) << name << " changed " << Name(other);
            }
        }
    }
}

// The bonus goes first and the bought part covers the rest: spending 4 from 3+2 takes both bonus
// units and 2 bought ones, leaving 1+0. The full balance of 5 may be spent. In contrast to a
// grant, the report comes before the change events.
TEST_F(StoreWalletTableTest, EachWalletSpendsWithinItsBalanceBonusFirst) {
    struct Case {
        int count;
        Consumable after;
    };
    const Case cases[] = {{1, {3, 1}}, {2, {3, 0}}, {4, {1, 0}}, {5, {0, 0}}};
    for (WalletType type : AllWallets)
        for (const Case& c : cases) {
            FillWallets();
            events.clear();
            std::string name = Name(type) + std::string(" spending ") + std::to_string(c.count);
            EXPECT_TRUE(S().Spend(type, c.count, "item"));
            EXPECT_EQ(S().Count(type), 5 - c.count) << name;
            std::string parts =
                std::to_string(c.after.valuePremium) + "+" + std::to_string(c.after.valueBonus);
            EXPECT_EQ(events,
                      (Strings{"spent " + std::string(Name(type)) + " " + std::to_string(c.count) + " item",
                               std::string("Change") + Name(type) + " " + parts,
                               std::string("changed ") + Name(type) + " " + parts}))
                << name;
            EXPECT_EQ(SavedWallet(type), c.after) << name;
        }
}

// The balance is 5, so 6 is the smallest amount that must fail. A refusal leaves all six wallets,
// the event list and the file as they were, and logs that nothing was spent.
TEST_F(StoreWalletTableTest, ASpendBeyondTheBalanceOrANegativeCountIsRefusedUnsaved) {
    for (WalletType type : AllWallets)
        for (int count : {6, 100, -1}) {
            FillWallets();
            std::string before = FileBytes();
            events.clear();
            logs->Clear();
            std::string name = Name(type) + std::string(" spending ") + std::to_string(count);
            EXPECT_FALSE(S().Spend(type, count, "item")) << name;
            EXPECT_TRUE(events.empty()) << name;
            for (WalletType any : AllWallets)
                EXPECT_EQ(S().Count(any), 5) << name;
            EXPECT_EQ(FileBytes(), before) << name;
            EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "nothing was spent")) << name;
        }
}

// Bad input is refused with a warning, without throwing or saving. The valid types run from 0 to
// 5, so 6 and -1 lie just outside on either side.
TEST_F(StoreWalletTableTest, ANegativeGrantOrAWalletThatIsNoneChangesNothing) {
    FillWallets();
    std::string before = FileBytes();
    events.clear();
    logs->Clear();
    S().BuyCoins(-5, "odd", false, AccrualType::Earned);
    S().BuyUndo(-1, "odd");
    S().Grant(static_cast<WalletType>(6), 3, "odd");
    // The booster call has a type of its own with four values, so 4 is refused here although the
    // wallet type with that number is Coin.
    S().BuyBooster(static_cast<ConsumableType>(4), 3, "odd");
    EXPECT_FALSE(S().Spend(static_cast<WalletType>(-1), 1, "odd"));
    // Counting a wallet that does not exist answers 0, so a caller cannot tell it from an empty
    // one by the result.
    EXPECT_EQ(S().Count(static_cast<WalletType>(6)), 0);
    EXPECT_TRUE(events.empty());
    for (WalletType any : AllWallets)
        EXPECT_EQ(S().Count(any), 5) << Name(any);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "A grant of -5 coins was refused"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "There is no wallet of type 6"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "There is no booster of type 4"));
}

// The named calls must raise the same lines as Grant and Spend. Change goes from 3+2 to 4+2 and,
// through the booster type Hand, to 5+2. Spending 2 coins uses up the bonus and leaves 3+0, and
// the silent grant of 10 then makes 13.
TEST_F(StoreWalletTableTest, TheNamedCallsGoThroughTheTable) {
    FillWallets();
    events.clear();
    S().BuyChange(1, "buyChange 1");
    S().BuyBooster(ConsumableType::Hand, 1, "conspop gain");
    EXPECT_TRUE(S().UseCoins(2, "buyUndo 1"));
    S().BuyCoins(10, "convert", true, AccrualType::Earned); // silent: reported, no change event
    EXPECT_EQ(events, (Strings{"ChangeChange 4+2", "changed Change 4+2", "granted Change 1 buyChange 1",
                               "ChangeChange 5+2", "changed Change 5+2", "granted Change 1 conspop gain",
                               "spent Coin 2 buyUndo 1", "ChangeCoin 3+0", "changed Coin 3+0",
                               "granted Coin 10 convert"}));
    EXPECT_EQ(S().AllCoin(), 13);
    EXPECT_EQ(S().ChangeCount(), 7);
}

TEST_F(StoreWalletTableTest, TheCrystalPackTableGivesSixCounts) {
    const int counts[Store::CrystalPackCount] = {80, 500, 1200, 2500, 6500, 14000};
    int total = 0;
    // Packs count from 1 while the array starts at 0, hence the shift by one. The balance is never
    // reset, so it is checked against the sum of the packs bought so far.
    for (int pack = 1; pack <= Store::CrystalPackCount; ++pack) {
        int expected = counts[pack - 1];
        EXPECT_EQ(Store::HardCountPack(pack), expected) << "pack " << pack;
        events.clear();
        EXPECT_TRUE(S().BuyCrystalPack(pack)) << "pack " << pack;
        total += expected;
        EXPECT_EQ(S().AllCrystal(), total) << "pack " << pack;
        EXPECT_EQ(events.back(), "granted Crystal " + std::to_string(expected) + " store purchase")
            << "pack " << pack;
    }
    // Numbers outside the table, below and above, give 0 instead of reading past its ends.
    for (int pack : {0, -1, Store::CrystalPackCount + 1})
        EXPECT_EQ(Store::HardCountPack(pack), 0) << "pack " << pack;
}

} // namespace
