/*
 * Owns the roster data and answers for it: who is equipped, which unlocks are still to be taken,
 * and what the equipped heroes add to a game. Preload puts the data in place; Initialize then
 * checks it against the settings and sets the heroes running. Reports from the heroes and most
 * edits made here end in Save. The board methods receive only ids from the board, look the heroes
 * up through GetHero and hand results back through callbacks.
 */
#include "heroes/HeroesController.h"

#include "heroes/HeroServices.h"
#include "heroes/HeroesSettings.h"
#include "heroes/IAddConsumable.h"
#include "heroes/ModifyScore.h"
#include "heroes/TurnIntoBuild.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Storage.h"
#include "store/Store.h"

#include <algorithm>

HeroesController::HeroesController() {
    // The heroes report every change of theirs to be saved.
    HeroServices::Instance().HeroDataUpdated.Add([this] { Save(); }, this);
}

// Both events can outlive the controller, and their handlers capture this, so they are removed by
// owner. HasInstance keeps the destructor from asking for services that do not exist at that
// point.
HeroesController::~HeroesController() {
    Hero::Unlocked().RemoveOwner(this);
    if (HeroServices::HasInstance())
        HeroServices::Instance().HeroDataUpdated.RemoveOwner(this);
}

Marvolt::Event<HeroId>& HeroesController::ClearHeroData() { return HeroServices::ClearHeroData(); }

void HeroesController::Preload() {
    _data = LoadData();
    // No data can mean a first start or an unreadable save; only the second is warned about. The
    // fresh data is assigned before NewDataCreated fires, so a handler can already work on it.
    if (!_data) {
        if (Marvolt::Storage::CouldNotRead(FileName()))
            engine::Log::Warning("HeroesData: the saved heroes could not be read; the roster starts afresh");
        _data = std::make_shared<HeroesData>();
        NewDataCreated().SafeInvoke();
    }
    ListenToUnlocks();
}

// Preload and Initialize both call this. The flag lets the second call do nothing; without it
// every unlock would be recorded and saved twice.
void HeroesController::ListenToUnlocks() {
    if (!listeningToUnlocks_) {
        listeningToUnlocks_ = true;
        Hero::Unlocked().Add(
            [this](const HeroUnlockedEventArgs& e) {
                Data().SetUnlock(e.Id);
                Save();
            },
            this);
    }
}

// The order matters: CheckNewHeroSettings attaches the current settings first, because Run is
// called only on heroes that have a heroInfo and should start with the up-to-date one.
void HeroesController::Initialize() {
    if (!HasData())
        Preload();
    ListenToUnlocks();
    CheckNewHeroSettings();
    CheckSavedLists();
    CheckAdsHeroes();
    for (auto& [id, hero] : Data().Heroes)
        if (hero && hero->heroInfo)
            hero->Run();
}

void HeroesController::CheckNewHeroSettings() {
    const auto& settings = HeroesSettings::Instance();
    // hero is a reference into the map, so assigning to it replaces the saved entry itself. An
    // empty entry whose id is not in the settings stays null, which is why the other loops over
    // Heroes test for it.
    for (auto& [id, hero] : Data().Heroes) {
        auto info = settings.Find(id);
        if (!hero) {
            engine::Log::Warning("HeroesData: the saved hero " + ToString(id) +
                                 " is empty; it starts locked");
            if (info)
                hero = std::make_shared<Hero>(info);
            continue;
        }
        if (info) {
            hero->heroInfo = info;
            continue;
        }
        // Kept as saved, so that nothing of it is lost should the settings bring it back.
        engine::Log::Warning("HeroesData: the saved hero " + ToString(id) +
                             " is not in the settings; it keeps its saved settings");
        if (hero->heroInfo)
            hero->heroInfo->ApplyAdsDefaults();
    }
}

