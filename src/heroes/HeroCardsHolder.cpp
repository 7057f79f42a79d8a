/*
 * Turns card grants into progress toward an unlock or upgrade target. Run subscribes to the grants
 * and OnCardAdded adds them up, unlocking the hero and raising the badge; Upgrade and Clear set
 * the count and target anew. The Unlocked callback sets the next target, so the old one comes off
 * the count before it runs.
 */
#include "heroes/HeroCardsHolder.h"

#include "heroes/HeroServices.h"

#include <algorithm>

HeroCardsHolder::HeroCardsHolder(HeroId heroId, int targetCardsCount)
    : _targetCardsCount(targetCardsCount), _heroId(heroId) {}

// The grant handler captures a bare this, so it must be removed before the holder goes away.
HeroCardsHolder::~HeroCardsHolder() { StopListening(); }

void HeroCardsHolder::StopListening() {
    HeroServices::RemoveAddCard(addCardHandler_);
    addCardHandler_ = 0;
}

void HeroCardsHolder::SetNewCanUpgrade(bool value) {
    if (_newCanUpgrade == value)
        return;
    _newCanUpgrade = value;
    HeroServices::UpdateHeroData();
}

void HeroCardsHolder::Run(int targetCardsCount) {
    _targetCardsCount = targetCardsCount;
    // Dropping the earlier subscription first keeps a second Run from counting a grant twice.
    StopListening();
    addCardHandler_ =
        HeroServices::AddCard().Add([this](HeroId id, int count) { OnCardAdded(id, count); }, this);
}

void HeroCardsHolder::OnCardAdded(HeroId heroId, int count) {
    if (heroId != _heroId)
        return;
    const int target = _targetCardsCount;
    const int before = _availableCardsCount;
    _availableCardsCount = before + count;
    bool badge = true;
    // Locked with 8 cards and a target of 10, a grant of 5 unlocks the hero and leaves 13 - 10 =
    // 3. If the next target is 3 or less the badge is raised at once; if it is 4 the badge waits.
    if (_isLocked && before + count >= target) {
        _isLocked = false;
        _availableCardsCount = before + count - target;
        if (Unlocked)
            Unlocked(); // the hero sets the next target here
        badge = before < target;
    } else if (before >= target) {
        badge = false; // the badge was raised when the cards first reached this target
    }
    // The field is read again here because Unlocked may have replaced it, while the local target
    // still holds the old value.
    if (badge && _availableCardsCount >= _targetCardsCount)
        SetNewCanUpgrade(true);
    HeroServices::UpdateHeroData();
    HeroServices::CheckHeroAndBuildingsToNotificationCount();
}

void HeroCardsHolder::Unlock() {
    _isLocked = false;
    _availableCardsCount -= _targetCardsCount;
    if (Unlocked)
        Unlocked();
}

void HeroCardsHolder::Upgrade(int newTargetCardsCount) {
    // An upgrade without enough cards (one paid by a video) leaves none, never fewer.
    _availableCardsCount = std::max(0, _availableCardsCount - _targetCardsCount);
    // Stored after the subtraction, which needs the old target: 7 cards against 5 leave 2 toward
    // the new one.
    _targetCardsCount = newTargetCardsCount;
    HeroServices::UpdateHeroData();
}

void HeroCardsHolder::Clear(int cardsToUnlock) {
    _availableCardsCount = 0;
    _targetCardsCount = cardsToUnlock;
    _isLocked = true;
    // Written directly rather than through SetNewCanUpgrade, so the whole reset ends in a single
    // update call.
    _newCanUpgrade = false;
    HeroServices::UpdateHeroData();
}
