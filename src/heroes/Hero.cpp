/*
 * Keeps a hero's level, card target and skill values in step with one another. The settings in
 * heroInfo supply the tables, heroCardsHolder counts the cards, and LevelIndex selects the entry
 * that applies. Run connects the hero to its card counter and to the clear event; after that an
 * unlock arrives through HeroOnUnlocked, a level gain through Upgrade and a reset through
 * OnClearHeroData. Each of them sets a new card target, and the last two re-value the skills
 * through UpgradeSkills, which also asks for the save.
 */
#include "heroes/Hero.h"

#include "heroes/AddChange.h"
#include "heroes/AddDestroy.h"
#include "heroes/AddShuffle.h"
#include "heroes/AddUndo.h"
#include "heroes/HeroServices.h"
#include "heroes/ModifyScore.h"
#include "heroes/RepaintAll.h"
#include "heroes/RepaintAround.h"
#include "heroes/TurnIntoBuild.h"

#include "board/SessionController.h"
#include "common/HeroSprites.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "localization/Texts.h"

#include <algorithm>

namespace {

// Stands in for a missing rarity so that callers need no null test; it is static because Rarity()
// returns a reference to it.
const ::Rarity& NoRarity() {
    static const ::Rarity none;
    return none;
}

// The lower rank comes first; a skill type not named here falls in with the last group.
int SortRank(SkillType type) {
    switch (type) {
    case SkillType::ModifyFinalScore:
        return 0;
    case SkillType::AddConsumable:
        return 1;
    default:
        return 2;
    }
}

} // namespace

namespace {

// The heroes' static events, one set a process (made on first use, forgotten by a reset).
struct HeroEvents {
    Marvolt::Event<const HeroUnlockedEventArgs&> unlocked;
    Marvolt::Event<HeroId> upgraded;
    Marvolt::Event<> newStateChanged;
};

HeroEvents& StaticEvents() { return engine::ProcessWide<HeroEvents>(); }

} // namespace

// clang-format off
Marvolt::Event<const HeroUnlockedEventArgs&>& Hero::Unlocked() { return StaticEvents().unlocked; }
Marvolt::Event<HeroId>& Hero::Upgraded() { return StaticEvents().upgraded; }
Marvolt::Event<>& Hero::NewStateChanged() { return StaticEvents().newStateChanged; }
// clang-format on

Hero::Hero(std::shared_ptr<::HeroInfo> info) : heroInfo(std::move(info)) {
    heroCardsHolder = std::make_shared<::HeroCardsHolder>(Id(), CardsToUnlock());
    LoadSkills();
}

// A handler id of 0 means Run never subscribed. The services may already be gone, so they are
// tested before the removal.
Hero::~Hero() {
    if (clearHandler_ && HeroServices::HasInstance())
        HeroServices::ClearHeroData().Remove(clearHandler_);
}

void Hero::Run() {
    // The counter must exist before the next statement, because IsLocked reads it.
    if (!heroCardsHolder)
        heroCardsHolder = std::make_shared<::HeroCardsHolder>(Id(), CardsToUnlock());
    // Locked is tested first, since a locked hero aims at its unlock price whatever its level
    // index says.
    heroCardsHolder->Run(IsLocked()      ? CardsToUnlock()
                         : IsLastLevel() ? HeroCardsHolder::LastLevelTarget
                                         : NextLevelCards());
    // Skills already in the list are dropped and rebuilt from the settings, so the settings'
    // values win over saved ones.
    LoadSkills();
    heroCardsHolder->Unlocked = [this] {
        HeroOnUnlocked();
    };
    // An earlier subscription is removed first, so a repeated Run does not leave two handlers.
    if (clearHandler_ && HeroServices::HasInstance())
        HeroServices::ClearHeroData().Remove(clearHandler_);
    clearHandler_ = HeroServices::ClearHeroData().Add([this](HeroId id) { OnClearHeroData(id); }, this);
}

HeroId Hero::Id() const { return heroInfo ? heroInfo->heroId : HeroId::None; }