// Drops repeats and keeps the first occurrence in order: equipped 4, 7, 4 becomes 4, 7. Equipped
// ids must also have a roster entry; unlocked ids are checked for repeats only.
void HeroesController::CheckSavedLists() {
    auto& data = Data();
    std::vector<HeroId> equipped;
    for (HeroId id : data.EquippedHeroes)
        if (data.Heroes.Contains(id) && std::find(equipped.begin(), equipped.end(), id) == equipped.end())
            equipped.push_back(id);
    Marvolt::Nrbf::Stack<HeroId> unlocked;
    for (HeroId id : data.HeroesUnlocked)
        if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end())
            unlocked.Push(id);
    // Comparing sizes is enough for the unlocked ids, since the copy can differ only by having
    // left some out. Unchanged lists cause no save.
    if (equipped == data.EquippedHeroes && unlocked.size() == data.HeroesUnlocked.size())
        return;
    engine::Log::Warning("HeroesData: equipped or unlocked heroes saved twice or unknown were dropped");
    data.EquippedHeroes = std::move(equipped);
    data.HeroesUnlocked = std::move(unlocked);
    Save();
}

// Runs once per save: the flag set at the end is stored with the data, so ads heroes that have
// been seen do not turn new again at the next start.
void HeroesController::CheckAdsHeroes() {
    if (Data().AdsHeroesShowedAsNew)
        return;
    for (const auto& info : HeroesSettings::Instance().heroes) {
        if (!info || !info->AdsHero || info->Available != HeroAvailable::True)
            continue;
        if (auto* hero = Data().Heroes.Find(info->heroId); hero && *hero)
            (*hero)->SetIsNew(true);
    }
    SetAdsHeroesChecked(true);
}

// A hero already equipped is a quiet no-op, while an unknown one or a full team is refused with a
// warning. New ids go to the end, and that order is the one in which EquippedHeroObjects and
// TextHeroForScore list them.
void HeroesController::EquipHero(HeroId id) {
    auto& data = Data();
    if (data.IsEquipped(id))
        return;
    if (!data.Heroes.Contains(id)) {
        engine::Log::Warning("HeroesController: " + ToString(id) +
                             " is not in the roster and cannot be equipped");
        return;
    }
    if (data.HeroesCount() >= MaxEquippedHeroes) {
        engine::Log::Warning("HeroesController: every hero slot is taken; " + ToString(id) +
                             " is not equipped");
        return;
    }
    data.EquippedHeroes.push_back(id);
    Save();
}

void HeroesController::UnEquipHero(HeroId id) {
    auto& list = Data().EquippedHeroes;
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end())
        return;
    list.erase(it);
    Save();
}

void HeroesController::ClearHeroEquiped() {
    Data().EquippedHeroes.clear();
    Save();
}

// The common filter behind the four lists below. Empty entries, heroes without settings and
// unavailable ones are dropped before keep is called, so the predicates may use heroInfo without
// testing it. keep is a plain function pointer, so a lambda passed here cannot capture.
std::vector<std::shared_ptr<Hero>> HeroesController::Heroes(bool (*keep)(const Hero&)) {
    std::vector<std::shared_ptr<Hero>> out;
    for (const auto& [id, hero] : Data().Heroes)
        if (hero && hero->heroInfo && hero->heroInfo->Available == HeroAvailable::True && keep(*hero))
            out.push_back(hero);
    return out;
}

std::vector<std::shared_ptr<Hero>> HeroesController::AllHeroes() {
    return Heroes([](const Hero&) { return true; });
}

std::vector<std::shared_ptr<Hero>> HeroesController::BonusHeroes() {
    return Heroes([](const Hero& hero) { return hero.heroInfo->BonusHero; });
}

std::vector<std::shared_ptr<Hero>> HeroesController::NotBonusHeroes() {
    return Heroes([](const Hero& hero) { return !hero.heroInfo->BonusHero; });
}

std::vector<std::shared_ptr<Hero>> HeroesController::AdsHeroes() {
    return Heroes([](const Hero& hero) { return hero.heroInfo->AdsHero; });
}

// Unlike the lists above, this also finds unavailable heroes. Null stands for an unknown id as
// well as for an entry that is empty.
std::shared_ptr<Hero> HeroesController::GetHero(HeroId id) {
    auto* hero = Data().Heroes.Find(id);
    return hero ? *hero : nullptr;
}

std::vector<std::shared_ptr<Skill>> HeroesController::GetHeroSkills(HeroId id) {
    auto hero = GetHero(id);
    return hero ? hero->Skills : std::vector<std::shared_ptr<Skill>>{};
}

