/*
 * Drives the shared store through its named calls and checks what each call leaves in three
 * places: the wallets in memory, the events raised and the file on disk. The fixture subscribes
 * one handler per store event and turns each event into a line of text, so a test compares a whole
 * sequence, order included. Most tests set starting wallets directly, clear the recorded lines,
 * make one call and compare. Saving finishes in the background, so any look at the file must first
 * wait for the writer. Later tests cover currency conversion, crystal packs, video chests, and
 * loading after a relaunch or from a bad file.
 */
#include "store/Store.h"

#include "engine/Audio.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "store/AdsChestsSettings.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Brickmoor::Consumable;
using Strings = std::vector<std::string>;

// Fixture for the store's named calls. The handlers capture this and append to the events member,
// so a test needs no subscription of its own unless it wants an event that is not in Listen.
class StoreTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Listen();
    }
    void TearDown() override {
        // A save may still be on its way to disk when a test body ends, so the writer gets up to
        // five seconds before the base fixture is torn down. The result is ignored here; the
        // helpers that read the file do check it.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }

    // Every store event, as one line each, in the order raised.
    void Listen() {
        // Builds a handler that prints the bought and bonus parts apart: a wallet of 4 bought and
        // 1 bonus gives "ChangeUndo 4+1". The name is captured as a bare pointer, which holds
        // because string literals are passed.
        auto change = [this](const char* name) {
            return [this, name](const ConsumableChangeEventArgs& a) {
                events.push_back(std::string(name) + " " + std::to_string(a.ValuePremium) + "+" +
                                 std::to_string(a.ValueBonus));
            };
        };
        Store::ChangeUndo() += change("ChangeUndo");
        Store::ChangeShuffle() += change("ChangeShuffle");
        Store::ChangeDestroy() += change("ChangeDestroy");
        Store::ChangeChange() += change("ChangeChange");
        Store::ChangeCoin() += change("ChangeCoin");
        Store::ChangeCrystal() += change("ChangeCrystal");
        // These events carry the new total of the wallet, bonus included, and not the amount
        // granted: 3 undos bought on top of 1+1 print "UndoBuyed 5".
        auto total = [this](const char* name) {
            return [this, name](int total) {
                events.push_back(std::string(name) + " " + std::to_string(total));
            };
        };
        Store::UndoBuyed() += total("UndoBuyed");
        Store::ShuffleBuyed() += total("ShuffleBuyed");
        Store::DestroyBuyed() += total("DestroyBuyed");
        Store::ChangeBuyed() += total("ChangeBuyed");
        Store::CoinBuyed() += total("CoinBuyed");
        Store::CrystalBuyed() += total("CrystalBuyed");
        // Here the number is the amount granted, unlike the total above, followed by the reason
        // exactly as the caller gave it.
        auto gained = [this](const char* name) {
            return [this, name](int count, const std::string& reason) {
                events.push_back(std::string(name) + " " + std::to_string(count) + " " + reason);
            };
        };
        Store::AnalyticsUndoGained() += gained("UndoGained");
        Store::AnalyticsShuffleGained() += gained("ShuffleGained");
        Store::AnalyticsDestroyGained() += gained("DestroyGained");
        Store::AnalyticsChangeGained() += gained("ChangeGained");
        // The spent events of the boosters have no arguments, so the name alone is the line.
        auto spent = [this](const char* name) {
            return [this, name] {
                events.push_back(name);
            };
        };
        Store::AnalyticsUndoSpent() += spent("UndoSpent");
        Store::AnalyticsShuffleSpent() += spent("ShuffleSpent");
        Store::AnalyticsDestroySpent() += spent("DestroySpent");
        Store::AnalyticsChangeSpent() += spent("ChangeSpent");
        // The currencies report how they were come by as well. Any type other than Earned prints
        // as "Purchased".
        auto gain = [this](const char* name) {
            return [this, name](int count, const std::string& reason, AccrualType type) {
                events.push_back(std::string(name) + " " + std::to_string(count) + " " + reason + " " +
                                 (type == AccrualType::Earned ? "Earned" : "Purchased"));
            };
        };
        Store::AnalyticsCoinGain() += gain("CoinGain");
        Store::AnalyticsCrystalGain() += gain("CrystalGain");
        // Count is what remains after the use, not the number used: one undo taken from 2+1 prints
        // "UsedUndo 2".
        auto used = [this](const char* name) {
            return [this, name](const UseConsumableEventArgs& a) {
                events.push_back(std::string(name) + " " + std::to_string(a.Count));
            };
        };
        Store::UsedUndo() += used("UsedUndo");
        Store::UsedShuffle() += used("UsedShuffle");
        Store::UsedChange() += used("UsedChange");
        Store::UsedDestroy() += used("UsedDestroy");
        Store::WatchedAdsForChest() += [this](const AdsChest& c) {
            events.push_back("WatchedAdsForChest " + std::to_string(c.AdsCurrent) + "/" +
                             std::to_string(c.AdsTotal));
        };
        // The chest type is printed as its enum number, so expectations must follow the enum: Box
        // shows as 2 and Gold as 3.
        Store::AdsChestChanged() += [this](const AdsChest& c) {
            events.push_back("AdsChestChanged " + std::to_string(static_cast<int>(c.ChestType)));
        };
    }

    static Store& S() { return Store::Instance(); }
    // The record as saved, once the writer is done; null when no file was written.
    static std::shared_ptr<StoreData> Saved() {
        // EXPECT rather than ASSERT, because the fatal macros of GoogleTest can stand only in
        // functions that return void. A caller must therefore check the returned pointer itself
        // before using it.
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<StoreData>(S().FileName());
    }
    // The raw content of the save file, for comparing before and after a call that must not save.
    // A file that cannot be opened reads as an empty string.
    static std::string FileBytes() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        std::ifstream in(S().FileName(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Starting wallets, set without events and saved.
    static void Wallets(Consumable undo, Consumable shuffle, Consumable destroy, Consumable change, int coins,
                        int crystals) {
        // The values are assigned into the existing Consumable objects, past the store's own
        // calls. That is why no event is raised, and why the Save further down has to be explicit.
        StoreData& d = S().Data();
        *d.Undo = undo;
        *d.Shuffle = shuffle;
        *d.Destroy = destroy;
        *d.Change = change;
        *d.Coin = Consumable(coins, 0);
        *d.Crystal = Consumable(crystals, 0);
        // Waiting here makes the file match these wallets before the test goes on, so bytes read
        // next are a true baseline and not those of an earlier save.
        S().Save();
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    }

    // Lines in the order the events fired. Nothing empties the list between the rows of a table,
    // so a looping test clears it before each call.
    Strings events;
};

// A grant adds to the bought part and leaves the bonus alone. The expected order is the new total,
// then the change with its parts, then the analytics line. For undo, 1+1 plus 3 gives a total of
// 5, parts 4+1 and a gain of 3.
TEST_F(StoreTest, GrantsRaiseTheirEventsInOrderAndSave) {
    struct Case {
        const char* name;
        std::function<void()> grant;
        Strings events;
        // Picks the one number to compare out of the loaded file, here the bought part, so the
        // bonus does not count: destroy totals 2 but 1 is expected.
        std::function<int(const StoreData&)> saved;
        int expectSaved;
    };
    // The two coin rows differ in the third argument of BuyCoins. When it is true the ChangeCoin
    // line is missing, while the total, the analytics line and the saved value of 150 stay the
    // same.
    const Case cases[] = {
        {"undo",
         [] { S().BuyUndo(3, "store purchase"); },
         {"UndoBuyed 5", "ChangeUndo 4+1", "UndoGained 3 store purchase"},
         [](const StoreData& d) { return d.Undo->valuePremium; },
         4},
        {"shuffle",
         [] { S().BuyShuffle(2, "conspop gain"); },
         {"ShuffleBuyed 4", "ChangeShuffle 4+0", "ShuffleGained 2 conspop gain"},
         [](const StoreData& d) { return d.Shuffle->valuePremium; },
         4},
        {"destroy",
         [] { S().BuyDestroy(1, "x"); },
         {"DestroyBuyed 2", "ChangeDestroy 1+1", "DestroyGained 1 x"},
         [](const StoreData& d) { return d.Destroy->valuePremium; },
         1},
        {"change",
         [] { S().BuyChange(10, "buyChange 10"); },
         {"ChangeBuyed 10", "ChangeChange 10+0", "ChangeGained 10 buyChange 10"},
         [](const StoreData& d) { return d.Change->valuePremium; },
         10},
        {"coins",
         [] { S().BuyCoins(100, "results", false, AccrualType::Earned); },
         {"CoinBuyed 150", "ChangeCoin 150+0", "CoinGain 100 results Earned"},
         [](const StoreData& d) { return d.Coin->valuePremium; },
         150},
        {"coins without animation",
         [] { S().BuyCoins(100, "quiet", true, AccrualType::Purchased); },
         {"CoinBuyed 150", "CoinGain 100 quiet Purchased"},
         [](const StoreData& d) { return d.Coin->valuePremium; },
         150},
        {"crystals",
         [] { S().BuyCrystal(80, "store purchase", AccrualType::Purchased); },
         {"CrystalBuyed 83", "ChangeCrystal 83+0", "CrystalGain 80 store purchase Purchased"},
         [](const StoreData& d) { return d.Crystal->valuePremium; },
         83},
    };
    for (const Case& c : cases) {
        // The store lives on through the loop, so the wallets are set back for each row; otherwise
        // the second coin row would start from 150 instead of 50.
        Wallets({1, 1}, {2, 0}, {0, 1}, {0, 0}, 50, 3);
        events.clear();
        c.grant();
        EXPECT_EQ(events, c.events) << c.name;
        auto saved = Saved();
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(c.saved(*saved), c.expectSaved) << c.name;
    }
}

// One use costs one booster and takes it from the bonus part while there is any. Undo goes from
// 2+1 to 2+0, while shuffle has no bonus and goes from 2+0 to 1+0. Outside the tutorial the
// analytics line comes first, then the count left, then the change.
TEST_F(StoreTest, BoosterUsesSpendBonusFirstAndReportWhatIsLeft) {
    struct Case {
        const char* name;
        bool tutorial;
        std::function<bool(bool tutorial)> use;
        Strings events;
        std::function<Consumable(const StoreData&)> wallet;
        Consumable after;
    };
    auto undo = [](bool t) {
        UsedUndoEventArgs a;
        a.IsTutorial = t;
        return S().UseUndo(a);
    };
    auto shuffle = [](bool t) {
        UsedShuffleEventArgs a;
        a.IsTutorial = t;
        return S().UseShuffle(a);
    };
    auto change = [](bool t) {
        UsedChangeEventArgs a;
        a.IsTutorial = t;
        return S().UseChange(a);
    };
    // Destroy's arguments also carry the id of an entity, which undo, shuffle and change are not
    // given here.
    auto destroy = [](bool t) {
        UsedDestroyEventArgs a;
        a.IsTutorial = t;
        a.EntityId = "2.3";
        return S().UseDestroy(a);
    };
    // In the tutorial undo and shuffle cost nothing: undo stays at 2+1, yet its used and change
    // events still fire. Destroy is the exception, since it does spend its one booster and ends at
    // 0+0. None of the three tutorial rows raises a spent line, so analytics do not see that
    // destroy either.
    const Case cases[] = {
        {"undo",
         false,
         undo,
         {"UndoSpent", "UsedUndo 2", "ChangeUndo 2+0"},
         [](const StoreData& d) { return *d.Undo; },
         {2, 0}},
        {"shuffle",
         false,
         shuffle,
         {"ShuffleSpent", "UsedShuffle 1", "ChangeShuffle 1+0"},
         [](const StoreData& d) { return *d.Shuffle; },
         {1, 0}},
        {"change",
         false,
         change,
         {"ChangeSpent", "UsedChange 4", "ChangeChange 3+1"},
         [](const StoreData& d) { return *d.Change; },
         {3, 1}},
        {"destroy",
         false,
         destroy,
         {"DestroySpent", "UsedDestroy 0", "ChangeDestroy 0+0"},
         [](const StoreData& d) { return *d.Destroy; },
         {0, 0}},
        {"undo in the tutorial",
         true,
         undo,
         {"UsedUndo 3", "ChangeUndo 2+1"},
         [](const StoreData& d) { return *d.Undo; },
         {2, 1}},
        {"shuffle in the tutorial",
         true,
         shuffle,
         {"UsedShuffle 2", "ChangeShuffle 2+0"},
         [](const StoreData& d) { return *d.Shuffle; },
         {2, 0}},
        {"destroy in the tutorial",
         true,
         destroy,
         {"UsedDestroy 0", "ChangeDestroy 0+0"},
         [](const StoreData& d) { return *d.Destroy; },
         {0, 0}},
    };
    for (const Case& c : cases) {
        // Destroy starts with a bonus booster and none bought, which shows that a bonus alone is
        // enough to pay for a use.
        Wallets({2, 1}, {2, 0}, {0, 1}, {3, 2}, 0, 0);
        events.clear();
        EXPECT_TRUE(c.use(c.tutorial)) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        auto saved = Saved();
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(c.wallet(*saved), c.after) << c.name;
    }
}

// A refused spend returns false, raises no event, leaves the file byte for byte the same and logs
// a warning. Callers can rely on the result alone, with nothing to roll back. A negative amount is
// refused too, as subtracting it would otherwise add to the wallet.
TEST_F(StoreTest, ASpendTheWalletCannotCoverChangesNothing) {
    struct Case {
        const char* name;
        std::function<bool()> spend;
        const char* log;
    };
    // The amounts sit just past the balance, 51 of 50 coins and 4 of 3 crystals, so a limit that
    // is off by one shows up. The conversion row also proves that no coins are granted when the
    // crystals fall short.
    const Case cases[] = {
        {"coins beyond the total", [] { return S().UseCoins(51, "buyUndo 1"); },
         "Not enough coins: 51 asked, 50 held"},
        {"negative coins", [] { return S().UseCoins(-5, "odd"); }, "Not enough coins"},
        {"crystals beyond the total", [] { return S().UseCrystals(4, "chest"); },
         "Not enough crystals: 4 asked, 3 held"},
        {"conversion without the crystals", [] { return S().ConvertHardToSoft(4); }, "Not enough crystals"},
        {"empty undo",
         [] {
             UsedUndoEventArgs a;
             return S().UseUndo(a);
         },
         "Not enough Undo boosters"},
        {"empty destroy",
         [] {
             UsedDestroyEventArgs a;
             return S().UseDestroy(a);
         },
         "Not enough Destroy boosters"},
        {"empty shuffle",
         [] {
             UsedShuffleEventArgs a;
             return S().UseShuffle(a);
         },
         "Not enough Shuffle boosters"},
        {"empty change",
         [] {
             UsedChangeEventArgs a;
             return S().UseChange(a);
         },
         "Not enough Change boosters"},
    };
    for (const Case& c : cases) {
        Wallets({0, 0}, {0, 0}, {0, 0}, {0, 0}, 50, 3);
        // Read after Wallets has saved, so a difference later can come only from the call under
        // test.
        std::string before = FileBytes();
        events.clear();
        logs->Clear();
        EXPECT_FALSE(c.spend()) << c.name;
        EXPECT_TRUE(events.empty()) << c.name << ": " << (events.empty() ? "" : events.front());
        EXPECT_EQ(FileBytes(), before) << c.name;
        EXPECT_EQ(S().AllCoin(), 50) << c.name;
        EXPECT_EQ(S().AllCrystal(), 3) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, c.log)) << c.name;
    }
}

