#pragma once
// One item of a chest shown as a card: dealt onto the table, revealed, flown off and given
// back to the pool. The card's figure ("Card" skeleton) plays "init" as it is dealt and "open"
// as it turns; the card shows its cover until the middle of the turn and its face after.
// Each card grants its reward through the store exactly once per dealing: when its reveal
// ends, or at the latest when it goes back to the pool (a card flown off before its reveal
// ended still grants). Coins and crystals are granted as earned, with the reason "Chest".
//
// The six kinds: coins, crystals, the Shuffle, Change and Destroy boosters, and hero cards
// (ChestHeroCardAnimationView).

#include "chests/ChestHeroCardProgressbarView.h"
#include "common/HeroId.h"
#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"

#include <functional>
#include <memory>
#include <string>

class Hero;
class HeroUnlockedEventArgs;

namespace Marvolt {
class Text;
}

// What a card holds, as the pending chest counts it.
enum class ChestCardKind { Coin = 0, Crystal = 1, Shuffle = 2, Change = 3, Destroy = 4, Hero = 5 };

class ChestCardAnimationView : public engine::Component, public Marvolt::IPoolable {
public:
    // The card's figure, its face (shown once it has turned), its cover, the picture of its
    // kind and its count label.
    engine::Ref<engine::SkeletonAnimation> animation;
    engine::Ref<engine::Transform> front;
    engine::Ref<engine::Transform> cover;
    engine::Ref<engine::SpriteRenderer> face;
    engine::Ref<Marvolt::Text> countText;
    // The size the figure (and everything drawn on the card) is drawn at.
    float figureScale = 1;
    // Told once per dealing, right after the grant (the pending chest takes the item out).
    std::function<void(ChestCardAnimationView&)> rewarded;

    int Count() const { return count; }
    // Also writes the number into the count label.
    void SetCount(int value);
    virtual ChestCardKind Kind() const = 0;
    virtual HeroId Hero() const { return HeroId::None; }
    bool IsRewarded() const { return isRewarded; }
    bool IsRevealed() const { return revealed_; }
    // The face shows (the card has turned past its middle).
    bool FaceShown() const { return faceShown_; }

    // A new dealing: not yet rewarded; plays "init".
    void PlayInitCardAnimation();
    // Plays card_roll and "open"; at its end CardAnimationOpenOnComplete.
    virtual void PlayOpenCardAnimation();
    virtual void CardAnimationOpenOnComplete();
    // Grants once per dealing; later calls do nothing.
    void AddReward();
    // The opener has granted this card's reward already: its dealing only shows it.
    virtual void MarkGranted() { preGranted = true; }

    void OnReturnToPool() override;
    bool CanUse() const override { return canUse; }
    void MarkInUse() { canUse = false; }

    void LateUpdate() override;

protected:
    // The kind's grant and its sound.
    virtual void Give() = 0;
    // Plays an animation of the card's figure once; done runs at its end.
    void PlayFigure(const std::string& name, std::function<void()> done);
    void MarkRevealed() { revealed_ = true; }

    int count = 0;
    bool canUse = true;
    bool isRewarded = false;
    bool preGranted = false;

private:
    void ShowFace(bool shown);

    bool revealed_ = false;
    bool faceShown_ = false;
    bool coverShown_ = true;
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

// A hero's cards: the hero's picture and name on its rarity's card, and the bar of its cards
// toward the next target ("n/target"). Its reveal is one of three: a hero at its last level
// turns its cards into CoinsForCardCount coins a card ("convert"); a hero never met shows the
// new badge ("open_new"); any other hero "open_old". After the reveal the bar ticks up by the
// cards and they are granted; a bonus hero still locked gets no card here (its league grants
// them) and keeps its lock. The lock turns into the unlock mark 0.4 s after the hero unlocks.
class ChestHeroCardAnimationView : public ChestCardAnimationView {
public:
    static constexpr const char* TemplateName = "ChestHeroCardAnimationView";
    static constexpr int CoinsForCardCount = 10;
    static constexpr float UnlockDelay = 0.4f;

    engine::Ref<Marvolt::Text> _heroNameText;
    engine::Ref<engine::SpriteRenderer> _heroSprite;
    engine::Ref<engine::SpriteRenderer> _lockSprite;
    engine::Ref<engine::SpriteRenderer> _unlockSprite;
    engine::Ref<engine::SpriteRenderer> _levelUpArrowSprite;
    engine::Ref<ChestHeroCardProgressbarView> _progressbar;
    engine::Ref<engine::SpriteRenderer> _progressBarFront;
    engine::Ref<Marvolt::Text> _coinsCountText;
    engine::Ref<engine::SpriteRenderer> _coinSprite;
    engine::Ref<engine::SpriteRenderer> _backgroundSprite;
    engine::Ref<engine::SpriteRenderer> _frontSprite;
    engine::Ref<engine::SpriteRenderer> _newSprite;
    engine::Ref<engine::SpriteRenderer> _edgeSprite;

    ChestCardKind Kind() const override { return ChestCardKind::Hero; }
    HeroId Hero() const override { return heroId_; }
    // Takes the hero and shows it (Init).
    void SetHeroId(HeroId id);
    bool IsHeroCardsReward() const { return _isHeroCardsReward; }
    // A hero's cards through the store; coins for a hero at its last level (or unknown), and
    // nothing for a bonus hero still locked.
    static void GrantHeroCards(HeroId id, int count);

    void PlayOpenCardAnimation() override;
    void CardAnimationOpenOnComplete() override {}
    // The bar then starts from the cards the hero had before the grant.
    void MarkGranted() override;
    void OnReturnToPool() override;
    void OnDestroy() override;

protected:
    void Give() override;

private:
    void Init();
    void PlayConvert();
    void ProgressTick(bool scaled);
    void PlayUnlock();
    void OnHeroUnlocked(const HeroUnlockedEventArgs& args);
    engine::Routine Sounds(bool isNew);
    void StopListening();
    void StopTweens();

    HeroId heroId_ = HeroId::None;
    std::shared_ptr<::Hero> _hero;
    bool _isHeroCardsReward = true;
    Marvolt::HandlerId unlocked_ = 0;
    engine::RoutineHandle sounds_;
};
