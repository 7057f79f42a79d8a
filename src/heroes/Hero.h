#pragma once
// A hero of the roster as the player owns it: its settings, its card counter, its level, its
// new badge and its skills at the current level. Heroes are unlocked by collecting cards and
// raised level by level with more cards and, unless they are ads heroes, coins. A hero piece
// on the board is a plain tile that shows one of the heroes' board pictures.

#include "common/HeroId.h"
#include "heroes/HeroCardsHolder.h"
#include "heroes/HeroInfo.h"
#include "heroes/HeroUnlockedEventArgs.h"
#include "heroes/IRepaint.h"
#include "heroes/Skill.h"
#include "heroes/SkillDescription.h"

#include "foundation/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Hero : public Marvolt::Data::Data {
public:
    // A hero's cards reached its unlock target for the first time.
    static Marvolt::Event<const HeroUnlockedEventArgs&>& Unlocked();
    // A hero went up one level.
    static Marvolt::Event<HeroId>& Upgraded();
    // A hero's new badge was set to false (also when it already was).
    static Marvolt::Event<>& NewStateChanged();

    // Saved fields, in their saved order (saved as "HeroInfo" and "HeroCardsHolder").
    std::shared_ptr<::HeroInfo> heroInfo;
    std::shared_ptr<::HeroCardsHolder> heroCardsHolder;
    int32_t LevelIndex = 0;
    bool _isNew = false;
    std::vector<std::shared_ptr<Skill>> Skills;

    Hero() = default;
    // A locked hero of the settings record, its counter aiming at the unlock.
    explicit Hero(std::shared_ptr<::HeroInfo> info);
    ~Hero() override;
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    // Once per hero at start: the counter takes its target and listens to card grants, the
    // skills are rebuilt at the current level, and the hero follows its unlock and clears.
    void Run();

    HeroId Id() const;
    const ::Rarity& Rarity() const;
    HeroRarity RarityType() const;
    int LevelsCount() const;
    const std::vector<std::shared_ptr<SkillInfo>>& SkillsInfo() const;
    const std::vector<std::shared_ptr<HeroUpgradeLevelInfo>>& UpgradeLevels() const;
    int CardsToUnlock() const;
    // The cards of the next upgrade; 99999 when there is none.
    int NextLevelCards() const;
    // The coins of the next upgrade; 0 when there is none.
    int NextLevelCost() const;
    // An entry of the level table, or null outside it.
    std::shared_ptr<HeroUpgradeLevelInfo> GetHeroUpgradeLevelInfo(int index) const;
    std::shared_ptr<HeroUpgradeLevelInfo> NextLevelInfo() const {
        return GetHeroUpgradeLevelInfo(LevelIndex + 1);
    }
    std::shared_ptr<HeroUpgradeLevelInfo> CurrentLevelInfo() const {
        return GetHeroUpgradeLevelInfo(LevelIndex);
    }
    bool IsLastLevel() const { return LevelIndex >= LevelsCount() - 1; }
    bool CanUpgrade() const;
    // The player has the coins of the next upgrade.
    bool CanBuy() const;
    bool IsLocked() const { return heroCardsHolder->IsLocked(); }
    int AvailableCardsCount() const { return heroCardsHolder->AvailableCardsCount(); }
    int TargetCardsCount() const { return heroCardsHolder->TargetCardsCount(); }
    bool NewCanUpgrade() const { return heroCardsHolder->NewCanUpgrade(); }
    void SetNewCanUpgrade(bool value);
    // "{available}/{target}".
    std::string ProgressString() const;
    std::string Name() const { return GetName(Id()); }
    std::optional<std::string> SpriteName() const { return GetSpriteName(Id()); }
    std::string ToString() const { return ::ToString(Id()); }

    bool IsNew() const { return _isNew; }
    // Saves when the badge changes; clearing it raises NewStateChanged.
    void SetIsNew(bool value);

    // One level up: pays the coins unless withoutScore, takes the next target, re-values the
    // skills and raises Upgraded. Callers test CanUpgrade (and CanBuy when paying); a hero at
    // its last level, or one whose coins the store cannot take, stays where it is.
    void Upgrade(bool withoutScore);

    // Back to locked at level index 0 with no cards, when its id is cleared.
    void OnClearHeroData(HeroId id);

    // The skills at the current level, sorted: score first, boosters next, board skills last.
    void LoadSkills();
    void AddSkill(HeroSkill kind, const Skill::Values& values);
    void SortSkills();
    // The skills take the settings values of the current level, then the heroes are saved.
    void UpgradeSkills();
    std::shared_ptr<SkillInfo> GetSkillInfo(HeroSkill kind) const;
    std::shared_ptr<SkillInfo> GetSkillInfo(const Skill& skill) const;
    template <class T> std::vector<std::shared_ptr<T>> GetSkills() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& skill : Skills)
            if (auto typed = std::dynamic_pointer_cast<T>(skill))
                out.push_back(typed);
        return out;
    }
    // The first repaint skill, or null.
    IRepaint* GetRepaintSkill() const;
    // The chance in percent of the first board skill; -1 when the hero has none (it never
    // drops onto the board).
    int SpawnProbability() const;
    // The hero screens' skill lines (Undo skills are not listed); the next level's values are
    // shown beside the current ones while an upgrade is within reach.
    std::vector<SkillDescription> SkillDescriptions() const;

    // The 22 board pictures in id order: "1.1" followed by the id number.
    static const std::vector<std::string>& heroSpriteNames();
    // The hero's board picture; none outside the roster.
    static std::optional<std::string> GetSpriteName(HeroId id);
    // True for exactly the 22 board pictures.
    static bool IsHeroSprite(const std::string& spriteName);
    // The hero of a board picture (compared exactly), or none.
    static std::optional<HeroId> GetHeroName(const std::string& spriteName);
    // The localized name ("hero_name_hero01" ...); empty outside the roster.
    static std::string GetName(HeroId id);
    // The text key of the hero's name; empty outside the roster.
    static std::string NameKey(HeroId id);

    NRBF_RECORD("Hero")
    template <class F> static void NrbfFields(F& f) {
        f("HeroInfo", &Hero::heroInfo);
        f("HeroCardsHolder", &Hero::heroCardsHolder);
        f("LevelIndex", &Hero::LevelIndex);
        f("_isNew", &Hero::_isNew);
        f("Skills", &Hero::Skills);
    }

private:
    void HeroOnUnlocked();
    // The settings values of a skill kind at a level index, clamped to the table.
    Skill::Values ValuesAt(const SkillInfo& info, int levelIndex) const;

    Marvolt::HandlerId clearHandler_ = 0;
};
