/*
 * Passes the heroes' wallet and card requests on to the store and raises this singleton's own
 * events for saving, badge recounts and clearing.
 */
#include "heroes/HeroServices.h"

#include "store/Store.h"

int HeroServices::AllCoin() { return Store::Instance().AllCoin(); }

bool HeroServices::UseCoins(int count, const std::string& reason) {
    if (!Store::Instance().UseCoins(count, reason))
        return false;
    // Raised only once the store has accepted the spend, so listeners hear nothing of a refused
    // one.
    Instance().CoinsSpent.SafeInvoke(count, reason);
    return true;
}

Marvolt::Event<HeroId, int>& HeroServices::AddCard() { return Store::Instance().AddCard; }

void HeroServices::RemoveAddCard(Marvolt::HandlerId handler) {
    // A handler of 0 was never added, and the store is tested first because it may be gone before
    // its listeners.
    if (handler && Store::HasInstance())
        Store::Instance().AddCard.Remove(handler);
}

void HeroServices::UpdateHeroData() { Instance().HeroDataUpdated.SafeInvoke(); }

void HeroServices::CheckHeroAndBuildingsToNotificationCount() {
    Instance().NotificationCountChecked.SafeInvoke();
}

Marvolt::Event<HeroId>& HeroServices::ClearHeroData() { return Instance().clearHeroData_; }

void HeroServices::ClearHeroDataByID(HeroId id) { Instance().clearHeroData_.SafeInvoke(id); }