const ::Rarity& Hero::Rarity() const { return heroInfo && heroInfo->rarity ? *heroInfo->rarity : NoRarity(); }

HeroRarity Hero::RarityType() const { return heroInfo ? heroInfo->rarityType : HeroRarity::Common; }

int Hero::LevelsCount() const { return Rarity().levelsCount; }

const std::vector<std::shared_ptr<SkillInfo>>& Hero::SkillsInfo() const {
    static const std::vector<std::shared_ptr<SkillInfo>> none;
    return heroInfo ? heroInfo->heroSkills : none;
}

const std::vector<std::shared_ptr<HeroUpgradeLevelInfo>>& Hero::UpgradeLevels() const {
    return Rarity().heroUpgradesLevels;
}

int Hero::CardsToUnlock() const {
    if (heroInfo && heroInfo->AdsHero)
        return heroInfo->AdsUnlockCost;
    return Rarity().cardsToUnlock;
}

// The two tables are read at different places: AdsUpgradeCost holds the price of leaving a level,
// the level table the price of reaching one. At LevelIndex 0 an ads hero reads costs[0], another
// hero reads levels[1].
int Hero::NextLevelCards() const {
    if (heroInfo && heroInfo->AdsHero) {
        const auto& costs = heroInfo->AdsUpgradeCost;
        return LevelIndex >= 0 && LevelIndex < static_cast<int>(costs.size())
                   ? costs[LevelIndex]
                   : HeroCardsHolder::LastLevelTarget;
    }
    auto next = NextLevelInfo();
    return next ? next->cardsToUpgrade : HeroCardsHolder::LastLevelTarget;
}

int Hero::NextLevelCost() const {
    auto next = NextLevelInfo();
    return next ? next->upgradeCost : 0;
}

std::shared_ptr<HeroUpgradeLevelInfo> Hero::GetHeroUpgradeLevelInfo(int index) const {
    const auto& levels = UpgradeLevels();
    return index >= 0 && index < static_cast<int>(levels.size()) ? levels[index] : nullptr;
}

// With 5 levels the indexes run from 0 to 4, so an upgrade is possible from 0 to 3.
bool Hero::CanUpgrade() const {
    return AvailableCardsCount() >= TargetCardsCount() && LevelIndex < LevelsCount() - 1;
}

// Only the coins are compared. At the last level the price is 0, so this does not replace
// CanUpgrade.
bool Hero::CanBuy() const { return HeroServices::AllCoin() >= NextLevelCost(); }

void Hero::SetNewCanUpgrade(bool value) {
    if (heroCardsHolder->NewCanUpgrade() != value)
        heroCardsHolder->SetNewCanUpgrade(value);
}

std::string Hero::ProgressString() const {
    return std::to_string(AvailableCardsCount()) + "/" + std::to_string(TargetCardsCount());
}

void Hero::SetIsNew(bool value) {
    if (_isNew != value) {
        _isNew = value;
        HeroServices::UpdateHeroData();
    }
    if (!value)
        NewStateChanged().SafeInvoke();
}

// The new target is set before Unlocked is raised, so listeners see the price of the next level
// rather than that of the unlock. The badge follows after them.
void Hero::HeroOnUnlocked() {
    heroCardsHolder->SetTargetCardsCount(IsLastLevel() ? HeroCardsHolder::LastLevelTarget : NextLevelCards());
    Unlocked().SafeInvoke(HeroUnlockedEventArgs(Id(), SessionController::Instance().Moves()));
    SetIsNew(true);
}

