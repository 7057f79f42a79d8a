#pragma once
// The light chest view of the league bonus-hero popup: the chest's sounds and the dealing of
// its cards, without a chest figure. It comes in at once (its idle sound every
// IdleSoundDuration seconds), deals the bonus hero's card large and from below, and leaves
// with the chest's leaving sounds.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/Event.h"

#include <vector>

class ChestCardAnimationView;
class ChestContentAnimationView;

class ChestBonusAnimationView : public engine::Component {
public:
    static constexpr float IdleSoundDuration = 1.167f;
    static constexpr float CarrierScale = 0.44f;

    engine::Ref<engine::Transform> chestContentAnimationViewParent;

    Marvolt::Event<> AppearAnimationComplete;
    Marvolt::Event<> DisappearAnimationComplete;
    Marvolt::Event<> DisappearCardAnimationComplete;

    int ItemsLeftCount() const { return itemsLeftCount; }
    // The carriers of the current wave still there.
    std::vector<ChestContentAnimationView*> Carriers() const;
    bool IsPlayingIdle() const { return isPlayingIdle; }

    void PlayAppearAnimation(int itemsCount);
    void PlayOpenAnimation(ChestCardAnimationView* card, bool bonusHero);
    void PlayNextAnimation(ChestCardAnimationView* card);
    void PlayOffAnimationCards();
    void PlayOffAnimationChest();

    void OnDestroy() override;

private:
    void Deal(ChestCardAnimationView* card, bool bonusHero);
    void StopIdle();
    engine::Routine Idle();

    int itemsLeftCount = 0;
    bool isPlayingIdle = false;
    std::vector<engine::Ref<ChestContentAnimationView>> _chestContentAnimationViewList;
    engine::Ref<ChestContentAnimationView> lastChestContentAnimation;
    engine::RoutineHandle idle_;
};
