#pragma once
// The back-home reward window (window 18), which the visit check opens for a player back
// after three days or more: one of the three pairs, drawn when the window object is made
// (once a run), its picture and both counts. The claim button, the close button and the back
// key each take the pair, once (reason "BackHomeReward"), and close the window.

#include "chests/BackHomeRewardElement.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "ui/TouchItem.h"
#include "ui/Window.h"

#include <vector>

namespace Marvolt {
class Text;
}

class BackHomeRewardWindow : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "BackHomeRewardWindow";
    static constexpr const char* RewardReason = "BackHomeReward";

    engine::Ref<TouchItem> ClaimButton;
    // The window's own close button: it claims as well.
    engine::Ref<TouchItem> CloseClaimButton;
    engine::Ref<engine::SpriteRenderer> ItemsSprite;
    engine::Ref<Marvolt::Text> FirstItemCountText;
    engine::Ref<Marvolt::Text> SecondsItemCountText;
    std::vector<BackHomeRewardElement> Pairs;
    // The index of the drawn pair.
    int Drawn = 0;

    bool RewardGiven() const { return rewardGiven_; }

    void Awake() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    bool OnBackKey() override;
    void Claim();

    // Grants one reward through the store with the reason.
    static void Grant(const MovieRewardElement& element, const char* reason);

    static engine::GameObject* Build(engine::Transform* parent);
    static void Register();

private:
    bool rewardGiven_ = false;
};