// Spending the exact balance is allowed: 50 of 50 coins leaves 0. The whole event list is
// compared, so a currency spend must raise its change event and none of the others listened to.
TEST_F(StoreTest, CurrencySpendsRaiseTheirChangeAndSave) {
    Wallets({}, {}, {}, {}, 50, 3);
    EXPECT_TRUE(S().UseCoins(50, "buyUndo 1"));
    EXPECT_TRUE(S().UseCrystals(1, "chest"));
    EXPECT_EQ(events, (Strings{"ChangeCoin 0+0", "ChangeCrystal 2+0"}));
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Coin->Value(), 0);
    EXPECT_EQ(saved->Crystal->Value(), 2);
}

TEST_F(StoreTest, CurrencySpendsPlayTheirSoundAShortMomentLater) {
    Wallets({}, {}, {}, {}, 50, 3);
    auto* recorder = engine::Audio::recorder();
    ASSERT_TRUE(recorder);
    recorder->Clear();
    S().UseCoins(10, "buyUndo 1");
    S().UseCrystals(1, "chest");
    // After the first spend 40 coins are left, so 100 is refused and must add no sound; two
    // effects are expected below, not three.
    S().UseCoins(100, "refused");
    EXPECT_TRUE(recorder->Effects().empty());
    // The effects are not recorded at the moment of the spend, which is why the list is still
    // empty above. Moving time on by 0.2 takes the test past the short delay, after which both
    // appear in the order of the spends.
    Advance(0.2f);
    auto effects = recorder->Effects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].clip, "count_down");
    EXPECT_FLOAT_EQ(effects[0].delay, 0.05f);
    EXPECT_EQ(effects[1].clip, "crystal_buy");
}

