#include "heroes/HeroServices.h"

#include <algorithm>

int HeroServices::AllCoin() { return Instance().coins_; }

void HeroServices::UseCoins(int count, const std::string& reason) {
    auto& self = Instance();
    self.coins_ = std::max(0, self.coins_ - std::max(0, count));
    self.CoinsSpent.SafeInvoke(count, reason);
}

Marvolt::Event<HeroId, int>& HeroServices::AddCard() { return Instance().addCard_; }

void HeroServices::BuyHeroCard(HeroId id, int count) { Instance().addCard_.SafeInvoke(id, count); }

void HeroServices::UpdateHeroData() { Instance().HeroDataUpdated.SafeInvoke(); }

void HeroServices::CheckHeroAndBuildingsToNotificationCount() {
    Instance().NotificationCountChecked.SafeInvoke();
}

Marvolt::Event<HeroId>& HeroServices::ClearHeroData() { return Instance().clearHeroData_; }

void HeroServices::ClearHeroDataByID(HeroId id) { Instance().clearHeroData_.SafeInvoke(id); }

void HeroServices::GiveCoins(int count) { Instance().coins_ += std::max(0, count); }
