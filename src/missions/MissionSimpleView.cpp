/*
 * Fills a mission card and wires its claim button. Awake adds the press and click handlers and
 * OnDestroy removes them, while SetThisMissionUI may be called whenever the card's data changes.
 * What a claim does is left to derived classes, through ClaimReward and SetNextMission.
 */
#include "missions/MissionSimpleView.h"

#include "gameui/ScreenAnswers.h"

#include "text/Text.h"
#include "ui/TouchItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace Missions {

void MissionSimpleView::Awake() {
    TouchItem* button = claimButton.get();
    if (!button) {
        engine::Log::Error("Claim button not found.");
        return;
    }
    // The handlers test this reference before they touch the card, in case it is gone when they
    // run.
    engine::Ref<MissionSimpleView> self(this);
    button->OnDown.Add(
        [self] {
            if (self && self->claimButton)
                ScreenAnswers::Current().ClickFX(self->claimButton->transform()->position());
        },
        this);
    button->OnClick.Add(
        [self] {
            if (!self)
                return;
            self->PositiveSoundOnClick();
            // The claim runs before the card moves on, so an override of ClaimReward still works
            // with the current mission.
            self->ClaimReward();
            self->SetNextMission();
        },
        this);
}

void MissionSimpleView::OnDestroy() {
    // The button may already be gone when the card is destroyed.
    if (TouchItem* button = claimButton.get()) {
        button->OnDown.RemoveOwner(this);
        button->OnClick.RemoveOwner(this);
    }
}

void MissionSimpleView::SetThisMissionUI(bool isCompleted, const std::string& missionDescription, int undo,
                                         int destroy) {
    if (TouchItem* button = claimButton.get())
        button->gameObject()->SetActive(isCompleted);
    if (engine::GameObject* ribbon = rewardRibbon.get())
        ribbon->SetActive(!isCompleted);
    if (Marvolt::Text* text = description.get())
        text->SetTextValue(missionDescription);

    // The ribbon's position is read even when the ribbon has just been hidden; without a ribbon a
    // lone reward stands at 0.
    const float ribbonX = rewardRibbon ? rewardRibbon->transform()->localPosition().x : 0;
    // Undo is tested first. With undo 2 and destroy 1 both tests fail and the two stand side by
    // side; with undo 0 Destroy takes the ribbon's place.
    if (undo <= 0) {
        ShowReward(destroyReward.get(), destroyRewardCount.get(), true, ribbonX, destroy);
        ShowReward(undoReward.get(), undoRewardCount.get(), false, ribbonX, undo);
    } else if (destroy <= 0) {
        ShowReward(destroyReward.get(), destroyRewardCount.get(), false, ribbonX, destroy);
        ShowReward(undoReward.get(), undoRewardCount.get(), true, ribbonX, undo);
    } else {
        ShowReward(destroyReward.get(), destroyRewardCount.get(), true, destroyPosX, destroy);
        ShowReward(undoReward.get(), undoRewardCount.get(), true, undoPosX, undo);
    }
}

void MissionSimpleView::ShowReward(engine::GameObject* icon, Marvolt::Text* count, bool shown, float x,
                                   int value) {
    if (!icon)
        return;
    icon->SetActive(shown);
    // A hidden reward keeps its old place and count, so the x passed for it has no effect.
    if (!shown)
        return;
    engine::Transform* t = icon->transform();
    engine::Vector3 at = t->localPosition();
    // Only x changes; the height and depth set in the scene stay.
    at.x = x;
    t->SetLocalPosition(at);
    if (count)
        count->SetTextValue(std::to_string(value));
}

} // namespace Missions