// The text counts both parts, so 2 bought and 1 bonus shuffles show "3". Only an undo total of
// zero turns into the plus here, and destroy counts as available on its 4 bonus boosters alone.
TEST_F(StoreTest, BoosterTextsShowPlusWhenEmptyElseTheTotal) {
    Wallets({0, 0}, {2, 1}, {0, 4}, {1, 0}, 0, 0);
    EXPECT_EQ(S().UndoString(), "+");
    EXPECT_EQ(S().ShuffleString(), "3");
    EXPECT_EQ(S().DestroyString(), "4");
    EXPECT_EQ(S().ChangeString(), "1");
    EXPECT_FALSE(S().IsUndoAvailable());
    EXPECT_TRUE(S().IsDestroyAvailable());
    EXPECT_EQ(S().ShufflePremium(), 2);
    EXPECT_EQ(S().ShuffleBonus(), 1);
}

// All four boosters raise a change, even the one that had no bonus to lose: change stays at 4+0
// and is still announced. Destroy had nothing but bonus and drops to 0+0. The coins and crystals
// raise nothing.
TEST_F(StoreTest, ClearingTheBonusKeepsTheBoughtPartAndRaisesFourChanges) {
    Wallets({3, 2}, {1, 1}, {0, 5}, {4, 0}, 10, 1);
    S().ClearAllBonus();
    EXPECT_EQ(events,
              (Strings{"ChangeUndo 3+0", "ChangeShuffle 1+0", "ChangeDestroy 0+0", "ChangeChange 4+0"}));
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved->Undo, Consumable(3, 0));
    EXPECT_EQ(*saved->Destroy, Consumable(0, 0));
}

