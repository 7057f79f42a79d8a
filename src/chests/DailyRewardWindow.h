#pragma once
// The daily reward window (window 28): the seven days in three rows (days 1-3, 4-6, then day
// 7 alone), the claim button and the X2 button. Opened with "Reward" = true (the visit check)
// it offers the saved day: the day's sticker drops once the window has opened, X2 doubles
// the day's counts after a "DailyX2" video (the mentor says so when there is none), and the
// claim (or the close button) advances the calendar, saved, and grants the day at once:
// coins and crystals through the store, then the window closes; cards through the chest
// popup, and the window closes when that popup has. Until the claim nothing else closes it.
// Opened without the key (the main menu) it only shows the calendar. The strip is built anew
// from the saved day at every opening and at the visit check's MakeInit.

#include "chests/DailyRewardView.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <vector>

class TouchItem;

struct DailyRewardWindowState {
    bool canClose_ = true;
    bool rewardPending_ = false;
    Marvolt::HandlerId initHandler_ = 0, claimHandler_ = 0, x2Handler_ = 0, closeClaimHandler_ = 0;
};

class DailyRewardWindow : public Marvolt::UI::Window, public engine::RunState<DailyRewardWindowState> {
public:
    static constexpr const char* TemplateName = "DailyRewardWindow";
    // The gap between two days of a row.
    static constexpr float DayStep = 3.0f;

    engine::Ref<TouchItem> ClaimButton;
    engine::Ref<engine::SpriteRenderer> ClaimSprite;
    engine::Ref<TouchItem> X2Button;
    // The three rows' anchors.
    std::vector<engine::Ref<engine::Transform>> ParentsList;
    int CurrentIndex = 0;
    // The seven days.
    std::vector<engine::Ref<DailyRewardView>> DailyRewardItems;

    // The claim button's colours when it claims and when it does not.
    static engine::Color ActiveColor();
    static engine::Color InactiveColor();

    bool CanCloseOpen() const override { return canClose_; }
    bool RewardPending() const { return rewardPending_; }

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;

    // The strip from the saved day.
    void Rebuild();
    void Double();
    void Claim();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window, its days and their items known to the object pool.
    static void Register();

private:
    void SetButtonState(bool active);
    void CloseWithReward();
    void DetachClaim();
    void CloseOnce();
    DailyRewardView* CurrentView() const;
};
