/*
 * Serves the wallets through a table with one row per type, so grants and spends run the same
 * steps and differ in the row's data and events. Grants go through GrantWallet and spends through
 * Take, which check type and count, change the wallet, save and report. Record is the gate to the
 * saved data and mends lost wallets before they are used. Listeners of the static events are held
 * process-wide, apart from the store object. The paired coin purchase and the bonus calls touch
 * wallets directly, so they save and raise events themselves.
 */
#include "store/Store.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/RemoteData.h"
#include "store/ConvertOffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

// One instance backs the static accessors below. Each accessor returns a reference to its field,
// so callers subscribe to and raise the same event object.
struct StoreEvents {
    Store::StoreEvent<ConsumableChangeEventArgs> changeUndo, changeShuffle, changeDestroy, changeChange,
        changeCoin, changeCrystal;
    Store::StoreEvent<UsedUndoEventArgs> usedUndo;
    Store::StoreEvent<UsedShuffleEventArgs> usedShuffle;
    Store::StoreEvent<UsedChangeEventArgs> usedChange;
    Store::StoreEvent<UsedDestroyEventArgs> usedDestroy;
    Marvolt::Event<int> undoBuyed, shuffleBuyed, destroyBuyed, changeBuyed, coinBuyed, crystalBuyed;
    Marvolt::Event<int, const std::string&> undoGained, shuffleGained, destroyGained, changeGained;
    Marvolt::Event<> undoSpent, shuffleSpent, destroySpent, changeSpent;
    Marvolt::Event<int, const std::string&, AccrualType> coinGain, crystalGain;
    Marvolt::Event<const std::string&, int, int, const std::string&> productBought;
    Marvolt::Event<const AdsChest&> watchedAdsForChest, adsChestChanged;
};

// Process-wide; a test's reset forgets every listener.
StoreEvents& Events() { return engine::ProcessWide<StoreEvents>(); }

} // namespace

// clang-format off
Store::StoreEvent<ConsumableChangeEventArgs>& Store::ChangeUndo() { return Events().changeUndo; }
Store::StoreEvent<ConsumableChangeEventArgs>& Store::ChangeShuffle() { return Events().changeShuffle; }
Store::StoreEvent<ConsumableChangeEventArgs>& Store::ChangeDestroy() { return Events().changeDestroy; }
Store::StoreEvent<ConsumableChangeEventArgs>& Store::ChangeChange() { return Events().changeChange; }
Store::StoreEvent<ConsumableChangeEventArgs>& Store::ChangeCoin() { return Events().changeCoin; }
Store::StoreEvent<ConsumableChangeEventArgs>& Store::ChangeCrystal() { return Events().changeCrystal; }
Store::StoreEvent<UsedUndoEventArgs>& Store::UsedUndo() { return Events().usedUndo; }
Store::StoreEvent<UsedShuffleEventArgs>& Store::UsedShuffle() { return Events().usedShuffle; }
Store::StoreEvent<UsedChangeEventArgs>& Store::UsedChange() { return Events().usedChange; }
Store::StoreEvent<UsedDestroyEventArgs>& Store::UsedDestroy() { return Events().usedDestroy; }
Marvolt::Event<int>& Store::UndoBuyed() { return Events().undoBuyed; }
Marvolt::Event<int>& Store::ShuffleBuyed() { return Events().shuffleBuyed; }
Marvolt::Event<int>& Store::DestroyBuyed() { return Events().destroyBuyed; }
Marvolt::Event<int>& Store::ChangeBuyed() { return Events().changeBuyed; }
Marvolt::Event<int>& Store::CoinBuyed() { return Events().coinBuyed; }
Marvolt::Event<int>& Store::CrystalBuyed() { return Events().crystalBuyed; }
Marvolt::Event<int, const std::string&>& Store::AnalyticsUndoGained() { return Events().undoGained; }
Marvolt::Event<int, const std::string&>& Store::AnalyticsShuffleGained() { return Events().shuffleGained; }
Marvolt::Event<int, const std::string&>& Store::AnalyticsDestroyGained() { return Events().destroyGained; }
Marvolt::Event<int, const std::string&>& Store::AnalyticsChangeGained() { return Events().changeGained; }
Marvolt::Event<>& Store::AnalyticsUndoSpent() { return Events().undoSpent; }
Marvolt::Event<>& Store::AnalyticsShuffleSpent() { return Events().shuffleSpent; }
Marvolt::Event<>& Store::AnalyticsDestroySpent() { return Events().destroySpent; }
Marvolt::Event<>& Store::AnalyticsChangeSpent() { return Events().changeSpent; }
Marvolt::Event<int, const std::string&, AccrualType>& Store::AnalyticsCoinGain() { return Events().coinGain; }
Marvolt::Event<int, const std::string&, AccrualType>& Store::AnalyticsCrystalGain() { return Events().crystalGain; }
Marvolt::Event<const std::string&, int, int, const std::string&>& Store::AnalyticsProductBought() { return Events().productBought; }
Marvolt::Event<const AdsChest&>& Store::WatchedAdsForChest() { return Events().watchedAdsForChest; }
Marvolt::Event<const AdsChest&>& Store::AdsChestChanged() { return Events().adsChestChanged; }
// clang-format on