void Hero::Upgrade(bool withoutScore) {
    if (IsLastLevel()) {
        engine::Log::Warning("Hero " + ToString() + " is at its last level and cannot be upgraded");
        return;
    }
    // The coins are taken before anything changes, so a refused payment leaves the hero as it was.
    // The reason names the level being reached, counted from 1: LevelIndex 0 gives "to 2".
    if (!withoutScore && !HeroServices::UseCoins(NextLevelCost(), "upgradeHero " + ToString() + " to " +
                                                                      std::to_string(LevelIndex + 2))) {
        engine::Log::Warning("Hero " + ToString() + " is not upgraded: the coins are not there");
        return;
    }
    engine::Audio::PlaySound("CharacterUpgrade");
    ++LevelIndex;
    // LevelIndex has already moved, so this is the price of the step after the one just made. With
    // 3 levels, going from index 1 to 2 gives LastLevelTarget.
    int target = LevelIndex < LevelsCount() - 1 ? NextLevelCards() : HeroCardsHolder::LastLevelTarget;
    heroCardsHolder->Upgrade(target);
    // This also saves, so the level and the card counter must be up to date before it; Upgraded
    // then reaches listeners with the new values in place.
    UpgradeSkills();
    Upgraded().SafeInvoke(Id());
    HeroServices::CheckHeroAndBuildingsToNotificationCount();
}

void Hero::OnClearHeroData(HeroId id) {
    // Each running hero hears each clear, so other ids are passed over.
    if (id != Id())
        return;
    heroCardsHolder->Clear(CardsToUnlock());
    SetIsNew(false);
    // The index returns to 0 before UpgradeSkills, which reads it to choose the values and then
    // saves.
    LevelIndex = 0;
    UpgradeSkills();
}

Skill::Values Hero::ValuesAt(const SkillInfo& info, int levelIndex) const {
    // Without this test last would be -1 and the clamp's bounds would be reversed, which
    // std::clamp does not allow.
    if (info.skillLevels.empty())
        return {};
    int last = static_cast<int>(info.skillLevels.size()) - 1;
    // With 3 entries, index 5 uses entry 2, so a short table keeps giving its final values.
    const auto& level = info.skillLevels[std::clamp(levelIndex, 0, last)];
    return level ? Skill::Values(level->values.begin(), level->values.end()) : Skill::Values{};
}

void Hero::LoadSkills() {
    Skills.clear();
    for (const auto& info : SkillsInfo())
        if (info)
            AddSkill(info->skillType, ValuesAt(*info, LevelIndex));
    SortSkills();
}

void Hero::AddSkill(HeroSkill kind, const Skill::Values& values) {
    // A value missing from the settings reads as 0 instead of reaching past the end of the list.
    auto at = [&values](size_t i) {
        return i < values.size() ? values[i] : 0;
    };
    std::shared_ptr<Skill> skill;
    switch (kind) {
    case HeroSkill::AddPersentToFinalScore:
        skill = std::make_shared<ModifyScore>(at(0));
        break;
    case HeroSkill::AddConsumableUndo:
        skill = std::make_shared<AddUndo>(at(0));
        break;
    case HeroSkill::AddConsumableDestroy:
        skill = std::make_shared<AddDestroy>(at(0));
        break;
    case HeroSkill::AddConsumableShuffle:
        skill = std::make_shared<AddShuffle>(at(0));
        break;
    case HeroSkill::AddConsumableChange:
        skill = std::make_shared<AddChange>(at(0));
        break;
    case HeroSkill::TurnIntoBuild:
        skill = std::make_shared<TurnIntoBuild>(at(0), at(1));
        break;
    case HeroSkill::NearTileConvert:
        skill = std::make_shared<RepaintAround>(at(0));
        break;
    case HeroSkill::AllTileConvert:
        skill = std::make_shared<RepaintAll>(at(0));
        break;
    }
    // A kind outside the switch leaves the pointer null and adds nothing, so Skills can be shorter
    // than SkillsInfo.
    if (skill)
        Skills.push_back(std::move(skill));
}

void Hero::SortSkills() {
    // The sort is stable, so skills of equal rank keep the order of the settings; GetRepaintSkill
    // and SpawnProbability depend on it when they take the first match.
    std::stable_sort(Skills.begin(), Skills.end(), [](const auto& a, const auto& b) {
        return SortRank(a->SkillType()) < SortRank(b->SkillType());
    });
}

