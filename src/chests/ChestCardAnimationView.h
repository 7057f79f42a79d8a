#pragma once
// One item of a chest shown as a card: dealt onto the table, revealed, flown off and given
// back to the pool. Each card grants its reward through the store exactly once per dealing:
// when its reveal ends, or at the latest when it goes back to the pool (a card flown off
// before its reveal ended still grants). The reveal lasts RevealSeconds times the chest
// settings' speed factor. Coins and crystals are granted as earned, with the reason "Chest".
//
// The six kinds: coins, crystals, the Shuffle, Change and Destroy boosters, and hero cards
// (ChestHeroCardAnimationView).

#include "common/HeroId.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "foundation/IPoolable.h"

#include <functional>
#include <string>

namespace Marvolt {
class Text;
}

// What a card holds, as the pending chest counts it.
enum class ChestCardKind { Coin = 0, Crystal = 1, Shuffle = 2, Change = 3, Destroy = 4, Hero = 5 };

class ChestCardAnimationView : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr float RevealSeconds = 0.5f;

    // The card's face and its count label.
    engine::Ref<engine::SpriteRenderer> face;
    engine::Ref<Marvolt::Text> countText;
    // Told once per dealing, right after the grant (the pending chest takes the item out).
    std::function<void(ChestCardAnimationView&)> rewarded;

    int Count() const { return count; }
    // Also writes the number into the count label.
    void SetCount(int value);
    virtual ChestCardKind Kind() const = 0;
    virtual HeroId Hero() const { return HeroId::None; }
    bool IsRewarded() const { return isRewarded; }
    bool IsRevealed() const { return revealed_; }

    // A new dealing: not yet rewarded, taken out of the pool.
    void PlayInitCardAnimation();
    // Starts the reveal; at its end CardAnimationOpenOnComplete.
    virtual void PlayOpenCardAnimation();
    virtual void CardAnimationOpenOnComplete();
    // Grants once per dealing; later calls do nothing.
    void AddReward();

    void OnReturnToPool() override;
    bool CanUse() const override { return canUse; }
    void MarkInUse() { canUse = false; }

protected:
    // The kind's grant and its sound.
    virtual void Give() = 0;
    virtual void OnRevealed() {}

    int count = 0;
    bool canUse = true;
    bool isRewarded = false;

private:
    engine::Routine Reveal();

    engine::RoutineHandle reveal_;
    bool revealed_ = false;
};

class ChestCoinCardAnimationView : public ChestCardAnimationView {
public:
    static constexpr const char* TemplateName = "ChestCoinCardAnimationView";
    ChestCardKind Kind() const override { return ChestCardKind::Coin; }

protected:
    void Give() override;
};

class ChestCrystalCardAnimationView : public ChestCardAnimationView {
public:
    static constexpr const char* TemplateName = "ChestCrystalCardAnimationView";
    ChestCardKind Kind() const override { return ChestCardKind::Crystal; }

protected:
    void Give() override;
};

class ChestShuffleCardAnimationView : public ChestCardAnimationView {
public:
    static constexpr const char* TemplateName = "ChestShuffleCardAnimationView";
    ChestCardKind Kind() const override { return ChestCardKind::Shuffle; }

protected:
    void Give() override;
};

class ChestChangeCardAnimationView : public ChestCardAnimationView {
public:
    static constexpr const char* TemplateName = "ChestChangeCardAnimationView";
    ChestCardKind Kind() const override { return ChestCardKind::Change; }

protected:
    void Give() override;
};

class ChestDestroyCardAnimationView : public ChestCardAnimationView {
public:
    static constexpr const char* TemplateName = "ChestDestroyCardAnimationView";
    ChestCardKind Kind() const override { return ChestCardKind::Destroy; }

protected:
    void Give() override;
};

// A hero's cards: the hero's picture and name and its cards toward the next target
// ("n/target"). A hero at its last level gets CoinsForCardCount coins a card instead; a bonus
// hero still locked gets no card here (its league grants them).
class ChestHeroCardAnimationView : public ChestCardAnimationView {
public:
    static constexpr const char* TemplateName = "ChestHeroCardAnimationView";
    static constexpr int CoinsForCardCount = 10;

    engine::Ref<engine::SpriteRenderer> _heroSprite;
    engine::Ref<Marvolt::Text> _heroNameText;
    engine::Ref<Marvolt::Text> progressText;

    ChestCardKind Kind() const override { return ChestCardKind::Hero; }
    HeroId Hero() const override { return heroId_; }
    // Takes the hero and shows it.
    void SetHeroId(HeroId id);
    bool IsHeroCardsReward() const { return _isHeroCardsReward; }
    // A hero's cards through the store; coins for a hero at its last level (or unknown), and
    // nothing for a bonus hero still locked.
    static void GrantHeroCards(HeroId id, int count);

protected:
    void Give() override;
    void OnRevealed() override;

private:
    void ShowProgress(int extra);

    HeroId heroId_ = HeroId::None;
    bool _isHeroCardsReward = true;
};
