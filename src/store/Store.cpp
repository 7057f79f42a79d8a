#include "store/Store.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/RemoteData.h"
#include "localization/Texts.h"
#include "ui/DialogData.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <algorithm>

#include <cmath>
#include <cstdlib>

namespace {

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

// Process-wide like the store's events; a test's reset forgets every listener.
StoreEvents& Events() {
    static std::unique_ptr<StoreEvents> events;
    if (!events) {
        events = std::make_unique<StoreEvents>();
        engine::Resettable::Register([] { events.reset(); });
    }
    return *events;
}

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

StoreData& Store::Record() {
    StoreData& data = Data();
    if (data.Mend())
        engine::Log::Warning("The saved store lacked some of its wallets; they start empty");
    return data;
}

Brickmoor::Consumable& Store::Wallet(std::shared_ptr<Brickmoor::Consumable> StoreData::*wallet) {
    return *(Record().*wallet);
}

std::string Store::CountString(const Brickmoor::Consumable& wallet) {
    return wallet.Value() > 0 ? std::to_string(wallet.Value()) : "+";
}

int Store::AllCoinWithConvertCrystal() {
    return AllCoin() + AllCrystal() * static_cast<int>(Marvolt::RemoteData::SoftCountForOneHard);
}

std::shared_ptr<AdsChest> Store::GetAdsChest() {
    auto& chests = Record().AdsChests;
    return chests.empty() ? nullptr : chests.front();
}

// Grants.

void Store::BuyUndo(int count, const std::string& reason) {
    Undo().Add(count);
    UndoBuyed().SafeInvoke(UndoCount());
    ChangeUndo().SafeInvoke(Args(Undo()));
    AnalyticsUndoGained().SafeInvoke(count, reason);
    Save();
}

void Store::BuyShuffle(int count, const std::string& reason) {
    Shuffle().Add(count);
    ShuffleBuyed().SafeInvoke(ShuffleCount());
    ChangeShuffle().SafeInvoke(Args(Shuffle()));
    AnalyticsShuffleGained().SafeInvoke(count, reason);
    Save();
}

void Store::BuyDestroy(int count, const std::string& reason) {
    Destroy().Add(count);
    DestroyBuyed().SafeInvoke(DestroyCount());
    ChangeDestroy().SafeInvoke(Args(Destroy()));
    AnalyticsDestroyGained().SafeInvoke(count, reason);
    Save();
}

void Store::BuyChange(int count, const std::string& reason) {
    Change().Add(count);
    ChangeBuyed().SafeInvoke(ChangeCount());
    ChangeChange().SafeInvoke(Args(Change()));
    AnalyticsChangeGained().SafeInvoke(count, reason);
    Save();
}

void Store::BuyBooster(ConsumableType type, int count, const std::string& reason) {
    switch (type) {
    case ConsumableType::Undo:
        BuyUndo(count, reason);
        break;
    case ConsumableType::Shuffle:
        BuyShuffle(count, reason);
        break;
    case ConsumableType::Destroy:
        BuyDestroy(count, reason);
        break;
    case ConsumableType::Hand:
        BuyChange(count, reason);
        break;
    }
}

void Store::BuyCoins(int coinCount, const std::string& reason, bool withoutAnimation,
                     AccrualType accrualType) {
    Coin().Add(coinCount);
    CoinBuyed().SafeInvoke(AllCoin());
    if (!withoutAnimation)
        ChangeCoin().SafeInvoke(Args(Coin()));
    Save();
    AnalyticsCoinGain().SafeInvoke(coinCount, reason, accrualType);
}

void Store::BuyCrystal(int crystalCount, const std::string& reason, AccrualType accrualType) {
    Crystal().Add(crystalCount);
    CrystalBuyed().SafeInvoke(AllCrystal());
    ChangeCrystal().SafeInvoke(Args(Crystal()));
    Save();
    AnalyticsCrystalGain().SafeInvoke(crystalCount, reason, accrualType);
}

int Store::HardCountPack(int pack) {
    using Marvolt::RemoteData;
    switch (pack) {
    case 1:
        return RemoteData::hardCountPack1;
    case 2:
        return RemoteData::hardCountPack2;
    case 3:
        return RemoteData::hardCountPack3;
    case 4:
        return RemoteData::hardCountPack4;
    case 5:
        return RemoteData::hardCountPack5;
    case 6:
        return RemoteData::hardCountPack6;
    default:
        return 0;
    }
}

bool Store::BuyCrystalPack(int pack) {
    if (pack < 1 || pack > 6) {
        engine::Log::Warning("There is no crystal pack " + std::to_string(pack));
        return false;
    }
    BuyCrystal(HardCountPack(pack), "store purchase", AccrualType::Earned);
    return true;
}

// Spends.

namespace {

void LogRefused(const char* what, int count, int held) {
    engine::Log::Warning(std::string("Not enough ") + what + ": " + std::to_string(count) + " asked, " +
                         std::to_string(held) + " held; nothing was spent");
}

// Outside the tutorial one booster is spent, saved and reported; the use is then raised
// with what is left, and the wallet's change.
template <class Args, class SpentEvent, class UsedEvent, class ChangeEvent>
bool UseBooster(Store& store, Brickmoor::Consumable& wallet, Args& args, bool spendInTutorial,
                const char* name, SpentEvent& spent, UsedEvent& used, ChangeEvent& change) {
    bool spends = spendInTutorial || !args.IsTutorial;
    if (spends && !args.IsTutorial && !wallet.IsAvailable(1)) {
        LogRefused(name, 1, wallet.Value());
        return false;
    }
    if (spends) {
        wallet.Use(1);
        store.Save();
    }
    if (!args.IsTutorial)
        spent.SafeInvoke();
    args.Count = wallet.Value();
    used.SafeInvoke(args);
    change.SafeInvoke(ConsumableChangeEventArgs(wallet.valuePremium, wallet.valueBonus));
    return true;
}

} // namespace

bool Store::UseUndo(UsedUndoEventArgs& args) {
    return UseBooster(*this, Undo(), args, false, "Undo boosters", AnalyticsUndoSpent(), UsedUndo(),
                      ChangeUndo());
}

bool Store::UseShuffle(UsedShuffleEventArgs& args) {
    return UseBooster(*this, Shuffle(), args, false, "Shuffle boosters", AnalyticsShuffleSpent(),
                      UsedShuffle(), ChangeShuffle());
}

bool Store::UseChange(UsedChangeEventArgs& args) {
    return UseBooster(*this, Change(), args, false, "Change boosters", AnalyticsChangeSpent(), UsedChange(),
                      ChangeChange());
}

bool Store::UseDestroy(UsedDestroyEventArgs& args) {
    return UseBooster(*this, Destroy(), args, true, "Destroy boosters", AnalyticsDestroySpent(),
                      UsedDestroy(), ChangeDestroy());
}

bool Store::UseCoins(int count, const std::string& /*itemType*/) {
    if (count < 0 || count > AllCoin()) {
        LogRefused("coins", count, AllCoin());
        return false;
    }
    engine::Audio::PlaySound("count_down", {.delay = 0.05f});
    Coin().Use(count);
    Save();
    ChangeCoin().SafeInvoke(Args(Coin()));
    return true;
}

bool Store::UseCrystals(int count, const std::string& /*itemType*/) {
    if (count < 0 || count > AllCrystal()) {
        LogRefused("crystals", count, AllCrystal());
        return false;
    }
    engine::Audio::PlaySound("crystal_buy", {.delay = 0.05f});
    Crystal().Use(count);
    Save();
    ChangeCrystal().SafeInvoke(Args(Crystal()));
    return true;
}

bool Store::BuyForCoins(ConsumableType type, int count, int price, const std::string& /*itemType*/,
                        const std::string& reason) {
    if (count <= 0 || price < 0 || price > AllCoin()) {
        LogRefused("coins", price, AllCoin());
        return false;
    }
    Brickmoor::Consumable* wallet = nullptr;
    Marvolt::Event<int>* bought = nullptr;
    StoreEvent<ConsumableChangeEventArgs>* changed = nullptr;
    Marvolt::Event<int, const std::string&>* gained = nullptr;
    switch (type) {
    case ConsumableType::Undo:
        wallet = &Undo(), bought = &UndoBuyed(), changed = &ChangeUndo(), gained = &AnalyticsUndoGained();
        break;
    case ConsumableType::Shuffle:
        wallet = &Shuffle(), bought = &ShuffleBuyed(), changed = &ChangeShuffle(),
        gained = &AnalyticsShuffleGained();
        break;
    case ConsumableType::Destroy:
        wallet = &Destroy(), bought = &DestroyBuyed(), changed = &ChangeDestroy(),
        gained = &AnalyticsDestroyGained();
        break;
    case ConsumableType::Hand:
        wallet = &Change(), bought = &ChangeBuyed(), changed = &ChangeChange(),
        gained = &AnalyticsChangeGained();
        break;
    default:
        engine::Log::Warning("No booster of type " + std::to_string(static_cast<int>(type)) +
                             " to buy; nothing was spent");
        return false;
    }
    Coin().Use(price);
    wallet->Add(count);
    Save();
    engine::Audio::PlaySound("count_down", {.delay = 0.05f});
    ChangeCoin().SafeInvoke(Args(Coin()));
    bought->SafeInvoke(wallet->Value());
    changed->SafeInvoke(Args(*wallet));
    gained->SafeInvoke(count, reason);
    return true;
}

// The per-game bonus.

void Store::AddUndoBonus(int count) {
    Undo().AddBonus(count);
    ChangeUndo().SafeInvoke(Args(Undo()));
    Save();
}

void Store::AddShuffleBonus(int count) {
    Shuffle().AddBonus(count);
    ChangeShuffle().SafeInvoke(Args(Shuffle()));
    Save();
}

void Store::AddDestroyBonus(int count) {
    Destroy().AddBonus(count);
    ChangeDestroy().SafeInvoke(Args(Destroy()));
    Save();
}

void Store::AddChangeBonus(int count) {
    Change().AddBonus(count);
    ChangeChange().SafeInvoke(Args(Change()));
    Save();
}

void Store::ClearAllBonus() {
    Undo().ClearBonus();
    Shuffle().ClearBonus();
    Destroy().ClearBonus();
    Change().ClearBonus();
    ChangeUndo().SafeInvoke(Args(Undo()));
    ChangeShuffle().SafeInvoke(Args(Shuffle()));
    ChangeDestroy().SafeInvoke(Args(Destroy()));
    ChangeChange().SafeInvoke(Args(Change()));
    Save();
}

void Store::ClearConsumables() {
    Undo() = {};
    Shuffle() = {};
    Destroy() = {};
    Change() = {};
}

// Conversion.

int Store::NeedHardToConvert(int needSoft) {
    int missing = needSoft - AllCoin();
    if (missing <= 0)
        return 0;
    return static_cast<int>(
        std::ceil(static_cast<double>(missing) / static_cast<int>(Marvolt::RemoteData::SoftCountForOneHard)));
}

bool Store::ConvertHardToSoft(int hardCount) {
    int coins = hardCount * static_cast<int>(Marvolt::RemoteData::SoftCountForOneHard);
    if (!UseCrystals(hardCount, "convertToCoins" + std::to_string(coins)))
        return false;
    BuyCoins(coins, "Convert Hard to Soft", true, AccrualType::Earned);
    return true;
}

// Rewarded-video chests.

void Store::WatchAdsForChest() {
    StoreData& data = Record();
    if (data.AdsChests.empty())
        return;
    std::shared_ptr<AdsChest> head = data.AdsChests.front();
    head->Watch();
    WatchedAdsForChest().SafeInvoke(*head);
    if (head->IsComplete()) {
        data.NextAdsChest();
        AdsChestChanged().SafeInvoke(*data.AdsChests.front());
    }
    Save();
}

void Store::ProposeConvert(int cost, std::function<void()> Positive, std::function<void(int)> NotEnough,
                           std::function<void()> Negative) {
    using Marvolt::UI::DialogData;
    using Marvolt::UI::MonologData;
    using Marvolt::UI::ViewParam;
    int hardCount = NeedHardToConvert(cost);
    int missingCoins = std::max(0, cost - AllCoin());
    auto dialog = std::make_shared<DialogData>(Marvolt::Localization::Texts::Store_convert_hard(missingCoins),
                                               MentorEmotion::Cunning, MentorAlign::Center);
    // The answer is decided when it is given: the crystals may have changed meanwhile.
    dialog->ClickPositive = [hardCount, Positive, NotEnough] {
        Store& store = Store::Instance();
        if (store.AllCrystal() >= hardCount) {
            store.ConvertHardToSoft(hardCount);
            Marvolt::SafeInvoke(Positive);
            return;
        }
        int missing = hardCount - store.AllCrystal();
        auto monolog = std::make_shared<MonologData>(
            Marvolt::Localization::Texts::Store_convert_notEnoughCrystal(missing), MentorEmotion::Cunning);
        monolog->OnClose = [NotEnough, missing] {
            Marvolt::SafeInvoke(NotEnough, missing);
        };
        PopupManager::Open(PopupID::Monolog, std::make_shared<ViewParam>(monolog));
    };
    dialog->ClickNegative = [Negative] {
        Marvolt::SafeInvoke(Negative);
    };
    auto param = std::make_shared<ViewParam>(dialog);
    param->Add("hardCount", hardCount);
    PopupManager::Open(PopupID::ConvertDialog, param);
}
