#pragma once
// The player's heroes for the whole run: the saved roster bound to the current settings at
// start, the equipped heroes, the unlocked heroes still to be announced, and what the
// equipped heroes give a game: boosters, score shares and their drops onto the board.

#include "board/rules/BoardRules.h"
#include "common/HeroId.h"
#include "heroes/BonusHeroProperties.h"
#include "heroes/Hero.h"
#include "heroes/HeroesData.h"
#include "heroes/IHeroDropBoard.h"
#include "heroes/IHeroStepBoard.h"
#include "heroes/IRepaint.h"

#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "foundation/Nrbf.h"
#include "store/Reward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HeroesController : public Marvolt::Manager<HeroesController, HeroesData> {
public:
    // The equip slots of the hero choose window.
    static constexpr int MaxEquippedHeroes = 3;

    using Shares = Marvolt::Nrbf::Dictionary<HeroId, uint64_t>;

    ~HeroesController() override;

    // A hero is to return to locked with no cards.
    Marvolt::Event<HeroId>& ClearHeroData();

    // Reads the heroes file now (a damaged one is logged and gives a fresh roster) and
    // starts collecting unlocked heroes.
    void Preload() override;
    // Once at start: binds the saved heroes to the current settings, gives the ads heroes
    // their new badge the first time, and starts every hero.
    void Initialize();

    // Equips a hero that is not equipped yet while a slot is free, and saves.
    void EquipHero(HeroId id);
    void UnEquipHero(HeroId id);
    void ClearHeroEquiped();
    const std::vector<HeroId>& EquippedHeroes() { return Data().EquippedHeroes; }

    // The heroes the settings make available, in roster order.
    std::vector<std::shared_ptr<Hero>> AllHeroes();
    std::vector<std::shared_ptr<Hero>> BonusHeroes();
    std::vector<std::shared_ptr<Hero>> NotBonusHeroes();
    std::vector<std::shared_ptr<Hero>> AdsHeroes();
    // The hero of an id of the roster; null for an id the roster lacks.
    std::shared_ptr<Hero> GetHero(HeroId id);
    std::vector<std::shared_ptr<Skill>> GetHeroSkills(HeroId id);

    bool ExistHeroUnlocked() { return !Data().HeroesUnlocked.empty(); }
    // Takes the top of the unlocked heroes and saves; None when there is none.
    HeroId GetHeroUnlocked();
    void RemoveHeroFromNewList(const Hero& hero);
    void RemoveHeroesFromNewList(const std::vector<HeroId>& ids);
    // Puts the ids on the unlocked heroes, the first one on top; does not save.
    void SetUnlock(const std::vector<HeroId>& ids);
    bool AdsHeroesChecked() { return Data().AdsHeroesShowedAsNew; }
    void SetAdsHeroesChecked(bool value);

    // The boosters of every booster skill of the equipped heroes together.
    Brickmoor::Reward HeroesConsumableBonus();
    // At a new game: the bonus part of the booster wallets becomes the equipped heroes'
    // boosters.
    void RewardGameBoosters();
    // The share of the score of each equipped hero with a score skill; none when no hero is
    // equipped.
    std::optional<Shares> GetHeroWhichModifyScore(uint64_t score);
    // Each equipped hero with any skill and its share of the score (0 without a score skill);
    // none when no hero is equipped.
    std::optional<Shares> HeroesResult(uint64_t score);
    // The equipped heroes with their drop chances, for the board's hero roll (Rules::RollHero).
    std::vector<Marvolt::Brickmoor::Rules::HeroChance> SpawnChances();
    // After a step's refill: when no hero stands on the board and the step's refill brought
    // none, rolls 0..99 and drops one of the equipped heroes whose drop chance reaches the
    // roll, picked evenly (Rules::RollHero). The hero dropped, if any.
    std::optional<HeroId> DropHero(IHeroDropBoard& board);
    // After a settled step: every hero piece, in cell order, turns into a building of the
    // level of each of its build skills; next runs once the last conversion has finished, or
    // at once when there is none.
    void TurnHeroesIntoBuilds(IHeroStepBoard& board, std::function<void()> next);
    // Then the first hero piece, in cell order, whose hero has a repaint skill repaints
    // through it; without one, onFailed runs at once.
    void RepaintByHeroes(IHeroStepBoard& board, IRepaint::OnStart onStart, IRepaint::OnComplete onComplete,
                         IRepaint::OnFailed onFailed, bool fromUndo);

    // Relocks a hero with no cards and no level.
    void ClearHeroDataByID(HeroId id);
    void UpdateHeroData() { Save(); }

    // The equipped ids as numbers joined by ";", padded with -1 to three.
    static std::string TextHeroForScore();
    // The equipped heroes' names one after another, then a blank.
    std::string StringEquippedHeroes();
    // The localized name and a blank of every locked hero of the roster.
    std::string LockedHeroesString();
    static std::string GetBonusHeroDescriptionKey(BonusHeroProperties properties) {
        return BonusHeroDescriptionKey(properties);
    }

private:
    friend class Marvolt::Manager<HeroesController, HeroesData>;
    HeroesController();

    void CheckNewHeroSettings();
    // An equipped hero saved twice or missing from the roster, or an unlocked hero saved
    // twice, is dropped: each would count twice or not at all.
    void CheckSavedLists();
    void CheckAdsHeroes();
    void ListenToUnlocks();
    std::vector<std::shared_ptr<Hero>> Heroes(bool (*keep)(const Hero&));
    std::vector<std::shared_ptr<Hero>> EquippedHeroObjects();
    void KeepUnlockedExcept(const std::vector<HeroId>& ids, bool oneEach);

    bool listeningToUnlocks_ = false;
};