// The wallet table: for each wallet its field in the record, its name in warnings, the clip
// a spend plays, and its named events. Boosters report gains as (count, reason) and spends
// bare; currencies report gains with their accrual and spends through WalletReported alone.
namespace {

// A null pointer in a row means that the step is skipped, as Report and Take test for it. The
// changed and bought accessors are called untested, so a new row must fill both. The row keeps
// accessor functions, not references to events, which lets the table be constexpr and finds the
// current event at each call.
struct WalletRow {
    WalletType type;
    // A pointer to member: it names the field of StoreData that holds the wallet, and Wallet()
    // applies it to the live record.
    std::shared_ptr<Brickmoor::Consumable> StoreData::*field;
    const char* name;
    const char* spendSound;
    Store::StoreEvent<ConsumableChangeEventArgs>& (*changed)();
    Marvolt::Event<int>& (*bought)();
    Marvolt::Event<int, const std::string&>& (*boosterGained)();
    Marvolt::Event<>& (*boosterSpent)();
    Marvolt::Event<int, const std::string&, AccrualType>& (*currencyGained)();
};

// clang-format off
constexpr WalletRow Wallets[] = {
    {WalletType::Undo, &StoreData::Undo, "Undo boosters", nullptr, &Store::ChangeUndo, &Store::UndoBuyed,
     &Store::AnalyticsUndoGained, &Store::AnalyticsUndoSpent, nullptr},
    {WalletType::Shuffle, &StoreData::Shuffle, "Shuffle boosters", nullptr, &Store::ChangeShuffle,
     &Store::ShuffleBuyed, &Store::AnalyticsShuffleGained, &Store::AnalyticsShuffleSpent, nullptr},
    {WalletType::Destroy, &StoreData::Destroy, "Destroy boosters", nullptr, &Store::ChangeDestroy,
     &Store::DestroyBuyed, &Store::AnalyticsDestroyGained, &Store::AnalyticsDestroySpent, nullptr},
    {WalletType::Change, &StoreData::Change, "Change boosters", nullptr, &Store::ChangeChange,
     &Store::ChangeBuyed, &Store::AnalyticsChangeGained, &Store::AnalyticsChangeSpent, nullptr},
    {WalletType::Coin, &StoreData::Coin, "coins", "count_down", &Store::ChangeCoin, &Store::CoinBuyed,
     nullptr, nullptr, &Store::AnalyticsCoinGain},
    {WalletType::Crystal, &StoreData::Crystal, "crystals", "crystal_buy", &Store::ChangeCrystal,
     &Store::CrystalBuyed, nullptr, nullptr, &Store::AnalyticsCrystalGain},
};
// clang-format on

constexpr WalletType Boosters[] = {WalletType::Undo, WalletType::Shuffle, WalletType::Destroy,
                                   WalletType::Change};

// Indexes without a bounds check, so the type must have passed IsWallet or be a known constant.
const WalletRow& Row(WalletType type) { return Wallets[static_cast<size_t>(type)]; }

// Row i must hold the type whose value is i. If the Coin and Crystal rows were swapped, Row(Coin)
// would return the crystals' row; the assertion below stops the build instead.
constexpr bool RowsInTypeOrder() {
    for (size_t i = 0; i < std::size(Wallets); ++i)
        if (static_cast<size_t>(Wallets[i].type) != i)
            return false;
    return true;
}
static_assert(RowsInTypeOrder(), "the wallet table is indexed by WalletType");

void LogRefused(const char* what, int count, int held) {
    engine::Log::Warning(std::string("Not enough ") + what + ": " + std::to_string(count) + " asked, " +
                         std::to_string(held) + " held; nothing was spent");
}

// Prints the type's number because an unknown type has no row to take a name from.
void LogNoWallet(WalletType type, const char* what) {
    engine::Log::Warning("There is no wallet of type " + std::to_string(static_cast<int>(type)) + " to " +
                         what + "; nothing changed");
}

} // namespace