// Takes the id off the stack and saves at once, so the same unlock is not handed out again after a
// restart.
HeroId HeroesController::GetHeroUnlocked() {
    auto& stack = Data().HeroesUnlocked;
    if (stack.empty())
        return HeroId::None;
    HeroId id = stack.Pop();
    Save();
    return id;
}

// Removes ids from the unlocked stack, looking from the top. With oneEach an id in the request is
// used up by its first match: removing A from A, B, A (top first) takes only the upper A. Without
// it every A goes and just B is left.
void HeroesController::KeepUnlockedExcept(const std::vector<HeroId>& ids, bool oneEach) {
    auto& stack = Data().HeroesUnlocked;
    std::vector<HeroId> topDown(stack.rbegin(), stack.rend());
    std::vector<HeroId> pending = ids;
    std::vector<HeroId> kept;
    for (HeroId id : topDown) {
        auto it = std::find(pending.begin(), pending.end(), id);
        if (it == pending.end()) {
            kept.push_back(id);
            continue;
        }
        if (oneEach)
            pending.erase(it);
    }
    stack.clear();
    for (HeroId id : kept)
        stack.Push(id);
    Save();
}

void HeroesController::RemoveHeroFromNewList(const Hero& hero) { KeepUnlockedExcept({hero.Id()}, true); }

void HeroesController::RemoveHeroesFromNewList(const std::vector<HeroId>& ids) {
    KeepUnlockedExcept(ids, false);
}

void HeroesController::SetUnlock(const std::vector<HeroId>& ids) {
    // Goes from last to first, so the first id given is the last one recorded.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        Data().SetUnlock(*it);
}

void HeroesController::SetAdsHeroesChecked(bool value) {
    Data().AdsHeroesShowedAsNew = value;
    Save();
}

// Ids that lead to no hero are skipped, so the result can be shorter than EquippedHeroes and its
// indices need not be slot numbers.
std::vector<std::shared_ptr<Hero>> HeroesController::EquippedHeroObjects() {
    std::vector<std::shared_ptr<Hero>> out;
    for (HeroId id : Data().EquippedHeroes)
        if (auto hero = GetHero(id))
            out.push_back(hero);
    return out;
}

Brickmoor::Reward HeroesController::HeroesConsumableBonus() {
    Brickmoor::Reward total;
    for (const auto& hero : EquippedHeroObjects())
        for (const auto& skill : hero->Skills)
            if (auto* booster = dynamic_cast<const IAddConsumable*>(skill.get()))
                if (auto reward = booster->GetReward())
                    total = total + *reward;
    return total;
}

void HeroesController::RewardGameBoosters() {
    // Clearing comes first so that bonuses left in the store do not add up with the new ones; the
    // other way round it would wipe what was just granted.
    Store::Instance().ClearAllBonus();
    HeroesConsumableBonus().RewardingBonus();
}

// No value means nobody is equipped; an empty result means that heroes are equipped but none has a
// ModifyScore skill. Only a hero's first such skill counts.
std::optional<HeroesController::Shares> HeroesController::GetHeroWhichModifyScore(uint64_t score) {
    if (Data().EquippedHeroes.empty())
        return std::nullopt;
    Shares shares;
    for (const auto& hero : EquippedHeroObjects()) {
        auto skills = hero->GetSkills<ModifyScore>();
        if (!skills.empty())
            shares.Add(hero->Id(), skills.front()->GetModifyScorePart(score));
    }
    return shares;
}

// Differs from GetHeroWhichModifyScore in whom it lists. With A having ModifyScore, B only another
// skill and C no skills, that method lists A alone, while this one lists A with its part and B
// with 0; C is in neither.
std::optional<HeroesController::Shares> HeroesController::HeroesResult(uint64_t score) {
    if (Data().EquippedHeroes.empty())
        return std::nullopt;
    Shares shares;
    for (const auto& hero : EquippedHeroObjects()) {
        if (hero->Skills.empty())
            continue;
        auto skills = hero->GetSkills<ModifyScore>();
        shares.Add(hero->Id(), skills.empty() ? 0 : skills.front()->GetModifyScorePart(score));
    }
    return shares;
}

