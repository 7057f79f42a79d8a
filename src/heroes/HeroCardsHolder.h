#pragma once
// A hero's card counter: counts the cards granted to its hero toward the next target (the
// unlock while locked, the next upgrade after), carries any surplus over, unlocks the hero
// and raises the upgrade badge. Saved with its hero.

#include "common/HeroId.h"

#include "foundation/Data.h"
#include "foundation/Event.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <functional>

class HeroCardsHolder : public Marvolt::Data::Data {
public:
    // The target while a hero is at its last level: no further upgrade.
    static constexpr int32_t LastLevelTarget = 99999;

    // Raised when the counter unlocks its hero (not saved).
    std::function<void()> Unlocked;
    // Saved fields, in their saved order.
    bool _isLocked = true;
    bool _newCanUpgrade = false;
    int32_t _targetCardsCount = 0;
    int32_t _availableCardsCount = 0;
    HeroId _heroId = HeroId::None;

    HeroCardsHolder() = default;
    HeroCardsHolder(HeroId heroId, int targetCardsCount);
    ~HeroCardsHolder() override;
    HeroCardsHolder(const HeroCardsHolder&) = delete;
    HeroCardsHolder& operator=(const HeroCardsHolder&) = delete;

    bool IsLocked() const { return _isLocked; }
    int AvailableCardsCount() const { return _availableCardsCount; }
    int TargetCardsCount() const { return _targetCardsCount; }
    void SetTargetCardsCount(int value) { _targetCardsCount = value; }
    bool NewCanUpgrade() const { return _newCanUpgrade; }
    // Saves when the flag changes.
    void SetNewCanUpgrade(bool value);
    // Locked and no card collected yet.
    bool IsNew() const { return _isLocked && _availableCardsCount == 0; }
    // Enough cards for the target (the last level is not tested here).
    bool CanUpgrade() const { return _availableCardsCount >= _targetCardsCount; }
    HeroId HeroID() const { return _heroId; }

    // Takes the target for the current state and starts counting the card grants.
    void Run(int targetCardsCount);
    // Cards granted to a hero; only grants to its own hero count.
    void OnCardAdded(HeroId heroId, int count);
    // The unlock step alone: clears the locked flag, takes the target off the cards, raises
    // Unlocked.
    void Unlock();
    // After an upgrade: the old target comes off the cards, the new one is stored.
    void Upgrade(int newTargetCardsCount);
    // Back to locked with no cards and the unlock target.
    void Clear(int cardsToUnlock);

    NRBF_RECORD("HeroCardsHolder")
    template <class F> static void NrbfFields(F& f) {
        f.NotSaved(&HeroCardsHolder::Unlocked);
        f("_isLocked", &HeroCardsHolder::_isLocked);
        f("_newCanUpgrade", &HeroCardsHolder::_newCanUpgrade);
        f("_targetCardsCount", &HeroCardsHolder::_targetCardsCount);
        f("_availableCardsCount", &HeroCardsHolder::_availableCardsCount);
        f("_heroId", &HeroCardsHolder::_heroId);
    }

private:
    void StopListening();
    Marvolt::HandlerId addCardHandler_ = 0;
};
