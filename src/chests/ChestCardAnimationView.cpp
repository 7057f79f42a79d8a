/*
 * Takes a pooled reward card from cover to face and pays out what it holds. PlayInitCardAnimation
 * resets the card, PlayOpenCardAnimation plays the turn, and its completion leads to AddReward,
 * which calls the Give of the card's kind. LateUpdate derives the visible side from the figure's
 * current animation, independently of those callbacks. Hero cards add a progress bar, an unlock
 * listener and a second path, where a hero that can take no more cards is converted to coins. The
 * isRewarded flag ties this together: opening and OnReturnToPool both call AddReward, but one
 * pays.
 */
#include "chests/ChestCardAnimationView.h"

#include "chests/ChestsSettings.h"
#include "common/AccrualType.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "heroes/Rarity.h"
#include "store/Store.h"
#include "text/Text.h"

#include <algorithm>
#include <cmath>

namespace {

using Marvolt::Brickmoor::GameSoundManager;

const char* const Reason = "Chest";

void Play(const engine::AudioClipPtr& clip) {
    if (clip)
        engine::Audio::PlaySound(clip);
}

// A factor on durations, so a larger value is slower: at 2, a 0.3 s tween lasts 0.6 s.
float Speed() { return ChestsSettings::Instance().SpeedAnimationOffset; }

// The figure's animations during which the card turns from its cover to its face.
bool IsTurn(const std::string& animation) {
    return animation == "open" || animation == "open_new" || animation == "open_old";
}

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite)
        sprite->color.a = alpha;
}

void Show(engine::Component* part, bool shown) {
    if (part)
        part->gameObject()->SetActive(shown);
}

} // namespace

void ChestCardAnimationView::SetCount(int value) {
    count = value;
    if (Marvolt::Text* label = countText.get())
        label->SetTextValue(std::to_string(value));
}

// Keeps front and cover opposite. coverShown_ should be the reverse of shown, so equality means
// the cover is out of step: with coverShown_ true and shown true, the cover is switched off and
// coverShown_ becomes false. When they already differ, the cover is left alone.
void ChestCardAnimationView::ShowFace(bool shown) {
    faceShown_ = shown;
    if (front && front->gameObject()->activeSelf() != shown)
        front->gameObject()->SetActive(shown);
    if (cover && coverShown_ == shown) {
        coverShown_ = !shown;
        cover->gameObject()->SetActive(!shown);
    }
}

// Plays a one-shot animation on track 0, the track LateUpdate reads. A card without a figure runs
// done at once, so its reward does not depend on having something to animate.
void ChestCardAnimationView::PlayFigure(const std::string& name, std::function<void()> done) {
    engine::SkeletonAnimation* figure = animation.get();
    if (!figure) {
        if (done)
            done();
        return;
    }
    auto entry = figure->SetAnimation(0, name, false);
    if (entry && done)
        entry->Complete = [done](engine::TrackEntry&) {
            done();
        };
}

void ChestCardAnimationView::PlayInitCardAnimation() {
    // A reward granted beforehand counts as paid from the start, so the later AddReward neither
    // calls Give nor notifies the rewarded callback.
    isRewarded = preGranted;
    revealed_ = false;
    canUse = false;
    ShowFace(false);
    PlayFigure("init", nullptr);
}

void ChestCardAnimationView::PlayOpenCardAnimation() {
    Play(GameSoundManager::Instance().card_roll);
    // The callback holds a Ref and checks it, because the card may be gone by the time the
    // animation completes.
    engine::Ref<ChestCardAnimationView> self(this);
    PlayFigure("open", [self] {
        if (auto* card = self.get()) {
            card->revealed_ = true;
            card->CardAnimationOpenOnComplete();
        }
    });
}

void ChestCardAnimationView::CardAnimationOpenOnComplete() { AddReward(); }

void ChestCardAnimationView::LateUpdate() {
    // The turn: the card narrows to its edge over the first half of the turn, showing its
    // cover, and widens again with its face.
    engine::SkeletonAnimation* figure = animation.get();
    if (!figure)
        return;
    auto entry = figure->GetCurrent(0);
    float width = 1;
    bool face = faceShown_;
    if (!entry || entry->animation == "init") {
        face = false;
    } else if (IsTurn(entry->animation) && !entry->IsComplete() && entry->duration > 0) {
        // Share runs from 0 to 1 over the turn and the width is |cos(share * pi)|. At 0.25 the
        // cover is about 0.71 wide; at 0.5 the cosine reaches 0, the width is held at 0.05 and the
        // side changes to the face; at 1 the card is full width again.
        const float share = std::min(entry->trackTime() / entry->duration, 1.0f);
        face = share >= 0.5f;
        width = std::max(0.05f, std::abs(std::cos(share * 3.14159265f)));
    } else {
        // Other animations, such as "convert", and a finished turn show the face at full width.
        face = true;
    }
    if (face != faceShown_)
        ShowFace(face);
    engine::Transform* t = figure->transform();
    const engine::Vector3 scale = t->localScale();
    // The scale is written only when it differs. It is built from figureScale rather than from the
    // current scale, so the narrowing does not accumulate from frame to frame.
    if (scale.x != width * figureScale || scale.y != figureScale)
        t->SetLocalScale({width * figureScale, figureScale, 1});
}