std::vector<Marvolt::Brickmoor::Rules::HeroChance> HeroesController::SpawnChances() {
    std::vector<Marvolt::Brickmoor::Rules::HeroChance> chances;
    for (const auto& hero : EquippedHeroObjects())
        chances.push_back({hero->Id(), hero->SpawnProbability()});
    return chances;
}

// While a hero is on the board or in the story no roll is made at all. A rolled hero is placed
// before its id is returned, so the caller must not place it again.
std::optional<HeroId> HeroesController::DropHero(IHeroDropBoard& board) {
    if (board.HeroOnBoard() || board.IsHeroIntoStory())
        return std::nullopt;
    engine::Random random;
    std::optional<HeroId> id = Marvolt::Brickmoor::Rules::RollHero(SpawnChances(), random);
    if (id)
        board.PlaceHero(*id);
    return id;
}

// Works in two passes: first every cell and level is noted, then the conversions start. A hero
// with two TurnIntoBuild skills adds two notes for its cell. With nothing to convert, next runs at
// once.
void HeroesController::TurnHeroesIntoBuilds(IHeroStepBoard& board, std::function<void()> next) {
    std::vector<std::pair<IBoardCell*, int>> notes;
    for (IBoardCell* cell : board.Cells()) {
        auto id = cell ? board.HeroOn(*cell) : std::nullopt;
        auto hero = id ? GetHero(*id) : nullptr;
        if (!hero)
            continue;
        for (const auto& skill : hero->GetSkills<TurnIntoBuild>())
            notes.emplace_back(cell, skill->level);
    }
    if (notes.empty()) {
        if (next)
            next();
        return;
    }
    // The counter must hold the full number before the first conversion, or a callback that runs
    // straight away could reach zero early. With three notes it goes 2, 1, 0 and next runs on the
    // last. It is shared because callbacks may come after this method has returned.
    auto remaining = std::make_shared<size_t>(notes.size());
    for (auto [cell, level] : notes)
        board.HeroConvertToBuild(*cell, level, [remaining, next] {
            if (--*remaining == 0 && next)
                next();
        });
}

// Only the first hero in cell order that has a repaint skill acts. The callbacks are moved into
// that call, so the loop has to end there; onFailed is called here only when no such hero was
// found.
void HeroesController::RepaintByHeroes(IHeroStepBoard& board, IRepaint::OnStart onStart,
                                       IRepaint::OnComplete onComplete, IRepaint::OnFailed onFailed,
                                       bool fromUndo) {
    for (IBoardCell* cell : board.Cells()) {
        auto id = cell ? board.HeroOn(*cell) : std::nullopt;
        auto hero = id ? GetHero(*id) : nullptr;
        if (IRepaint* repaint = hero ? hero->GetRepaintSkill() : nullptr) {
            repaint->Repaint(*cell, board, std::move(onStart), std::move(onComplete), std::move(onFailed),
                             fromUndo);
            return;
        }
    }
    if (onFailed)
        onFailed(fromUndo);
}

void HeroesController::ClearHeroDataByID(HeroId id) { HeroServices::ClearHeroDataByID(id); }

std::string HeroesController::TextHeroForScore() {
    const auto& list = Instance().EquippedHeroes();
    std::string text;
    // Writes one field per slot, -1 for a free one: with three slots and a single hero of value 2
    // the text is "2;-1;-1". The second condition keeps ids beyond the slot count from being cut
    // off.
    for (int i = 0; i < MaxEquippedHeroes || i < static_cast<int>(list.size()); ++i) {
        if (i)
            text += ";";
        text += std::to_string(i < static_cast<int>(list.size()) ? static_cast<int>(list[i]) : -1);
    }
    return text;
}

// The names run together without a separator and one space closes the text, so an empty team gives
// a single space.
std::string HeroesController::StringEquippedHeroes() {
    std::string text;
    for (HeroId id : Data().EquippedHeroes)
        text += ToString(id);
    return text + " ";
}

// Heroes without a card holder are left out before the lock is asked about. Each name brings its
// own space, so a text that is not empty ends in one.
std::string HeroesController::LockedHeroesString() {
    std::string text;
    for (const auto& [id, hero] : Data().Heroes)
        if (hero && hero->heroCardsHolder && hero->IsLocked())
            text += hero->Name() + " ";
    return text;
}