// The wallets are shared pointers, and Wallet() dereferences them untested, so code here reaches
// the data through this method and not through Data(). A true result from Mend is logged, and the
// save is left to the next change.
StoreData& Store::Record() {
    StoreData& data = Data();
    if (data.Mend())
        engine::Log::Warning("The saved store lacked some of its wallets; they start empty");
    return data;
}

// A negative value would become a huge size_t, so one comparison refuses both ends; with six rows
// the valid indexes are 0 to 5.
bool Store::IsWallet(WalletType type) { return static_cast<size_t>(type) < std::size(Wallets); }

bool Store::IsBooster(WalletType type) {
    return std::find(std::begin(Boosters), std::end(Boosters), type) != std::end(Boosters);
}

Brickmoor::Consumable& Store::Wallet(WalletType type) { return *(Record().*Row(type).field); }

// The type is tested first because Wallet would index past the table for an unknown one.
int Store::Count(WalletType type) { return IsWallet(type) ? Wallet(type).Value() : 0; }

std::string Store::CountString(const Brickmoor::Consumable& wallet) {
    return wallet.Value() > 0 ? std::to_string(wallet.Value()) : "+";
}

// Counts the coins as if every crystal were converted: 100 coins and 3 crystals at a rate of 40
// give 100 + 3 * 40 = 220.
int Store::AllCoinWithConvertCrystal() {
    return AllCoin() + AllCrystal() * static_cast<int>(Marvolt::RemoteData::SoftCountForOneHard);
}

std::shared_ptr<AdsChest> Store::GetAdsChest() {
    auto& chests = Record().AdsChests;
    return chests.empty() ? nullptr : chests.front();
}

// Call it after the wallet has changed, as it reads the amounts itself. The wallet is held by
// reference: if a listener of the first event changes it again, WalletChanged already carries the
// newer amounts.
void Store::RaiseChanged(WalletType type) {
    const Brickmoor::Consumable& wallet = Wallet(type);
    Row(type).changed().SafeInvoke(ConsumableChangeEventArgs(wallet.valuePremium, wallet.valueBonus));
    WalletChanged.SafeInvoke(WalletChangeEventArgs(type, wallet.valuePremium, wallet.valueBonus));
}

void Store::Report(WalletType type, WalletReport::Kind what, int count, const std::string& reason,
                   AccrualType accrualType) {
    // For a spend, the reason holds what was paid for. The row's null pointers choose between the
    // booster and the currency events, so no test of the type is needed.
    const WalletRow& row = Row(type);
    if (what == WalletReport::Kind::Grant) {
        if (row.boosterGained)
            row.boosterGained().SafeInvoke(count, reason);
        if (row.currencyGained)
            row.currencyGained().SafeInvoke(count, reason, accrualType);
    } else if (row.boosterSpent) {
        row.boosterSpent().SafeInvoke();
    }
    WalletReported.SafeInvoke(WalletReport{type, what, count, reason, accrualType});
}

// Grants.

void Store::Grant(WalletType type, int count, const std::string& reason, AccrualType accrualType) {
    GrantWallet(type, count, reason, accrualType, false);
}

void Store::GrantWallet(WalletType type, int count, const std::string& reason, AccrualType accrualType,
                        bool withoutAnimation) {
    if (!IsWallet(type)) {
        LogNoWallet(type, "grant to");
        return;
    }
    // A count of zero is not refused: it runs the whole path, with events, save and report.
    if (count < 0) {
        engine::Log::Warning(std::string("A grant of ") + std::to_string(count) + " " + Row(type).name +
                             " was refused; nothing changed");
        return;
    }
    // The count goes in before anything is announced, because RaiseGrant sends out the wallet's
    // new total.
    Wallet(type).Add(count);
    RaiseGrant(type, count, reason, accrualType, withoutAnimation, true);
}

// Expects the count to be in the wallet already and just announces it. Without animation the
// change events are left out, but the bought event and the report still go out. BuyForCoins clears
// the save flag because it has already saved both wallets together.
void Store::RaiseGrant(WalletType type, int count, const std::string& reason, AccrualType accrualType,
                       bool withoutAnimation, bool save) {
    Row(type).bought().SafeInvoke(Wallet(type).Value());
    if (!withoutAnimation)
        RaiseChanged(type);
    // Comes after the bought and change events and before the report, so listeners of the first
    // two run before this save is requested.
    if (save)
        Save();
    Report(type, WalletReport::Kind::Grant, count, reason, accrualType);
}

