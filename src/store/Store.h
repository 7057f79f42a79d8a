#pragma once
// The one controller of the game's economy: owns the six wallets (coins, crystals and the
// Undo, Shuffle, Destroy and Change boosters), grants and spends on behalf of every screen,
// converts crystals into coins, keeps the per-game booster bonus of the equipped heroes and
// raises the events by which every counter, button, dialog and mission follows the wallets.
// The wallets are one table by WalletType: Grant, Spend and Count serve every wallet, and the
// named calls (BuyUndo, UseCoins, AllCoin ...) are thin calls over them. Every change raises
// its wallet's Change… event and WalletChanged and saves the record (file MD5("StoreData"));
// every grant and spend is reported through WalletReported beside its named Analytics… event.
// Callers test affordability first; a spend the wallet cannot cover (or a negative count)
// changes nothing, logs a warning and returns false. Main thread only.

#include "common/AccrualType.h"
#include "common/HeroId.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "store/AdsChest.h"
#include "store/ConsumableChangeEventArgs.h"
#include "store/ConsumableType.h"
#include "store/EventHandle.h"
#include "store/PurchaseService.h"
#include "store/StoreData.h"
#include "store/UsedChangeEventArgs.h"
#include "store/UsedDestroyEventArgs.h"
#include "store/UsedShuffleEventArgs.h"
#include "store/UsedUndoEventArgs.h"
#include "store/WalletChangeEventArgs.h"
#include "store/WalletReport.h"
#include "store/WalletType.h"

#include <functional>
#include <memory>
#include <string>

class Store : public Marvolt::Manager<Store, StoreData> {
public:
    template <class T> using StoreEvent = Marvolt::Event<const T&>;

    // Wallet changes: the wallet's two parts after the change.
    static StoreEvent<ConsumableChangeEventArgs>& ChangeUndo();
    static StoreEvent<ConsumableChangeEventArgs>& ChangeShuffle();
    static StoreEvent<ConsumableChangeEventArgs>& ChangeDestroy();
    static StoreEvent<ConsumableChangeEventArgs>& ChangeChange();
    static StoreEvent<ConsumableChangeEventArgs>& ChangeCoin();
    static StoreEvent<ConsumableChangeEventArgs>& ChangeCrystal();
    // Booster uses, with what is left.
    static StoreEvent<UsedUndoEventArgs>& UsedUndo();
    static StoreEvent<UsedShuffleEventArgs>& UsedShuffle();
    static StoreEvent<UsedChangeEventArgs>& UsedChange();
    static StoreEvent<UsedDestroyEventArgs>& UsedDestroy();
    // Grants: the wallet's total after the grant.
    static Marvolt::Event<int>& UndoBuyed();
    static Marvolt::Event<int>& ShuffleBuyed();
    static Marvolt::Event<int>& DestroyBuyed();
    static Marvolt::Event<int>& ChangeBuyed();
    static Marvolt::Event<int>& CoinBuyed();
    static Marvolt::Event<int>& CrystalBuyed();
    // For analytics: (count, reason).
    static Marvolt::Event<int, const std::string&>& AnalyticsUndoGained();
    static Marvolt::Event<int, const std::string&>& AnalyticsShuffleGained();
    static Marvolt::Event<int, const std::string&>& AnalyticsDestroyGained();
    static Marvolt::Event<int, const std::string&>& AnalyticsChangeGained();
    static Marvolt::Event<>& AnalyticsUndoSpent();
    static Marvolt::Event<>& AnalyticsShuffleSpent();
    static Marvolt::Event<>& AnalyticsDestroySpent();
    static Marvolt::Event<>& AnalyticsChangeSpent();
    static Marvolt::Event<int, const std::string&, AccrualType>& AnalyticsCoinGain();
    static Marvolt::Event<int, const std::string&, AccrualType>& AnalyticsCrystalGain();
    // (item name, count, cost, currency)
    static Marvolt::Event<const std::string&, int, int, const std::string&>& AnalyticsProductBought();
    static Marvolt::Event<const AdsChest&>& WatchedAdsForChest();
    static Marvolt::Event<const AdsChest&>& AdsChestChanged();