void ChestCardAnimationView::AddReward() {
    if (isRewarded)
        return;
    // Set before Give, so a nested call that comes back here returns without paying twice. It
    // stays true until the next PlayInitCardAnimation.
    isRewarded = true;
    Give();
    if (rewarded)
        rewarded(*this);
}

void ChestCardAnimationView::OnReturnToPool() {
    if (engine::SkeletonAnimation* figure = animation.get()) {
        figure->ClearTracks();
        figure->transform()->SetLocalScale({figureScale, figureScale, 1});
    }
    canUse = true;
    // Pays a card that goes back before its opening finished; one already paid returns at once.
    // This must precede the clearing of the rewarded callback below, or the listener would miss a
    // late payment.
    AddReward();
    preGranted = false;
    ShowFace(false);
    rewarded = nullptr;
}

// Like the other kinds of Give, this is reached through AddReward, which guards against a second
// payment; a direct call would bypass that guard.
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

// ---- hero cards ---------------------------------------------------------------------------

void ChestHeroCardAnimationView::SetHeroId(HeroId id) {
    heroId_ = id;
    _hero = HeroesController::Instance().GetHero(id);
    Init();
}

// Prepares the card for the hero set by SetHeroId. Listener and tweens of the previous use are
// dropped first, since pooled cards are reused and an old fade or unlock handler would otherwise
// act on the new hero. A hero the roster lacks is drawn as locked and Common, with its id as the
// name.
void ChestHeroCardAnimationView::Init() {
    StopListening();
    StopTweens();
    Show(_newSprite.get(), false);
    Show(_coinSprite.get(), false);
    Show(_coinsCountText.get(), false);
    if (engine::SpriteRenderer* picture = _heroSprite.get())
        picture->sprite = _hero ? _hero->SpriteName().value_or("") : "";
    if (Marvolt::Text* name = _heroNameText.get())
        name->SetTextValue(_hero ? _hero->Name() : ToString(heroId_));
    if (ChestHeroCardProgressbarView* bar = _progressbar.get()) {
        bar->SetVisible(true);
        if (_hero)
            bar->SetImmediately(_hero->AvailableCardsCount(), _hero->TargetCardsCount());
    }
    const std::string r = Rarity::GetRarityString(_hero ? _hero->RarityType() : HeroRarity::Common);
    if (engine::SpriteRenderer* s = _progressBarFront.get())
        s->sprite = "Chests/card_progbar_front_" + r;
    if (engine::SpriteRenderer* s = _backgroundSprite.get())
        s->sprite = "Chests/card_back_" + r;
    if (engine::SpriteRenderer* s = _frontSprite.get())
        s->sprite = "Chests/card_front_" + r;
    if (engine::SpriteRenderer* s = _edgeSprite.get())
        s->sprite = "Chests/card_edge_" + r;
    const bool locked = !_hero || _hero->IsLocked();
    Show(_lockSprite.get(), locked);
    SetAlpha(_lockSprite.get(), 1);
    Show(_unlockSprite.get(), false);
    SetAlpha(_unlockSprite.get(), 0);
    if (engine::SpriteRenderer* arrow = _levelUpArrowSprite.get()) {
        arrow->color.a = _hero && _hero->CanUpgrade() && !locked ? 1.0f : 0.0f;
    }
    // The event covers all heroes, so OnHeroUnlocked filters by id. The handler id is kept for
    // StopListening, where 0 means not subscribed.
    unlocked_ = Hero::Unlocked().Add(
        [self = engine::Ref<ChestHeroCardAnimationView>(this)](const HeroUnlockedEventArgs& args) {
            if (auto* card = self.get())
                card->OnHeroUnlocked(args);
        },
        this);
    // Decided once here and used by both the opening and Give. It is false for a missing hero as
    // well as one at its last level, and true implies that _hero is set, which the card-reward
    // paths rely on.
    _isHeroCardsReward = _hero && !_hero->IsLastLevel();
}

