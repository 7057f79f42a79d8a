#include "chests/ChestCardAnimationView.h"

#include "chests/ChestsSettings.h"
#include "engine/Audio.h"
#include "foundation/GameSoundManager.h"
#include "heroes/HeroesController.h"
#include "store/AccrualType.h"
#include "store/Store.h"
#include "text/Text.h"

#include <algorithm>

namespace {

using Marvolt::Brickmoor::GameSoundManager;

const char* const Reason = "Chest";

void Play(const engine::AudioClipPtr& clip) {
    if (clip)
        engine::Audio::PlaySound(clip);
}

} // namespace

void ChestCardAnimationView::SetCount(int value) {
    count = value;
    if (Marvolt::Text* label = countText.get())
        label->SetTextValue(std::to_string(value));
}

void ChestCardAnimationView::PlayInitCardAnimation() {
    isRewarded = false;
    revealed_ = false;
    canUse = false;
}

void ChestCardAnimationView::PlayOpenCardAnimation() {
    if (reveal_)
        engine::StopRoutine(reveal_);
    reveal_ = engine::StartRoutine(this, Reveal());
}

engine::Routine ChestCardAnimationView::Reveal() {
    co_await engine::WaitForSeconds(RevealSeconds * ChestsSettings::Instance().SpeedAnimationOffset);
    reveal_ = {};
    revealed_ = true;
    OnRevealed();
    CardAnimationOpenOnComplete();
}

void ChestCardAnimationView::CardAnimationOpenOnComplete() { AddReward(); }

void ChestCardAnimationView::AddReward() {
    if (isRewarded)
        return;
    isRewarded = true;
    Give();
    if (rewarded)
        rewarded(*this);
}

void ChestCardAnimationView::OnReturnToPool() {
    if (reveal_)
        engine::StopRoutine(reveal_);
    reveal_ = {};
    canUse = true;
    AddReward();
    rewarded = nullptr;
}

void ChestCoinCardAnimationView::Give() {
    Store::Instance().BuyCoins(count, Reason, false, AccrualType::Earned);
    Play(GameSoundManager::Instance().chestCoinsGain);
}

void ChestCrystalCardAnimationView::Give() {
    Store::Instance().BuyCrystal(count, Reason, AccrualType::Earned);
    Play(GameSoundManager::Instance().chestCrystalsGain);
}

void ChestShuffleCardAnimationView::Give() {
    Store::Instance().BuyShuffle(count, Reason);
    Play(GameSoundManager::Instance().consumableButtonUpdate);
}

void ChestChangeCardAnimationView::Give() {
    Store::Instance().BuyChange(count, Reason);
    Play(GameSoundManager::Instance().consumableButtonUpdate);
}

void ChestDestroyCardAnimationView::Give() {
    Store::Instance().BuyDestroy(count, Reason);
    Play(GameSoundManager::Instance().consumableButtonUpdate);
}

void ChestHeroCardAnimationView::SetHeroId(HeroId id) {
    heroId_ = id;
    auto hero = HeroesController::Instance().GetHero(id);
    _isHeroCardsReward = hero && !hero->IsLastLevel();
    if (engine::SpriteRenderer* picture = _heroSprite.get())
        picture->sprite = hero ? hero->SpriteName().value_or("") : "";
    if (Marvolt::Text* name = _heroNameText.get())
        name->SetTextValue(hero ? hero->Name() : ToString(id));
    ShowProgress(0);
}

void ChestHeroCardAnimationView::ShowProgress(int extra) {
    Marvolt::Text* label = progressText.get();
    if (!label)
        return;
    auto hero = HeroesController::Instance().GetHero(heroId_);
    if (!hero || !_isHeroCardsReward) {
        label->SetTextValue(std::to_string(count * CoinsForCardCount));
        return;
    }
    label->SetTextValue(std::to_string(hero->AvailableCardsCount() + extra) + "/" +
                        std::to_string(hero->TargetCardsCount()));
}

void ChestHeroCardAnimationView::OnRevealed() { ShowProgress(0); }

void ChestHeroCardAnimationView::GrantHeroCards(HeroId id, int count) {
    auto hero = HeroesController::Instance().GetHero(id);
    if (!hero || hero->IsLastLevel()) {
        // A hero at its last level (or one the roster lacks) is paid in coins.
        Store::Instance().BuyCoins(count * CoinsForCardCount, Reason, false, AccrualType::Earned);
        return;
    }
    // A league's bonus hero gets its cards from the league.
    if (hero->IsLocked() && hero->heroInfo->BonusHero)
        return;
    Store::Instance().BuyHeroCard(id, count);
}

void ChestHeroCardAnimationView::Give() {
    GrantHeroCards(heroId_, count);
    Play(_isHeroCardsReward ? GameSoundManager::Instance().progress_count
                            : GameSoundManager::Instance().chestCoinsGain);
    ShowProgress(0);
}
