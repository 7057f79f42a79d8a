/*
 * Shows the reward chest for one mission and passes on the tap that claims it. Build makes the
 * objects and fills the view's references, Awake connects the claim button to OpenReward, and
 * SetMission then switches the parts between three states: no mission, unfinished and complete.
 * The view holds the mission as a plain pointer and reads its state only when SetMission runs, so
 * a change in the mission shows once SetMission is called again.
 */
#include "missions/RewardClaimView.h"

#include "missions/Mission.h"

#include "chests/ChestAnimationView.h"
#include "chests/ChestFigure.h"
#include "gameui/HudLook.h"

#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include "engine/AnimationSkeleton.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

namespace Missions {

::ChestType RewardClaimView::ChestType() const {
    // Without a mission the answer is Box. The type is written with its leading :: because inside
    // the class the plain name finds this method.
    return mission_ && mission_->Difficulty() == Difficulty::Hard ? ::ChestType::Gold : ::ChestType::Box;
}

void RewardClaimView::Awake() {
    if (TouchItem* button = openRewardButton.get())
        button->OnClick.Add([this] { OpenReward.SafeInvoke(); }, this);
}

void RewardClaimView::OnDestroy() {
    // The handler captured this, so it is taken off by owner before the view goes away.
    if (TouchItem* button = openRewardButton.get())
        button->OnClick.RemoveOwner(this);
}

void RewardClaimView::SetMission(Mission* mission) {
    mission_ = mission;
    engine::SkeletonAnimation* chest = chestAnimation.get();
    engine::GameObject* chestObject = chest ? chest->gameObject() : nullptr;
    TouchItem* button = openRewardButton.get();
    // The ribbon and its text are switched together, each skipped if its reference is empty.
    auto showRibbon = [this](bool shown) {
        if (engine::SpriteRenderer* r = ribbon.get())
            r->SetEnabled(shown);
        if (Marvolt::Text* t = ribbonText.get())
            t->SetShown(shown);
    };
    // Null is a valid state: mission_ is already cleared above, and each part is hidden here.
    if (!mission) {
        showRibbon(false);
        if (button)
            button->gameObject()->SetActive(false);
        if (chestObject)
            chestObject->SetActive(false);
        return;
    }
    const bool complete = mission->IsComplete();
    // The ribbon and the claim button stand at the same place (0, -0.75), so just one of them is
    // shown at a time.
    showRibbon(!complete);
    if (button)
        button->gameObject()->SetActive(complete);
    if (chestObject)
        chestObject->SetActive(true);
    if (chest) {
        chest->SetSkin(ChestAnimationView::GetChestSkinString(ChestType()));
        // The last argument is the loop flag: a complete mission's chest keeps jumping, an
        // unfinished one plays "Idle" once.
        chest->SetAnimation(0, complete ? "Jump" : "Idle", complete);
    }
}

} // namespace Missions

namespace Missions {

RewardClaimView* RewardClaimView::Build(engine::Transform* parent, engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    using HudLook::Layer;
    using HudLook::White;
    // The root stays inactive until the references are filled, because Awake reads
    // openRewardButton to connect the tap.
    auto* root = engine::GameObject::Create("RewardClaimView", parent, false);
    root->transform()->SetLocalPosition(at);
    auto* chestObject = Child(root, "Chest", {0, 0.25f, -0.01f});
    chestObject->transform()->SetLocalScale({0.55f, 0.55f, 1});
    ChestFigure* figureView = ChestFigure::Build(chestObject, "Chest", 5, Layer);
    engine::SkeletonAnimation* figure = figureView->skeleton.get();
    figure->initialSkin = ChestAnimationView::GetChestSkinString(::ChestType::Box);
    engine::SpriteRenderer* chestSprite = figureView->picture.get();
    auto* ribbonObject = Child(root, "Ribbon", {0, -0.75f, -0.02f});
    auto* ribbonSprite = Picture(ribbonObject, "Missions/reward_ribbon", 6, Layer);
    auto* ribbonLabel = Label(Child(ribbonObject, "Label", {0, 0.03f, -0.01f}), 0.34f, White, 7, 0,
                              "mission_reward_label", Layer);
    auto* button = Child(root, "ClaimButton", {0, -0.75f, -0.03f});
    Sliced(button, "UI/button_green", {2.4f, 0.8f}, 6, Layer);
    TouchItem* item = TouchArea(button, {2.4f, 0.8f});
    Label(Child(button, "Label", {0, 0.04f, -0.01f}), 0.38f, White, 7, 0, "mission_claim_reward", Layer);
    auto* view = root->AddComponent<RewardClaimView>();
    view->chestAnimation = figure;
    view->chestSprite = chestSprite;
    view->ribbon = ribbonSprite;
    view->ribbonText = ribbonLabel;
    view->openRewardButton = item;
    root->SetActive(true);
    // A new view starts in the hidden state until its owner gives it a mission.
    view->SetMission(nullptr);
    return view;
}

} // namespace Missions