void ChestHeroCardAnimationView::PlayOpenCardAnimation() {
    engine::Ref<ChestHeroCardAnimationView> self(this);
    // The coin path chains two animations: "open" completes into PlayConvert, and the reward is
    // paid only when "convert" ends.
    if (!_isHeroCardsReward) {
        if (ChestHeroCardProgressbarView* bar = _progressbar.get())
            bar->SetVisible(false);
        Play(GameSoundManager::Instance().card_roll);
        PlayFigure("open", [self] {
            if (auto* card = self.get())
                card->PlayConvert();
        });
        return;
    }
    const bool isNew = _hero->heroCardsHolder && _hero->heroCardsHolder->IsNew();
    if (sounds_)
        engine::StopRoutine(sounds_);
    sounds_ = engine::StartRoutine(this, Sounds(isNew));
    if (isNew) {
        if (engine::SpriteRenderer* badge = _newSprite.get()) {
            const float s = Speed();
            engine::Transform* t = badge->transform();
            badge->gameObject()->SetActive(true);
            const engine::Vector3 own = {1, 1, 1};
            t->SetLocalScale({0, 0, 0});
            // Scaling and a full turn run side by side for the same time. The starting angle is
            // remembered and put back before the punch, so the badge ends upright as it began.
            const float angle = t->localEulerZ();
            engine::Tweens::Scale(t, own, 0.3f * s).SetEase(engine::Ease::OutQuad).OnComplete([t, angle, s] {
                t->SetLocalEulerZ(angle);
                engine::Tweens::PunchScale(t, {0.4f, 0.3f, 1}, 0.3f * s, 3, 0.3f);
            });
            engine::Tweens::RotateBy(t, 360, 0.3f * s).SetEase(engine::Ease::OutQuad);
        }
    }
    PlayFigure(isNew ? "open_new" : "open_old", [self, isNew] {
        if (auto* card = self.get()) {
            card->MarkRevealed();
            // The tick must come before AddReward: it reads the hero's card count as the start of
            // the bar's movement, and a grant made first would shift that start.
            card->ProgressTick(isNew);
            card->AddReward();
        }
    });
}

// Times the sounds alongside the figure: at a speed factor of 1, progress_app comes after 0.2 +
// 0.7 = 0.9 s for a new hero and after 0.6 s otherwise. The handle is cleared at the end, so
// StopTweens does not stop a finished routine.
engine::Routine ChestHeroCardAnimationView::Sounds(bool isNew) {
    const GameSoundManager& sounds = GameSoundManager::Instance();
    const float s = Speed();
    Play(sounds.card_roll);
    if (isNew) {
        co_await engine::WaitForSeconds(0.2f * s);
        Play(sounds.chestCardHeroNew);
        co_await engine::WaitForSeconds(0.7f * s);
    } else {
        co_await engine::WaitForSeconds(0.6f * s);
    }
    Play(sounds.progress_app);
    sounds_ = {};
}

void ChestHeroCardAnimationView::PlayConvert() {
    Play(GameSoundManager::Instance().chestCardConvert);
    // Uses the same product as GrantHeroCards, so the number shown equals the coins paid; change
    // both together.
    if (Marvolt::Text* coins = _coinsCountText.get())
        coins->SetTextValue(std::to_string(count * CoinsForCardCount));
    Show(_coinSprite.get(), true);
    Show(_coinsCountText.get(), true);
    engine::Ref<ChestHeroCardAnimationView> self(this);
    PlayFigure("convert", [self] {
        if (auto* card = self.get()) {
            card->MarkRevealed();
            card->AddReward();
        }
    });
}

void ChestHeroCardAnimationView::ProgressTick(bool scaled) {
    if (!_hero)
        return;
    const GameSoundManager& sounds = GameSoundManager::Instance();
    // Spreads one sound per card over 0.2 s: four cards sound at 0.05, 0.10, 0.15 and 0.20 s. With
    // a count of 0 the loop body, and so the division, is not reached. Targeting the card lets
    // StopTweens cancel the sounds still pending.
    for (int i = 1; i <= count; ++i)
        engine::Tweens::DelayedCall(0.2f / static_cast<float>(count) * static_cast<float>(i),
                                    [clip = sounds.progress_count] { Play(clip); })
            .SetTarget(this);
    if (ChestHeroCardProgressbarView* bar = _progressbar.get()) {
        // Cards granted beforehand are already in the hero's count and are taken off again. With 3
        // cards on a hero that had 7, the bar runs from 7 to 10 whether the count reads 7 now or
        // 10 after an early grant.
        const int have = _hero->AvailableCardsCount() - (preGranted ? count : 0);
        bar->SetTween(have, have + count, _hero->TargetCardsCount(), scaled ? 0.4f * Speed() : 0.4f);
    }
}

