/*
 * Connects the ChestAnswers interface to the real chest classes by forwarding each request to the
 * opener, the pending chests or the roulette. Callers reach these through the installed object, so
 * they need not depend on the chest code. The analytics subscription for a cancelled extra chest
 * is kept apart from it.
 */
#include "chests/GameChestAnswers.h"

#include "chests/AdditionalChestPopup.h"
#include "chests/CardGenerator.h"
#include "chests/ChestContent.h"
#include "chests/ChestOpener.h"
#include "chests/PendingChests.h"
#include "chests/RouletteController.h"
#include "gameui/ChestAnswers.h"
#include "services/AnalyticsCollector.h"

#include <memory>
#include <utility>

namespace {

class GameChestAnswers final : public ChestAnswers {
public:
    void Open(ChestType type, const std::string& place, std::function<void()> closed,
              bool additionalReward) override {
        ChestOpener::Open(type, place, std::move(closed), additionalReward);
    }

    int OweChest(ChestType type, const std::string& place) override {
        return PendingChests::Instance().Asked(type, place);
    }
    int OweCards(ChestType type, const std::string& place, int rareCards, int epicCards) override {
        // The cards are drawn now and stored with the owed chest, so its content is settled before
        // it is opened. Only the coins and heroes are filled in; the content's other amounts are
        // zero.
        CardGenerator::Cards cards = CardGenerator::Instance().FixedCards(0, rareCards, epicCards);
        const ChestContent content(cards.coins, 0, 0, 0, 0, std::move(cards.heroes));
        return PendingChests::Instance().WithContent(0, type, place, content);
    }

    int RouletteSpinsForAds() override { return RouletteController::Instance().SpinForAdsCount(); }
    Marvolt::TimeManager::DateTime RouletteLastReward() override {
        return RouletteController::Instance().LastTimeGiveReward();
    }
};

} // namespace

// The chests' answers hold no state of their own (they ask the chests and the roulette as they
// are), so a test's reset keeps them.
void InstallChestAnswers() { ChestAnswers::Install(std::make_shared<GameChestAnswers>()); }

void SubscribeChestAnalytics(Services::AnalyticsCollector& collector) {
    // The collector's address serves as the owner key, so UnsubscribeChestAnalytics must get the
    // same address. The handler keeps the bare pointer, so it must be removed before the collector
    // is destroyed.
    Services::AnalyticsCollector* c = &collector;
    AdditionalChestPopup::Cancelled().Add([c] { c->AdditionalReward_Cancelled(); }, c);
}

void UnsubscribeChestAnalytics(const void* owner) { AdditionalChestPopup::Cancelled().RemoveOwner(owner); }