void Store::BuyUndo(int count, const std::string& reason) { Grant(WalletType::Undo, count, reason); }

void Store::BuyShuffle(int count, const std::string& reason) { Grant(WalletType::Shuffle, count, reason); }

void Store::BuyDestroy(int count, const std::string& reason) { Grant(WalletType::Destroy, count, reason); }

void Store::BuyChange(int count, const std::string& reason) { Grant(WalletType::Change, count, reason); }

void Store::BuyBooster(ConsumableType type, int count, const std::string& reason) {
    // Grant would also accept a currency, so this test keeps the call to the four booster wallets.
    if (!IsBooster(WalletOf(type))) {
        engine::Log::Warning("There is no booster of type " + std::to_string(static_cast<int>(type)) +
                             "; nothing changed");
        return;
    }
    Grant(WalletOf(type), count, reason);
}

void Store::BuyCoins(int coinCount, const std::string& reason, bool withoutAnimation,
                     AccrualType accrualType) {
    GrantWallet(WalletType::Coin, coinCount, reason, accrualType, withoutAnimation);
}

void Store::BuyCrystal(int crystalCount, const std::string& reason, AccrualType accrualType) {
    GrantWallet(WalletType::Crystal, crystalCount, reason, accrualType, false);
}

int Store::HardCountPack(int pack) {
    using Marvolt::RemoteData;
    // The table holds pointers to the remote values, not their numbers, so a value changed later
    // is seen at the next call. Packs count from 1 and the array from 0: pack 3 reads packs[2],
    // which is hardCountPack3, while packs 0 and 7 fail the range test and give 0.
    static const Marvolt::RemoteValue<int>* const packs[CrystalPackCount] = {
        &RemoteData::hardCountPack1, &RemoteData::hardCountPack2, &RemoteData::hardCountPack3,
        &RemoteData::hardCountPack4, &RemoteData::hardCountPack5, &RemoteData::hardCountPack6};
    return pack >= 1 && pack <= CrystalPackCount ? static_cast<int>(*packs[pack - 1]) : 0;
}

bool Store::BuyCrystalPack(int pack) {
    // Tested here as well because HardCountPack answers 0 for an unknown pack, which would pass as
    // a grant of zero and return true.
    if (pack < 1 || pack > CrystalPackCount) {
        engine::Log::Warning("There is no crystal pack " + std::to_string(pack));
        return false;
    }
    BuyCrystal(HardCountPack(pack), "store purchase", AccrualType::Purchased);
    return true;
}

void Store::PurchaseCrystalPack(int pack, std::function<void(PurchaseResult)> done) {
    if (pack < 1 || pack > 6) {
        engine::Log::Warning("There is no crystal pack " + std::to_string(pack) + " to sell");
        Marvolt::SafeInvoke(done, PurchaseResult::Refused);
        return;
    }
    // Relies on the crystal packs having consecutive values in Pack: pack 1 maps to Crystals1
    // itself and pack 4 to the value three above it.
    auto id = static_cast<Pack>(static_cast<int>(Pack::Crystals1) + pack - 1);
    // The callback owns its copies of pack and done and finds the store through Instance(), so it
    // can run after this call has returned. The grant comes before done, which therefore sees the
    // new crystals.
    PurchaseService::Instance().Buy(id, [pack, done = std::move(done)](PurchaseResult result) {
        // The advertising service has marked the payment (PurchaseService::Confirmed); both
        // records are queued for writing before anything is shown of the purchase.
        if (result == PurchaseResult::Confirmed)
            Store::Instance().BuyCrystalPack(pack);
        Marvolt::SafeInvoke(done, result);
    });
}

// Spends.

bool Store::Take(WalletType type, int count, const std::string& itemType, bool report) {
    // Every check comes before the first side effect, the sound included, so a refusal leaves
    // nothing but a warning. The change event is left to the caller because a booster use has its
    // own event to raise first.
    if (!IsWallet(type)) {
        LogNoWallet(type, "spend from");
        return false;
    }
    const WalletRow& row = Row(type);
    Brickmoor::Consumable& wallet = Wallet(type);
    // Compared with the wallet's total: with 2 held, counts of 3 and -1 are refused, while 0 and 2
    // pass.
    if (count < 0 || count > wallet.Value()) {
        LogRefused(row.name, count, wallet.Value());
        return false;
    }
    if (row.spendSound)
        engine::Audio::PlaySound(row.spendSound, {.delay = 0.05f});
    wallet.Use(count);
    Save();
    if (report)
        Report(type, WalletReport::Kind::Spend, count, itemType, AccrualType::Earned);
    return true;
}

