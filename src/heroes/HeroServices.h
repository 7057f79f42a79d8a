#pragma once
// What a hero asks of the rest of the game, in one place: the coin wallet it pays upgrades
// from and the card grants it counts (both the store's), the save of the heroes (the heroes
// controller saves on HeroDataUpdated), the menu badge recount (NotificationCountChecked,
// which nothing answers until the game menu is built) and the clearing of a hero (each hero
// hears ClearHeroData and clears itself when the id is its own).

#include "common/HeroId.h"

#include "foundation/Event.h"
#include "foundation/Singleton.h"

#include <string>

class HeroServices : public Marvolt::Singleton<HeroServices> {
public:
    // The player's coins (bought and bonus part together).
    static int AllCoin();
    // Spends coins from the store's wallet; false, and nothing spent, when they are not there.
    static bool UseCoins(int count, const std::string& reason);
    // Cards granted to a hero (from chests, the shop, videos, league rewards): every card
    // holder hears every grant.
    static Marvolt::Event<HeroId, int>& AddCard();
    // Forgets a card holder's handler, unless the store is already gone.
    static void RemoveAddCard(Marvolt::HandlerId handler);
    // The heroes' data has changed and is to be saved.
    static void UpdateHeroData();
    // The game menu's badge is to be recounted (heroes new or upgradable); raises
    // NotificationCountChecked.
    static void CheckHeroAndBuildingsToNotificationCount();
    // Returns a hero and its cards to locked (prestige reset, tutorial restart).
    static Marvolt::Event<HeroId>& ClearHeroData();
    static void ClearHeroDataByID(HeroId id);

    // A spend for a hero that the store accepted, with its reason.
    Marvolt::Event<int, const std::string&> CoinsSpent;
    Marvolt::Event<> HeroDataUpdated;
    Marvolt::Event<> NotificationCountChecked;

private:
    friend class Marvolt::Singleton<HeroServices>;
    HeroServices() = default;

    Marvolt::Event<HeroId> clearHeroData_;
};