// Unlike clearing the bonus, this empties bought and bonus boosters in memory only. The file keeps
// the old counts until something else saves, so a caller that wants the clearing to last has to
// save as well. Coins are untouched.
TEST_F(StoreTest, ClearingTheBoostersIsSilentAndUnsaved) {
    Wallets({3, 2}, {1, 1}, {0, 5}, {4, 0}, 10, 1);
    std::string before = FileBytes();
    S().ClearConsumables();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(S().UndoCount() + S().ShuffleCount() + S().DestroyCount() + S().ChangeCount(), 0);
    EXPECT_EQ(S().AllCoin(), 10);
}

// One crystal is worth 17 coins, and the shortfall is rounded up to whole crystals. With 50 coins
// and a price of 100, the missing 50 take 3 crystals, as 2 give just 34. A price already covered
// needs 0, never a negative number.
TEST_F(StoreTest, CrystalsNeededRoundUpTheMissingCoins) {
    struct Case {
        int coins;
        int price;
        int crystals;
    };
    const Case cases[] = {{0, 1, 1},    {0, 17, 1},    {0, 18, 2},   {0, 340, 20},
                          {50, 100, 3}, {100, 100, 0}, {120, 100, 0}};
    for (const Case& c : cases) {
        Wallets({}, {}, {}, {}, c.coins, 0);
        EXPECT_EQ(S().NeedHardToConvert(c.price), c.crystals) << c.coins << " coins, price " << c.price;
    }
    // The combined purse counts the coins plus all crystals at the same rate: 10 + 2 * 17 = 44.
    Wallets({}, {}, {}, {}, 10, 2);
    EXPECT_EQ(S().AllCoinWithConvertCrystal(), 44);
}