bool Store::Spend(WalletType type, int count, const std::string& itemType) {
    if (!Take(type, count, itemType, true))
        return false;
    // Raised last, once the spend has been passed to Save and reported.
    RaiseChanged(type);
    return true;
}

// Outside the tutorial one booster is spent, saved and reported; the use is then raised
// with what is left, and the wallet's change. A booster that is spent in the tutorial too
// (Destroy) is spent there while the wallet holds one, unreported.
bool Store::UseBooster(WalletType type, UseConsumableEventArgs& args, bool spendInTutorial,
                       const std::function<void()>& raiseUsed) {
    if (spendInTutorial || !args.IsTutorial) {
        // In the tutorial, with 4 held, the count is min(1, 4) = 1; with none held it is 0, which
        // Take accepts, so the use still goes ahead. Outside the tutorial it is 1, and an empty
        // wallet makes Take refuse.
        int count = args.IsTutorial ? std::min(1, Count(type)) : 1;
        if (!Take(type, count, "", !args.IsTutorial))
            return false;
    }
    // Must be set before raiseUsed, whose lambda passes on this same args object; the caller also
    // finds the remaining count in it afterwards.
    args.Count = Count(type);
    raiseUsed();
    // Also raised after a tutorial use that spent nothing, with the amounts unchanged.
    RaiseChanged(type);
    return true;
}

// UseBooster knows the arguments by their base type; the lambda keeps the full type that the event
// needs.
bool Store::UseUndo(UsedUndoEventArgs& args) {
    return UseBooster(WalletType::Undo, args, false, [&] { UsedUndo().SafeInvoke(args); });
}

bool Store::UseShuffle(UsedShuffleEventArgs& args) {
    return UseBooster(WalletType::Shuffle, args, false, [&] { UsedShuffle().SafeInvoke(args); });
}

bool Store::UseChange(UsedChangeEventArgs& args) {
    return UseBooster(WalletType::Change, args, false, [&] { UsedChange().SafeInvoke(args); });
}

bool Store::UseDestroy(UsedDestroyEventArgs& args) {
    return UseBooster(WalletType::Destroy, args, true, [&] { UsedDestroy().SafeInvoke(args); });
}

bool Store::UseCoins(int count, const std::string& itemType) {
    return Spend(WalletType::Coin, count, itemType);
}

bool Store::UseCrystals(int count, const std::string& itemType) {
    return Spend(WalletType::Crystal, count, itemType);
}

bool Store::BuyForCoins(ConsumableType type, int count, int price, const std::string& itemType,
                        const std::string& reason) {
    // A price of zero is allowed but a count of zero is not. With 100 coins a price of 100 passes
    // and 101 is refused. This check and the booster check come before the first change, so
    // nothing ever has to be undone.
    if (count <= 0 || price < 0 || price > AllCoin()) {
        LogRefused("coins", price, AllCoin());
        return false;
    }
    WalletType booster = WalletOf(type);
    if (!IsBooster(booster)) {
        engine::Log::Warning("No booster of type " + std::to_string(static_cast<int>(type)) +
                             " to buy; nothing was spent");
        return false;
    }
    // Changes the wallets directly because Spend and Grant would each save on their own, with only
    // half of the trade in the first save.
    Wallet(WalletType::Coin).Use(price);
    Wallet(booster).Add(count);
    // Saved once both wallets have changed and before any event, so a listener that reads either
    // wallet sees the finished trade.
    Save();
    engine::Audio::PlaySound(Row(WalletType::Coin).spendSound, {.delay = 0.05f});
    RaiseChanged(WalletType::Coin);
    Report(WalletType::Coin, WalletReport::Kind::Spend, price, itemType, AccrualType::Earned);
    // The last argument is the save flag, off because the save above already covers the boosters.
    RaiseGrant(booster, count, reason, AccrualType::Earned, false, false);
    return true;
}

// The per-game bonus.

void Store::AddBonus(WalletType type, int count) {
    // Adds to the bonus part, which spends use up first. It raises the change events but neither
    // the bought event nor a grant report, so analytics do not count it. The type is not tested:
    // the callers pass fixed booster types.
    Wallet(type).AddBonus(count);
    RaiseChanged(type);
    Save();
}