    // Hero cards granted: (hero, count).
    Marvolt::Event<HeroId, int> AddCard;
    // Every wallet change, with the wallet's type: raised right after the wallet's own
    // Change… event (and, like it, not by the conversion's silent coin grant).
    Marvolt::Event<const WalletChangeEventArgs&> WalletChanged;
    // Every grant and spend, for analytics: raised beside the named Analytics… events.
    Marvolt::Event<const WalletReport&> WalletReported;

    // The wallet's total; 0 for a type that is no wallet.
    int Count(WalletType type);
    // Adds count to the wallet's bought part, raises its …Buyed and change events, saves and
    // reports the grant. A negative count (or a type that is no wallet) is refused with a
    // warning: nothing changes.
    void Grant(WalletType type, int count, const std::string& reason,
               AccrualType accrualType = AccrualType::Earned);
    // Spends count (bonus part first), saves, reports the spend (itemType is what it paid
    // for) and raises the change events. A count the wallet cannot cover, a negative count or
    // a type that is no wallet is refused: false, nothing changes, nothing is saved.
    bool Spend(WalletType type, int count, const std::string& itemType);

    int UndoCount() { return Count(WalletType::Undo); }
    int ShuffleCount() { return Count(WalletType::Shuffle); }
    int DestroyCount() { return Count(WalletType::Destroy); }
    int ChangeCount() { return Count(WalletType::Change); }
    int UndoPremium() { return Undo().valuePremium; }
    int ShufflePremium() { return Shuffle().valuePremium; }
    int DestroyPremium() { return Destroy().valuePremium; }
    int ChangePremium() { return Change().valuePremium; }
    int UndoBonus() { return Undo().valueBonus; }
    int ShuffleBonus() { return Shuffle().valueBonus; }
    int DestroyBonus() { return Destroy().valueBonus; }
    int ChangeBonus() { return Change().valueBonus; }
    bool IsUndoAvailable() { return UndoCount() > 0; }
    bool IsShuffleAvailable() { return ShuffleCount() > 0; }
    bool IsDestroyAvailable() { return DestroyCount() > 0; }
    bool IsChangeAvailable() { return ChangeCount() > 0; }
    // "+" when the booster is not available, else its total.
    std::string UndoString() { return CountString(Undo()); }
    std::string ShuffleString() { return CountString(Shuffle()); }
    std::string DestroyString() { return CountString(Destroy()); }
    std::string ChangeString() { return CountString(Change()); }
    int AllCoin() { return Count(WalletType::Coin); }
    int AllCrystal() { return Count(WalletType::Crystal); }
    int AllCoinWithConvertCrystal();
    // The chest the next rewarded videos count toward; null when the designer listed none.
    std::shared_ptr<AdsChest> GetAdsChest();

    // Grants to the bought part.
    void BuyUndo(int count, const std::string& reason);
    void BuyShuffle(int count, const std::string& reason);
    void BuyDestroy(int count, const std::string& reason);
    void BuyChange(int count, const std::string& reason);
    // The one of the four above for the booster's type.
    void BuyBooster(ConsumableType type, int count, const std::string& reason);
    // Without animation the coins grow silently: no ChangeCoin.
    void BuyCoins(int coinCount, const std::string& reason, bool withoutAnimation, AccrualType accrualType);
    void BuyCrystal(int crystalCount, const std::string& reason, AccrualType accrualType);
    // The store's crystal packs, numbered from 1.
    static constexpr int CrystalPackCount = 6;
    // The crystals of store pack 1 to 6; 0 for any other pack.
    static int HardCountPack(int pack);
    // Grants the crystals of store pack 1 to 6 as purchased; any other pack grants nothing
    // (false). Only a confirmed purchase calls it (PurchaseCrystalPack).
    bool BuyCrystalPack(int pack);
    // Sells crystal pack 1 to 6 through the purchase port: a confirmed purchase grants the
    // pack's crystals (the advertising service records the real-money purchase), both saved
    // at the confirmation;
    // any other answer grants nothing. done (may be empty) gets the answer; a pack that is no
    // crystal pack is refused without asking.
    void PurchaseCrystalPack(int pack, std::function<void(PurchaseResult)> done = {});

