/*
 * Runs a chest without a figure by pairing sounds with carriers that bring the cards to the table.
 * PlayAppearAnimation sets the count of cards left and starts the idle loop; PlayOpenAnimation
 * ends that loop and deals the first card, PlayNextAnimation the following ones. Both go through
 * Deal, which adds the carrier to the current wave, and PlayOffAnimationCards sends that wave
 * away. The completion events fire inside the calls themselves, so listeners run before those
 * calls return.
 */
#include "chests/ChestBonusAnimationView.h"

#include "chests/ChestContentAnimationView.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"

#include <utility>

namespace {

void Play(const engine::AudioClipPtr& clip) {
    if (clip)
        engine::Audio::PlaySound(clip);
}

const Marvolt::Brickmoor::GameSoundManager& Sounds() {
    return Marvolt::Brickmoor::GameSoundManager::Instance();
}

} // namespace

void ChestBonusAnimationView::PlayAppearAnimation(int itemsCount) {
    itemsLeftCount = itemsCount;
    Play(Sounds().chest_app);
    AppearAnimationComplete.SafeInvoke();
    // Ends any loop left from an earlier appearance, so two loops never sound together.
    StopIdle();
    isPlayingIdle = true;
    idle_ = engine::StartRoutine(this, Idle());
}

engine::Routine ChestBonusAnimationView::Idle() {
    while (isPlayingIdle) {
        co_await engine::WaitForSeconds(IdleSoundDuration);
        // The flag may have been cleared during the wait, so it is read again before the sound.
        if (!isPlayingIdle)
            break;
        Play(Sounds().chest_move);
    }
    idle_ = {};
}

void ChestBonusAnimationView::StopIdle() {
    isPlayingIdle = false;
    if (idle_)
        engine::StopRoutine(idle_);
    idle_ = {};
}

void ChestBonusAnimationView::Deal(ChestCardAnimationView* card, bool bonusHero) {
    auto* carrier = ChestContentAnimationView::Take(chestContentAnimationViewParent.get(), CarrierScale);
    if (!carrier)
        return;
    _chestContentAnimationViewList.emplace_back(carrier);
    lastChestContentAnimation = carrier;
    carrier->InitCard(card, bonusHero);
    carrier->MoveCardToTablePosition(card, bonusHero);
}

void ChestBonusAnimationView::PlayOpenAnimation(ChestCardAnimationView* card, bool bonusHero) {
    --itemsLeftCount;
    StopIdle();
    Play(Sounds().chest_open);
    Play(Sounds().card_app);
    Deal(card, bonusHero);
}

void ChestBonusAnimationView::PlayNextAnimation(ChestCardAnimationView* card) {
    --itemsLeftCount;
    Play(Sounds().card_app);
    Deal(card, false);
}

void ChestBonusAnimationView::PlayOffAnimationCards() {
    // The list is emptied before the loop, so a card dealt from within a carrier's call starts a
    // new wave and leaves this iteration intact. Carriers already gone give null and are skipped.
    const auto wave = std::exchange(_chestContentAnimationViewList, {});
    for (const auto& carrier : wave)
        if (ChestContentAnimationView* flying = carrier.get())
            flying->PlayOffCardAnimation();
    DisappearCardAnimationComplete.SafeInvoke();
}

void ChestBonusAnimationView::PlayOffAnimationChest() {
    StopIdle();
    Play(Sounds().chest_open);
    // The second leaving sound follows after half a second, while the event below fires at once.
    engine::Tweens::DelayedCall(0.5f, [] { Play(Sounds().chestOff); }).SetTarget(this);
    DisappearAnimationComplete.SafeInvoke();
}

void ChestBonusAnimationView::OnDestroy() { StopIdle(); }

std::vector<ChestContentAnimationView*> ChestBonusAnimationView::Carriers() const {
    std::vector<ChestContentAnimationView*> carriers;
    for (const auto& carrier : _chestContentAnimationViewList)
        if (ChestContentAnimationView* alive = carrier.get())
            carriers.push_back(alive);
    return carriers;
}
