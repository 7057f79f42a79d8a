#pragma once
// What the game's parts beneath the screens have the screens do, in one interface that the
// screens install (InstallScreenAnswers, run as every program that links the game starts):
// the confetti of the celebrating windows, the click effect of the converter's and the
// building cards' buttons, the HUD's shuffle that the Shuffle expended popup runs once the
// booster is bought, the HUD and the hint banner that the missions' first lesson lifts above
// the blur, and the menu's badge recount after a building's reward. Until the screens have
// installed theirs the defaults of this class answer: no confetti, no effect, no shuffle, no
// HUD, no banner and no badge.
//
//     struct CountedConfetti : ScreenAnswers {
//         int played = 0;
//         void PlayConfetti() override { ++played; }
//     };
//     ScreenAnswers::Install(std::make_shared<CountedConfetti>()); // a test's own answers
//
// Main thread only.

#include "engine/Installable.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

class ScreenAnswers : public engine::Installable<ScreenAnswers> {
public:
    virtual ~ScreenAnswers() = default;

    // ---- The confetti over the screen ----
    // Plays it unless it is playing.
    virtual void PlayConfetti() {}
    // Stops its emission if it is playing; the slips in the air fall on.
    virtual void StopConfetti() {}
    // Stops it and takes every slip away at once if it is playing.
    virtual void StopConfettiImmediately() {}

    // ---- The effects ----
    // The click particles at the world position (VisualEffect::ClickFX).
    virtual void ClickFX(engine::Vector3 position) {}

    // ---- The HUD ----
    // The HUD's shuffle (UISideGameplay::UsingShuffle): the board shuffles and the booster is paid.
    virtual void UsingShuffle() {}
    // The HUD's booster buttons count up to the player's totals one after another: Shuffle,
    // then Change, then Destroy (a new game from the hero choice).
    virtual void PlayBoosterCounts() {}
    // Blocks the board behind the HUD's collider, or frees it.
    virtual void SetHudBlockingCollider(bool blocked) {}
    // The hint banner's object; null without one.
    virtual engine::GameObject* InfoBannerObject() { return nullptr; }
    // The menu's badge counts the heroes and buildings to look at again
    // (UIGameplay::CheckHeroAndBuildingsToNotificationCount).
    virtual void CheckHeroAndBuildingsToNotificationCount() {}
};