// Three crystals bring 3 * 17 = 51 coins, so 50 becomes 101. The coins arrive without a ChangeCoin
// line, as in a grant without animation, though their total and analytics are still raised. The
// crystals are taken first, so a failed spend can stop the conversion before any coins are given.
TEST_F(StoreTest, ConversionSpendsCrystalsAndGrantsTheirCoinsSilently) {
    Wallets({}, {}, {}, {}, 50, 3);
    EXPECT_TRUE(S().ConvertHardToSoft(3));
    EXPECT_EQ(events,
              (Strings{"ChangeCrystal 0+0", "CoinBuyed 101", "CoinGain 51 Convert Hard to Soft Earned"}));
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Coin->Value(), 101);
    EXPECT_EQ(saved->Crystal->Value(), 0);
}

// Packs are numbered from 1 to 6. The numbers on either side, 0 and 7, give a count of 0, and
// buying them returns false and raises no event.
TEST_F(StoreTest, CrystalPacksGrantTheirRemoteCounts) {
    const int expected[] = {0, 80, 500, 1200, 2500, 6500, 14000, 0};
    // The store is not reset between packs, so the balance is compared with a running sum: 80
    // after pack 1, 580 after pack 2.
    int total = 0;
    for (int pack = 0; pack <= 7; ++pack) {
        EXPECT_EQ(Store::HardCountPack(pack), expected[pack]) << "pack " << pack;
        events.clear();
        EXPECT_EQ(S().BuyCrystalPack(pack), expected[pack] > 0) << "pack " << pack;
        total += expected[pack];
        EXPECT_EQ(S().AllCrystal(), total) << "pack " << pack;
        if (expected[pack] > 0)
            EXPECT_EQ(events.back(),
                      "CrystalGain " + std::to_string(expected[pack]) + " store purchase Purchased")
                << "pack " << pack;
        else
            EXPECT_TRUE(events.empty()) << "pack " << pack;
    }
}