void Store::AddUndoBonus(int count) { AddBonus(WalletType::Undo, count); }

void Store::AddShuffleBonus(int count) { AddBonus(WalletType::Shuffle, count); }

void Store::AddDestroyBonus(int count) { AddBonus(WalletType::Destroy, count); }

void Store::AddChangeBonus(int count) { AddBonus(WalletType::Change, count); }

void Store::ClearAllBonus() {
    // Clearing and raising are separate loops so that all four bonuses are gone before the first
    // event; a listener that reads another booster then does not meet its old bonus.
    for (WalletType type : Boosters)
        Wallet(type).ClearBonus();
    for (WalletType type : Boosters)
        RaiseChanged(type);
    Save();
}

void Store::ClearConsumables() {
    // Resets the wallet object behind the pointer and does not replace the pointer, so the record
    // keeps the same wallet objects. A caller that needs events and a save uses EmptyConsumables.
    for (WalletType type : Boosters)
        Wallet(type) = {};
}

void Store::EmptyConsumables() {
    // All four boosters are emptied before the first event, so listeners never see a half-emptied
    // set.
    ClearConsumables();
    for (WalletType type : Boosters)
        RaiseChanged(type);
    Save();
}

// Conversion.

int Store::NeedHardToConvert(int needSoft) {
    int missing = needSoft - AllCoin();
    if (missing <= 0)
        return 0;
    // Rounds up, since a part of a crystal cannot be spent. For a price of 250 with 100 coins at a
    // rate of 40, 150 are missing, 150 / 40 = 3.75, and the answer is 4. Without the cast to
    // double, integer division would drop the fraction before ceil saw it.
    return static_cast<int>(
        std::ceil(static_cast<double>(missing) / static_cast<int>(Marvolt::RemoteData::SoftCountForOneHard)));
}

bool Store::ConvertHardToSoft(int hardCount) {
    // Worked out once, so the spend's label and the grant name the same amount: 4 crystals at a
    // rate of 40 give "convertToCoins160" and 160 coins.
    int coins = hardCount * static_cast<int>(Marvolt::RemoteData::SoftCountForOneHard);
    // The crystals go first: if they are refused, the method returns before any coin is granted. A
    // negative count is refused here too.
    if (!UseCrystals(hardCount, "convertToCoins" + std::to_string(coins)))
        return false;
    // The true argument leaves out the coins' change events, so a screen that shows coins must
    // refresh them itself.
    BuyCoins(coins, "Convert Hard to Soft", true, AccrualType::Earned);
    return true;
}

// Rewarded-video chests.

void Store::WatchAdsForChest() {
    StoreData& data = Record();
    if (data.AdsChests.empty())
        return;
    // Holds its own reference because NextAdsChest changes which chest is in front; head remains
    // the chest this video counted for.
    std::shared_ptr<AdsChest> head = data.AdsChests.front();
    head->Watch();
    WatchedAdsForChest().SafeInvoke(*head);
    if (head->IsComplete()) {
        // Runs after the watch event, so that event carries the completed chest and
        // AdsChestChanged the new front one. The list must still hold a chest afterwards, as its
        // front is dereferenced at once.
        data.NextAdsChest();
        AdsChestChanged().SafeInvoke(*data.AdsChests.front());
    }
    // One save covers both the counted video and the change of chest.
    Save();
}

void Store::ProposeConvert(int cost, std::function<void()> Positive, std::function<void(int)> NotEnough,
                           std::function<void()> Negative) {
    // Nothing is spent here: the offer carries figures taken from the wallets now. For a cost of
    // 250 with 100 coins at a rate of 40 it asks for 4 crystals and names 150 missing coins. When
    // the coins suffice both are 0, and the offer is still asked.
    ConvertOffer offer;
    offer.cost = cost;
    offer.hardCount = NeedHardToConvert(cost);
    offer.missingCoins = std::max(0, cost - AllCoin());
    offer.Positive = std::move(Positive);
    offer.NotEnough = std::move(NotEnough);
    offer.Negative = std::move(Negative);
    ConvertOfferAnswers::Current().Ask(offer);
}

// Answers when no dialog is there to ask: it declines at once through Negative, so the caller
// still gets an answer, and it calls neither Positive nor NotEnough.
void ConvertOfferAnswers::Ask(const ConvertOffer& offer) {
    engine::Log::Warning("[Store] no dialog asks the conversion offer of " + std::to_string(offer.cost) +
                         " coins: declined");
    Marvolt::SafeInvoke(offer.Negative);
}