// The skill objects are changed in place, unlike in LoadSkills, so pointers to them stay valid. A
// skill with no settings entry keeps its values.
void Hero::UpgradeSkills() {
    for (const auto& skill : Skills)
        if (auto info = GetSkillInfo(*skill))
            skill->Upgrade(ValuesAt(*info, LevelIndex));
    HeroServices::UpdateHeroData();
}

std::shared_ptr<SkillInfo> Hero::GetSkillInfo(HeroSkill kind) const {
    for (const auto& info : SkillsInfo())
        if (info && info->skillType == kind)
            return info;
    return nullptr;
}

std::shared_ptr<SkillInfo> Hero::GetSkillInfo(const Skill& skill) const { return GetSkillInfo(skill.Kind()); }

// The skill remains owned by Skills; the pointer must not be kept across LoadSkills, which empties
// the list.
IRepaint* Hero::GetRepaintSkill() const {
    for (const auto& skill : Skills)
        if (auto* repaint = dynamic_cast<IRepaint*>(skill.get()))
            return repaint;
    return nullptr;
}

int Hero::SpawnProbability() const {
    // Score and booster skills match none of the casts and are passed over.
    for (const auto& skill : Skills) {
        if (auto* all = dynamic_cast<const RepaintAll*>(skill.get()))
            return all->spawnProbability;
        if (auto* around = dynamic_cast<const RepaintAround*>(skill.get()))
            return around->spawnProbability;
        if (auto* build = dynamic_cast<const TurnIntoBuild*>(skill.get()))
            return build->spawnProbability;
    }
    return -1;
}

std::vector<SkillDescription> Hero::SkillDescriptions() const {
    std::vector<SkillDescription> out;
    // Other heroes need enough cards before the next values show; an unlocked ads hero shows them
    // at any count below its last level.
    const bool showNext = CanUpgrade() || (heroInfo && heroInfo->AdsHero && !IsLocked() && !IsLastLevel());
    const size_t count = std::min(SkillsInfo().size(), Skills.size());
    for (size_t i = 0; i < count; ++i) {
        const auto& skill = Skills[i];
        if (dynamic_cast<const AddUndo*>(skill.get()))
            continue;
        // Skills is sorted and may differ in order from SkillsInfo, so the entry is looked up by
        // kind, not by position i.
        auto info = GetSkillInfo(*skill);
        if (showNext && info)
            out.push_back(skill->GetNextLevelSkillDescription(ValuesAt(*info, LevelIndex + 1)));
        else
            out.push_back(skill->GetCurrentLevelSkillDescription());
    }
    return out;
}

const std::vector<std::string>& Hero::heroSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // The position in the list equals the id, and the dereference requires a picture for each
        // id below HeroCount.
        for (int value = 0; value < HeroCount; ++value)
            out.push_back(*Marvolt::Brickmoor::HeroSpriteName(static_cast<HeroId>(value)));
        return out;
    }();
    return names;
}

std::optional<std::string> Hero::GetSpriteName(HeroId id) { return Marvolt::Brickmoor::HeroSpriteName(id); }

bool Hero::IsHeroSprite(const std::string& spriteName) { return GetHeroName(spriteName).has_value(); }

std::optional<HeroId> Hero::GetHeroName(const std::string& spriteName) {
    return Marvolt::Brickmoor::HeroOfSprite(spriteName);
}

std::string Hero::NameKey(HeroId id) {
    int value = static_cast<int>(id);
    if (value < 0 || value >= HeroCount)
        return "";
    // Ids start at 0 and keys at 01, padded to two digits: id 0 gives "hero_name_hero01" and id 9
    // "hero_name_hero10".
    std::string number = std::to_string(value + 1);
    return "hero_name_hero" + (number.size() < 2 ? "0" + number : number);
}

std::string Hero::GetName(HeroId id) {
    std::string key = NameKey(id);
    // An id outside the roster has no key, so the text table is not asked for it.
    return key.empty() ? std::string() : Marvolt::Localization::Texts::GetTextByKey(key);
}