TEST_F(StoreTest, CardsAndProductsAreRelayed) {
    std::vector<std::pair<HeroId, int>> cards;
    // AddCard belongs to the store object, while the product event below is static, hence the two
    // ways of subscribing.
    S().AddCard += [&cards](HeroId id, int count) {
        cards.emplace_back(id, count);
    };
    std::string product;
    Store::AnalyticsProductBought() +=
        [&product](const std::string& item, int count, int cost, const std::string& currency) {
            product = item + " " + std::to_string(count) + " " + std::to_string(cost) + " " + currency;
        };
    S().BuyHeroCard(HeroId::Hero03, 4);
    S().SendAnalytics("undo", 3, 450, "soft");
    EXPECT_EQ(cards, (std::vector<std::pair<HeroId, int>>{{HeroId::Hero03, 4}}));
    EXPECT_EQ(product, "undo 3 450 soft");
}

TEST_F(StoreTest, VideoChestsCycleThroughTheDesignersList) {
    // The list has to be in place before the store is first asked for a chest. The first number is
    // how many videos a chest takes: none for Box, two for Gold.
    AdsChestsSettings::Instance().AdsChestsSettingsList = {AdsChest(0, ChestType::Box),
                                                           AdsChest(2, ChestType::Gold)};
    ASSERT_TRUE(S().GetAdsChest());
    EXPECT_EQ(S().GetAdsChest()->ChestType, ChestType::Box);
    // A chest that asks for no videos is still finished by one watch, printing 1/0, and the store
    // moves on to Gold.
    S().WatchAdsForChest();
    EXPECT_EQ(events, (Strings{"WatchedAdsForChest 1/0", "AdsChestChanged 3"}));
    events.clear();
    // Gold needs both watches, and the change comes with the second. After the last chest the
    // store starts over at Box.
    S().WatchAdsForChest();
    S().WatchAdsForChest();
    EXPECT_EQ(events, (Strings{"WatchedAdsForChest 1/2", "WatchedAdsForChest 2/2", "AdsChestChanged 2"}));
    auto saved = Saved();
    ASSERT_TRUE(saved);
    // A finished chest has its count set back to 0, so it can be watched again on the next round,
    // and the list keeps its order in the file.
    ASSERT_EQ(saved->AdsChests.size(), 2u);
    EXPECT_EQ(saved->AdsChests[0]->ChestType, ChestType::Box);
    EXPECT_EQ(saved->AdsChests[0]->AdsCurrent, 0);
    EXPECT_EQ(saved->AdsChests[1]->ChestType, ChestType::Gold);
    EXPECT_EQ(saved->AdsChests[1]->AdsCurrent, 0);
}

