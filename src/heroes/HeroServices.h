#pragma once
// What a hero asks of the rest of the game, in one place: the coin wallet it pays upgrades
// from, the card grants it counts, the save of the heroes, the menu badge recount and the
// clearing of a hero. Until the store's wallets and the heroes controller are part of the
// game, the purse and the events here stand in for them; each call then goes to its owner.

#include "heroes/HeroId.h"

#include "foundation/Event.h"
#include "foundation/Singleton.h"

#include <string>

class HeroServices : public Marvolt::Singleton<HeroServices> {
public:
    // The player's coins (bought and bonus part together).
    static int AllCoin();
    // Spends coins, never below 0, and reports the spend with its reason.
    static void UseCoins(int count, const std::string& reason);
    // Cards granted to a hero (from chests, the shop, videos, league rewards): every card
    // holder hears every grant.
    static Marvolt::Event<HeroId, int>& AddCard();
    // Grants cards to a hero.
    static void BuyHeroCard(HeroId id, int count);
    // The heroes' data has changed and is to be saved.
    static void UpdateHeroData();
    // The game menu's badge is to be recounted (heroes new or upgradable).
    static void CheckHeroAndBuildingsToNotificationCount();
    // Returns a hero and its cards to locked (prestige reset, tutorial restart).
    static Marvolt::Event<HeroId>& ClearHeroData();
    static void ClearHeroDataByID(HeroId id);

    // The coin purse: adds coins.
    static void GiveCoins(int count);

    // Raised by the calls above, for those that follow them.
    Marvolt::Event<int, const std::string&> CoinsSpent;
    Marvolt::Event<> HeroDataUpdated;
    Marvolt::Event<> NotificationCountChecked;

private:
    friend class Marvolt::Singleton<HeroServices>;
    HeroServices() = default;

    int coins_ = 0;
    Marvolt::Event<HeroId, int> addCard_;
    Marvolt::Event<HeroId> clearHeroData_;
};
