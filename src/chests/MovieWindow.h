#pragma once
// The free-gift window (window 16): two rewards side by side, the claim counter and the watch
// button. While the gift is ready the player picks one reward (the first is picked) and takes
// it by watching a "MovieReward" video; every seventh claim, and the very first gift, is
// free, and then the close button claims too. The claim is saved at once: the HUD's
// countdown starts again from now, the count goes on (or back to 0 after a free claim), the
// booster or currency is in the wallet (reason "FreeGift") or the chest is kept as pending;
// then the window closes, and a chest opens in the chest popup once it has. A video not
// watched grants nothing and the mentor says so.
//
// While the gift is ready a new pair is drawn every changeFreeGiftDelay hours, never while
// the window is open: a change due then waits for the close. While it is not ready the window
// shows the countdown to the next gift and a grey watch button.

#include "chests/GetFreeGiftPlate.h"
#include "chests/MovieReward.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "foundation/TickTimer.h"
#include "ui/Window.h"

#include <functional>
#include <memory>

class ButtonBounceAnimation;
class FreeGift;
class TouchItem;
namespace Marvolt {
class Text;
namespace Localization {
class MVLTextLocalizer;
}
} // namespace Marvolt

struct MovieWindowState {
    bool canClose_ = true;
    std::unique_ptr<Marvolt::TickTimer> changeTimer_;
    bool changeWaitsForClose_ = false;
    bool claimWaitsForClose_ = false;
    bool closeClaims_ = false;
    bool videoShowing_ = false;
    engine::Ref<FreeGift> heardGift_;
    Marvolt::HandlerId closeClaimHandler_ = 0, closeWaitHandler_ = 0;
};

class MovieWindow : public Marvolt::UI::Window, public engine::RunState<MovieWindowState> {
public:
    static constexpr const char* TemplateName = "MovieWindow";
    static constexpr const char* RewardReason = "FreeGift";
    static constexpr const char* VideoPlacement = "MovieReward";
    // The chest popup's "place" of a chest the free gift grants.
    static constexpr const char* ChestPlace = "MovieReward";

    // A reward was granted (a chest's once its popup has closed).
    Marvolt::Event<> OnRewardClaimed;

    engine::Ref<Marvolt::Text> Title;
    engine::Ref<TouchItem> WatchVideoButton;
    engine::Ref<engine::SpriteRenderer> WatchButtonSprite;
    engine::Ref<Marvolt::Localization::MVLTextLocalizer> WatchButtonLocalizer;
    engine::Ref<GetFreeGiftPlate> Plate;
    engine::Ref<ButtonBounceAnimation> ButtonAnimation;
    engine::Ref<engine::GameObject> ActiveReward;
    engine::Ref<engine::GameObject> NotActiveReward;
    engine::Ref<Marvolt::Text> TimerText;
    engine::Ref<Marvolt::Localization::MVLTextLocalizer> CheckText;
    engine::Ref<MovieReward> FirstReward;
    engine::Ref<MovieReward> SecondReward;
    std::shared_ptr<MovieRewardElement> SelectedReward;

    // The watch button's colours when the gift is ready and when it is not.
    static engine::Color ActiveColor();
    static engine::Color InactiveColor();

    // The seventh claim, or the first gift: no video.
    static bool GiveFree();
    // The gift's delay is over.
    static bool MovieIsAvailable();
    // The caption over the timer.
    std::string CheckTextValue() const;
    bool ChangeTimerRunning() const { return changeTimer_ != nullptr; }
    bool ChangeWaitsForClose() const { return changeWaitsForClose_; }

    bool CanCloseOpen() const override { return canClose_; }
    void SetCanCloseOpen(bool canClose) { canClose_ = canClose; }

    // Shows the ready (true) or the waiting state.
    void Init(bool giftState);
    // Selects one of the two views (with the mark sound).
    void Select(MovieReward* view);
    // The watch button's claim.
    void Watch();
    // A new pair replaces the one on offer (saved), the first selected.
    void DrawNewPair();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;

    // Grants an element through the store ("FreeGift"), or keeps a chest as pending and
    // returns its chest popup's parameters (null for the others); sends
    // "movie_reward_claimed". Shared with the reward-confirmation window.
    static std::shared_ptr<Marvolt::UI::ViewParam> Grant(const MovieRewardElement& element,
                                                         bool withHeroCheckFlag);

    static engine::GameObject* Build(engine::Transform* parent);
    static void Register();

private:
    void HearGift();
    void OnTick(float seconds);
    void OnGiftReady();
    void StartChangeTimer();
    void ChangeDue();
    void ShowPair();
    void Claim();
    void OnClosedAfterClaim(const std::shared_ptr<Marvolt::UI::ViewParam>& chest);
    void CloseClaim();
    void DetachCloseClaim();
};