TEST_F(StoreTest, WithoutVideoChestsWatchingDoesNothing) {
    AdsChestsSettings::Instance().AdsChestsSettingsList.clear(); // a designer's list with none
    EXPECT_FALSE(S().GetAdsChest());
    // The call must cope with there being no current chest: it returns without raising an event.
    S().WatchAdsForChest();
    EXPECT_TRUE(events.empty());
}

// The use spends the bonus undo, leaving 2 bought and 0 bonus. The change bonus was never bought,
// so its return after the relaunch proves that the bonus part is saved in its own right.
TEST_F(StoreTest, WalletsAndTheirBonusSurviveARelaunch) {
    S().BuyCoins(120, "results", false, AccrualType::Earned);
    S().BuyCrystal(7, "gift", AccrualType::Earned);
    S().BuyUndo(2, "store purchase");
    S().AddUndoBonus(1);
    S().AddChangeBonus(2);
    UsedUndoEventArgs use;
    S().UseUndo(use);
    // Without this wait the relaunched store could read the file before the last save had reached
    // it.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    EXPECT_EQ(S().AllCoin(), 120);
    EXPECT_EQ(S().AllCrystal(), 7);
    EXPECT_EQ(S().UndoPremium(), 2);
    EXPECT_EQ(S().UndoBonus(), 0);
    EXPECT_EQ(S().ChangeBonus(), 2);
    EXPECT_EQ(std::filesystem::path(S().FileName()).filename().string(),
              Marvolt::StringExtensions::ToMD5("StoreData"));
}

TEST_F(StoreTest, ADamagedSaveGivesAFreshStoreAndALogLine) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", "not a save file at all"}, {"empty", ""}, {"cut short", "\x00\x01\x00\x00"}};
    for (const Case& c : cases) {
        // Restarting makes the store load again; otherwise the data kept from the previous row
        // would hide the new file. The folder may not exist yet at this point, so it is created
        // next.
        Restart();
        std::filesystem::create_directories(std::filesystem::path(S().FileName()).parent_path());
        {
            // The inner block closes the stream, which flushes the bytes to disk before the store
            // opens the same file.
            std::ofstream out(S().FileName(), std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        logs->Clear();
        int fresh = 0;
        // Subscribed before AllCoin, because that is the first call to need the data and so the
        // one that loads the file and creates the fresh record.
        Store::NewDataCreated() += [&fresh] {
            ++fresh;
        };
        EXPECT_EQ(S().AllCoin(), 0) << c.name;
        EXPECT_EQ(fresh, 1) << c.name;
        EXPECT_FALSE(logs->Lines().empty()) << c.name;
        // The replaced store must be fully usable: this grant saves over the bad file, and the
        // record then loads normally.
        S().BuyCoins(5, "after", false, AccrualType::Earned);
        auto saved = Saved();
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved->Coin->Value(), 5) << c.name;
    }
}

// Loading must give every wallet an object of its own. A null coin wallet becomes an empty one,
// and a shared booster wallet is split with its count kept on both sides.
TEST_F(StoreTest, ASavedStoreLackingWalletsIsMended) {
    auto data = std::make_shared<StoreData>();
    data->Coin = nullptr;
    data->Undo = data->Destroy; // one object for two wallets
    data->Destroy->Add(4);
    Marvolt::Storage::Save(data, S().FileName());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    logs->Clear();
    // The first read triggers the load and the mending, so the warning can be looked for only
    // after it.
    EXPECT_EQ(S().AllCoin(), 0);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "The saved store lacked some of its wallets"));
    S().BuyCoins(3, "x", false, AccrualType::Earned);
    UsedUndoEventArgs use;
    S().UseUndo(use);
    EXPECT_EQ(S().AllCoin(), 3);
    // Both wallets loaded with 4, and one undo was used. If they were still one object, destroy
    // would read 3 as well.
    EXPECT_EQ(S().UndoCount(), 3);
    EXPECT_EQ(S().DestroyCount(), 4);
}

} // namespace