// Moves the bar back to its state before the grant, so the opening can still show the gain: 10
// held with 3 just granted shows 7. Call it after SetHeroId, because Init sets the bar to the full
// count, and after the card's own count is set.
void ChestHeroCardAnimationView::MarkGranted() {
    ChestCardAnimationView::MarkGranted();
    if (ChestHeroCardProgressbarView* bar = _progressbar.get(); bar && _hero)
        bar->SetImmediately(std::max(0, _hero->AvailableCardsCount() - count), _hero->TargetCardsCount());
}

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
    const GameSoundManager& sounds = GameSoundManager::Instance();
    if (!_isHeroCardsReward) {
        GrantHeroCards(heroId_, count);
        Play(sounds.chestCoinsGain);
        return;
    }
    // Read before the grant, which may itself unlock the hero. The level-up arrow then fades in
    // only for a hero that was open already; a fresh unlock is left to PlayUnlock.
    const bool wasLocked = _hero->IsLocked();
    // A locked bonus hero keeps its lock: no card is granted here, and its unlock plays only
    // when it really unlocks.
    GrantHeroCards(heroId_, count);
    if (_hero->CanUpgrade() && !wasLocked)
        if (engine::SpriteRenderer* arrow = _levelUpArrowSprite.get())
            engine::Tweens::Fade(arrow, 1, 0.4f * Speed());
}

void ChestHeroCardAnimationView::OnHeroUnlocked(const HeroUnlockedEventArgs& args) {
    if (args.Id == heroId_ && _hero)
        PlayUnlock();
}

void ChestHeroCardAnimationView::PlayUnlock() {
    engine::Ref<ChestHeroCardAnimationView> self(this);
    // The delayed call is bound to the card, so returning it to the pool within UnlockDelay
    // cancels the unlock.
    engine::Tweens::DelayedCall(UnlockDelay, [self] {
        auto* card = self.get();
        if (!card)
            return;
        Play(GameSoundManager::Instance().progress_key);
        const float s = Speed();
        if (engine::SpriteRenderer* lock = card->_lockSprite.get()) {
            // The lock is switched off only after its fade, through a Ref because the sprite may
            // be gone by then.
            engine::Ref<engine::SpriteRenderer> hide(lock);
            engine::Tweens::Fade(lock, 0, 0.4f * s).OnComplete([hide] {
                if (auto* l = hide.get())
                    l->gameObject()->SetActive(false);
            });
        }
        if (engine::SpriteRenderer* open = card->_unlockSprite.get()) {
            open->gameObject()->SetActive(true);
            engine::Tweens::Fade(open, 1, 0.4f * s);
        }
    }).SetTarget(this);
}

void ChestHeroCardAnimationView::StopListening() {
    if (unlocked_)
        Hero::Unlocked().Remove(unlocked_);
    unlocked_ = 0;
}

// Tweens are killed by target, so one call is not enough: delayed calls hang on the card, fades on
// the sprites, and the badge's scale and turn on its transform. A new tween on another target
// needs its own kill here.
void ChestHeroCardAnimationView::StopTweens() {
    engine::Tweens::Kill(this);
    for (engine::SpriteRenderer* s : {_lockSprite.get(), _unlockSprite.get(), _levelUpArrowSprite.get()})
        if (s)
            engine::Tweens::Kill(s);
    if (engine::SpriteRenderer* badge = _newSprite.get())
        engine::Tweens::Kill(badge->transform());
    if (sounds_)
        engine::StopRoutine(sounds_);
    sounds_ = {};
}

void ChestHeroCardAnimationView::OnReturnToPool() {
    StopTweens();
    if (ChestHeroCardProgressbarView* bar = _progressbar.get())
        bar->SetVisible(true);
    Show(_newSprite.get(), false);
    Show(_coinSprite.get(), false);
    Show(_coinsCountText.get(), false);
    Show(_lockSprite.get(), true);
    SetAlpha(_lockSprite.get(), 1);
    Show(_unlockSprite.get(), false);
    SetAlpha(_unlockSprite.get(), 0);
    // Must come before the base call, which may still pay the reward: an unlock caused by that
    // late grant would otherwise start PlayUnlock on a card already in the pool.
    StopListening();
    ChestCardAnimationView::OnReturnToPool();
}

void ChestHeroCardAnimationView::OnDestroy() {
    // The unlock event is shared by all cards and outlives this one, so the subscription is
    // removed here too.
    StopListening();
    ChestCardAnimationView::OnDestroy();
}
