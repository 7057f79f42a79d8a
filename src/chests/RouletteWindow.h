#pragma once
// The roulette window (window 29): the wheel with its eight slots, the ring of lights round it
// and one spin button. With a free spin left and a video ready the button reads
// "Free<cam> (n/3)" and a click shows the "RouletteSpin" video, whose end spends the free
// spin; otherwise it reads "10 <crystal>" and a click spends the crystals through the store's
// refusing spend (reason "SpinRoulette"), or the mentor says how many are missing. A spin
// picks the winner by the roulette's rule, saves it as pending with what paid for it, turns
// the wheel five times in 5 s on the designer's curve until the winner's anchor stands at
// world angle 0 under the pointer, fades the gold sector in with the sparks, and at the stop
// grants the slot (OnRewardClaimed after it). The window cannot be closed while the wheel
// turns; the back key does nothing in it. While no free spin is left the plate under the
// wheel tells the time to the next one.
//
// A first opening while every free spin is still there is the tutorial: the mentor speaks
// twice and the button's free spin, which costs nothing, lands on the rare cards. Opened
// first with a spin already used, the tutorial is marked done.

#include "chests/RouletteLight.h"
#include "chests/RouletteRewardItem.h"
#include "chests/RouletteRewardType.h"
#include "engine/Particles.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/MouseRotatingItem.h"
#include "ui/Window.h"

#include <string>
#include <vector>

class TouchItem;

namespace Marvolt {
class Text;
}

struct RouletteWindowState {
    bool spinning_ = false;
    std::string reason_;
    bool tutorialPending_ = false;
    bool tutorialHooked_ = false;
    bool tutorialSpinStarted_ = false;
    bool firstOpenDone_ = false;
    Marvolt::HandlerId countHandler_ = 0, clickHandler_ = 0, tickHandler_ = 0, tickEndHandler_ = 0;
    Marvolt::HandlerId languageHandler_ = 0, claimedHandler_ = 0;
};

class RouletteWindow : public Marvolt::UI::Window, public engine::RunState<RouletteWindowState> {
public:
    static constexpr const char* TemplateName = "RouletteWindow";
    // The turn's length and its whole turns, the gold sector's wait and fade, in seconds.
    static constexpr float SpinSeconds = 5;
    static constexpr float WholeTurns = 2160;
    static constexpr float GoldDelay = 0.35f;
    static constexpr float GoldSeconds = 3.35f;

    // A spin's slot was granted.
    static Marvolt::Event<>& OnRewardClaimed();

    engine::Ref<TouchItem> SpinButton;
    engine::Ref<Marvolt::Text> SpinLabel;
    // The eight slot anchors on the wheel, in table order.
    std::vector<engine::Ref<engine::Transform>> ParentsList;
    // The slots' views, by ascending chance (equal chances in table order).
    std::vector<engine::Ref<RouletteRewardItem>> RouleteRewardItems;
    std::vector<engine::Ref<engine::Transform>> LightParents;
    std::vector<engine::Ref<RouletteLight>> RouletteLights;
    engine::Ref<engine::SpriteRenderer> GoldRouletteSector;
    engine::Ref<MouseRotatingItem> RouletteRotatingItem;
    std::vector<engine::Ref<engine::ParticleSystem>> Sparks;
    engine::Ref<RouletteRewardItem> CurrentReward;
    engine::Ref<engine::Transform> RouleteTransform;
    engine::Ref<engine::GameObject> FreeDescGO;
    engine::Ref<Marvolt::Text> TimerText;
    int CurrentAdsSpinCount = 0;

    bool SpineAnimationInProgress() const;
    void SetSpineAnimationInProgress(bool spinning);
    bool CanCloseOpen() const override { return !SpineAnimationInProgress(); }
    bool OnBackKey() override { return true; }
    // The tutorial's forced spin waits for the player.
    bool TutorialWaiting() const { return tutorialHooked_; }
    const std::string& SpinReason() const { return reason_; }

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;

    void FreeSpin();
    void PaidSpin();
    void TutorialSpin();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window, its slots and its lights known to the object pool.
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void OnCountChanged(int count);
    void RefreshButton(int count);
    void SetButton(const std::string& text, void (RouletteWindow::*click)());
    void ShowRestoreTime();
    void StopRestoreTime();
    void Spin(const std::string& reason, RouletteRewardType forced);
    void OnTurnComplete();
    void HookTutorial();
    void UnhookTutorial();
    void OnTutorialGranted();
};