    // Booster uses. Outside the tutorial (and for Destroy always) one booster is spent. A
    // use with an empty wallet outside the tutorial is refused: nothing changes, nothing is
    // raised, false.
    bool UseUndo(UsedUndoEventArgs& args);
    bool UseShuffle(UsedShuffleEventArgs& args);
    bool UseChange(UsedChangeEventArgs& args);
    bool UseDestroy(UsedDestroyEventArgs& args);
    // Spends currency; a count the wallet cannot cover is refused (false, nothing changes).
    bool UseCoins(int count, const std::string& itemType);
    bool UseCrystals(int count, const std::string& itemType);
    // Buys count boosters of a type for a coin price in one step: both wallets change and are
    // saved together, so no file ever holds the coins spent without the boosters. A price the
    // coins cannot cover is refused (false, nothing changes, a warning).
    bool BuyForCoins(ConsumableType type, int count, int price, const std::string& itemType,
                     const std::string& reason);

    void AddUndoBonus(int count);
    void AddShuffleBonus(int count);
    void AddDestroyBonus(int count);
    void AddChangeBonus(int count);
    // Zeroes the four boosters' bonus parts, raises their change events (Undo, Shuffle,
    // Destroy, Change) and saves once.
    void ClearAllBonus();
    // Zeroes both parts of the four boosters, silently and without saving.
    void ClearConsumables();
    // Empties both parts of the four booster wallets, raises their change events and saves.
    void EmptyConsumables();

    // Crystals that cover the coins missing for a price; 0 when the coins suffice.
    int NeedHardToConvert(int needSoft);
    // Spends the crystals and grants their coins silently; false (and nothing changes) when
    // the crystals are not there.
    bool ConvertHardToSoft(int hardCount);
    // Offers the player to convert the crystals a coin price lacks, as a request to the
    // installed answers (store/ConvertOffer: the conversion dialog); any callback may be empty.
    void ProposeConvert(int cost, std::function<void()> Positive, std::function<void(int)> NotEnough,
                        std::function<void()> Negative);

    void BuyHeroCard(HeroId id, int count) { AddCard.SafeInvoke(id, count); }
    void SendAnalytics(const std::string& itemName, int count, int cost, const std::string& currency) {
        AnalyticsProductBought().SafeInvoke(itemName, count, cost, currency);
    }
    // Counts one rewarded video toward the head chest; a completed chest goes to the back.
    void WatchAdsForChest();

private:
    friend class Marvolt::Manager<Store, StoreData>;
    Store() = default;

    Brickmoor::Consumable& Undo() { return Wallet(WalletType::Undo); }
    Brickmoor::Consumable& Shuffle() { return Wallet(WalletType::Shuffle); }
    Brickmoor::Consumable& Destroy() { return Wallet(WalletType::Destroy); }
    Brickmoor::Consumable& Change() { return Wallet(WalletType::Change); }
    // The wallet of a valid type (callers check IsWallet first).
    Brickmoor::Consumable& Wallet(WalletType type);
    static bool IsWallet(WalletType type);
    static bool IsBooster(WalletType type);
    StoreData& Record();
    static std::string CountString(const Brickmoor::Consumable& wallet);

    // The table's steps, shared by the named calls.
    void GrantWallet(WalletType type, int count, const std::string& reason, AccrualType accrualType,
                     bool withoutAnimation);
    void RaiseGrant(WalletType type, int count, const std::string& reason, AccrualType accrualType,
                    bool withoutAnimation, bool save);
    // Checks, spends, saves and reports (when report is set); raises no change event.
    bool Take(WalletType type, int count, const std::string& itemType, bool report);
    void Report(WalletType type, WalletReport::Kind what, int count, const std::string& reason,
                AccrualType accrualType);
    void RaiseChanged(WalletType type);
    bool UseBooster(WalletType type, UseConsumableEventArgs& args, bool spendInTutorial,
                    const std::function<void()>& raiseUsed);
    void AddBonus(WalletType type, int count);
};
