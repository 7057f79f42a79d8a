#pragma once
// The script of the last tutorial level: on the hero choose window the finger leads the
// player to equip the first hero, turn to the second page and equip the second, with the
// mentor's two monologs, and then to start; the new game hands out three Shuffle, three
// Change and three Destroy boosters with two more monologs, and when the last one closes the
// first run is complete (IsFirstStartGameBeforeTutorials off, then IsCompleted, then
// IsTournamentComplete). The first special chest then comes in 15 minutes, the hero-card
// shop's first rotation ends in 8 and the free gift waits 2.

#include "common/HeroId.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroView.h"
#include "heroes/HeroWindow.h"
#include "ui/TouchItem.h"

#include <memory>
#include <utility>
#include <vector>

namespace Marvolt::Brickmoor::Tutorials {

class LastTutorialWithFinger;

class LastTutorialLesson {
public:
    // Minutes to the first special chest and the shop's first rotation (the free gift's 2 are
    // FreeGift::TutorialExtraSeconds).
    static constexpr int SpecialChestMinutes = 15;
    static constexpr int ShopMinutes = 8;
    static constexpr int BoostersGiven = 3;
    static constexpr const char* BoostersReason = "Tutorial consumable";

    // Makes the lesson the script of LastTutorialWithFinger.
    static void Install();
    // The lesson now running (none before the level starts or once it has finished).
    static LastTutorialLesson* Current();

    void Start();

    // The page of the second hero the lesson leads to.
    int SecondPage() const { return secondPage_; }
    // The window's parts the lesson holds and releases.
    HeroWindow* Window() const { return window_.get(); }
    HeroView* View(int page) const;
    TouchItem* StartButton() const;

private:
    void OnOpening();
    void OnOpened();
    void OnHeroEquipped(int view, HeroId hero);
    void OnScroll(int page);
    void OnClosing();
    void OnClosed();
    void OnBoostersLesson();
    void OnFirstBoostersMonologClosed();
    void OnSecondBoostersMonologClosed();
    void OnFinishStep();
    void SetWindowControls(bool enabled);
    void SubscribeEquipped(int view);

    engine::Ref<HeroWindow> window_;
    int secondPage_ = 1;
    std::vector<engine::Ref<HeroView>> heroViews_;
    Marvolt::HandlerId scrollHandler_ = 0, gameStartHandler_ = 0, finishHandler_ = 0;
    std::vector<std::pair<engine::Ref<HeroView>, Marvolt::HandlerId>> equippedHandlers_;
};

} // namespace Marvolt::Brickmoor::Tutorials
