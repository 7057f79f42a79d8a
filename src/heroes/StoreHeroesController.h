#pragma once
// The hero-card shop: every rotation (remote "SellHeroCardsTime" hours on the device clock)
// offers up to three unlocked heroes that are not ads heroes, whose cards are bought one at
// a time for coins, each further card of a hero in the rotation dearer, up to a cap per
// rarity. At the end of each rotation a free pack (three common cards, or one rare or epic
// card) becomes claimable. The store side menu shows the offer, sells the cards and starts
// the next rotation on OnTimerCompleted. The record is the MD5 of "StoreHeroesData".
//
// A device clock set back never leaves more than one rotation to wait: a start later than
// now is taken as now. Main thread only.

#include "common/HeroId.h"
#include "heroes/HeroRarity.h"
#include "heroes/StoreHeroesData.h"

#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "foundation/TickTimer.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Hero;

class StoreHeroesController : public Marvolt::Manager<StoreHeroesController, StoreHeroesData> {
public:
    using FreePack = std::pair<HeroId, int>;

    // A rotation ended: the free pack is claimable and the rotation clock restarted.
    Marvolt::Event<> OnTimerCompleted;
    // Raised by the IsFreeHeroAvailable setter, before the value is stored and saved.
    Marvolt::Event<bool> FreeHeroAvailableStateChanged;
    // Each second of a running countdown: the seconds left.
    Marvolt::Event<float> OnTimerTicked;

    // The saved lists; setting one replaces it and saves.
    const std::vector<HeroId>& NowHeroes() { return Data().NowHeroes; }
    void SetNowHeroes(std::vector<HeroId> heroes);
    const std::vector<HeroId>& PrevHeroes() { return Data().PrevHeroes; }
    void SetPrevHeroes(std::vector<HeroId> heroes);
    const std::vector<HeroId>& BoughtHeroes() { return Data().BoughtHeroes; }
    void SetBoughtHeroes(std::vector<HeroId> heroes);

    FreePack FreeHero() { return {Data().FreeHeroId, Data().FreeHeroCardsCount}; }
    void SetFreeHero(FreePack pack);
    bool IsFreeHeroAvailable() { return Data().IsFreeHeroAvailable; }
    void SetFreeHeroAvailable(bool value);

    Marvolt::Nrbf::DateTime StartSellTimerTime() { return Data().StartTimerTime; }
    void SetStartSellTimerTime(Marvolt::Nrbf::DateTime time);

    // Seconds from now to the end of the rotation; negative once passed, at most one
    // rotation.
    double SellTimerSecondsLeft();
    // (Re)starts the countdown; a rotation already over completes at once.
    void StartSellTimer();
    bool IsTimerRunning() const { return timer_ != nullptr; }

    // Draws the heroes of a new rotation from the unlocked heroes that are not ads heroes,
    // avoiding the last offer as far as enough heroes remain, and saves it.
    std::vector<HeroId> RandomHeroesCard();
    // The free pack of a rotation's end; none when no unlocked hero other than the current
    // free hero is there to give (logged).
    std::optional<FreePack> RandomFreeHero();

    int GetCostForHero(const Hero& hero);
    bool CanBuy(const Hero& hero);
    void HeroBought(HeroId id);
    static std::string GetStoreHeroRarityKey(HeroRarity rarity);

    // The rules under the draws, as plain functions of their inputs.
    // The heroes a new offer is drawn from: available (in roster order) without the last
    // offer's heroes when more than 5 are available, without the first of them while at
    // least 4 remain when 4 or 5 are, else all.
    static std::vector<HeroId> OfferCandidates(std::vector<HeroId> available,
                                               const std::vector<HeroId>& previous);
    // The free pack for a roll r in [0, 100]: three common cards below 75, one rare card
    // from 75 (one epic card at 100), falling back to the next rarer list that has a hero;
    // pick(n) draws an index in [0, n). None when the fallback list is empty too.
    template <class Pick>
    static std::optional<FreePack> FreePackFor(int r, const std::vector<HeroId>& common,
                                               const std::vector<HeroId>& rare,
                                               const std::vector<HeroId>& epic, Pick pick);

    ~StoreHeroesController() override;

private:
    friend class Marvolt::Manager<StoreHeroesController, StoreHeroesData>;
    StoreHeroesController() = default;

    void OnTimerComplete();
    static double RotationSeconds();

    std::unique_ptr<Marvolt::TickTimer> timer_;
};

template <class Pick>
std::optional<StoreHeroesController::FreePack>
StoreHeroesController::FreePackFor(int r, const std::vector<HeroId>& common, const std::vector<HeroId>& rare,
                                   const std::vector<HeroId>& epic, Pick pick) {
    auto one = [&](const std::vector<HeroId>& list, int cards) -> std::optional<FreePack> {
        if (list.empty())
            return std::nullopt;
        return FreePack{list[static_cast<size_t>(pick(static_cast<int>(list.size())))], cards};
    };
    if (r == 100 && !epic.empty())
        return one(epic, 1);
    if (r >= 75 && !rare.empty())
        return one(rare, 1);
    return one(common, 3);
}
