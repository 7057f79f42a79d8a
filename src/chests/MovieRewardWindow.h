#pragma once
// The free gift's reward-confirmation window (window 17), which no flow of the game opens
// yet: opened with "Reward" holding a MovieRewardElement, it shows that reward and the claim
// counter, whose newest box comes in once the opening has ended. The claim button and the
// back key take the reward (granted at once, reason "FreeGift"; a chest through the chest
// popup once the window has closed) and close the window; any other close grants it as the
// window closes. Until its opening has ended nothing else closes it.

#include "chests/GetFreeGiftPlate.h"
#include "chests/MovieReward.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <optional>

class TouchItem;

struct MovieRewardWindowState {
    bool canClose_ = true;
    std::optional<MovieRewardElement> element_;
    bool granted_ = false;
};

class MovieRewardWindow : public Marvolt::UI::Window, public engine::RunState<MovieRewardWindowState> {
public:
    static constexpr const char* TemplateName = "MovieRewardWindow";

    // A reward of this window was granted (a chest's once its popup has closed).
    static Marvolt::Event<>& OnRewardClaimed();

    engine::Ref<TouchItem> ClaimButton;
    engine::Ref<MovieReward> RewardItem;
    engine::Ref<GetFreeGiftPlate> Plate;

    const std::optional<MovieRewardElement>& Element() const { return element_; }
    bool CanCloseOpen() const override { return canClose_; }
    bool OnBackKey() override;

    void Awake() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnClose() override;
    void Claim();

    static engine::GameObject* Build(engine::Transform* parent);
    static void Register();

private:
    void GrantOnce();
    std::shared_ptr<Marvolt::UI::ViewParam> pendingChest_;
};
