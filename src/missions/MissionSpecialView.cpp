/*
 * Draws the free-chest track by handing its indexed events to the slot views: the slot with the
 * event's index gets its own state and Around sets the slots on either side. Start subscribes
 * first and then draws a running track from its present state. A slot's Claim goes the other way,
 * to Missions::ClaimSpecialReward, and the redraw is left to the track's events.
 */
#include "missions/MissionSpecialView.h"

#include "missions/Missions.h"

#include "gameui/HudLook.h"

#include "ui/TemplateParts.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Missions {

void MissionSpecialView::Start() {
    // A second Start would add the handlers again, and one click would then claim twice.
    if (listening_)
        return;
    listening_ = true;
    Missions::SpecialRewardActive().Add([this](int i, MissionSpecialReward& r) { OnActive(i, r); }, this);
    Missions::SpecialRewardAvailable().Add([this](int i, MissionSpecialReward& r) { OnAvailable(i, r); },
                                           this);
    Missions::SpecialRewardClaimed().Add([this](int i, MissionSpecialReward& r) { OnClaimed(i, r); }, this);
    Missions::SpecialRewardDurationTick().Add([this](int i, float seconds) { OnTick(i, seconds); }, this);
    for (const auto& view : views)
        if (MissionSpecialChestView* v = view.get())
            v->Claim.Add([] { Missions::ClaimSpecialReward(); }, this);
    if (!Missions::IsRunning())
        return;
    MissionSpecial& track = Missions::MissionSpecial();
    if (MissionSpecialReward* reward = track.ActiveReward()) {
        const int index = track.ActiveRewardIndex();
        if (reward->IsAvailable())
            OnAvailable(index, *reward);
        else {
            OnActive(index, *reward);
            // Fills the countdown text now; otherwise the timer would fade in without a time until
            // the next tick.
            OnTick(index, reward->SecondsLeftUntilAvailable());
        }
    }
}

// The track's events belong to Missions and not to this view, so handlers that captured this are
// removed by owner.
void MissionSpecialView::OnDestroy() {
    Missions::SpecialRewardActive().RemoveOwner(this);
    Missions::SpecialRewardAvailable().RemoveOwner(this);
    Missions::SpecialRewardClaimed().RemoveOwner(this);
    Missions::SpecialRewardDurationTick().RemoveOwner(this);
    for (const auto& view : views)
        if (MissionSpecialChestView* v = view.get())
            v->Claim.RemoveOwner(this);
}

// Null for an index outside the list as well as for a view that is gone, so callers check the
// result and not the index.
MissionSpecialChestView* MissionSpecialView::View(int index) const {
    if (index < 0 || index >= static_cast<int>(views.size()))
        return nullptr;
    return views[static_cast<size_t>(index)].get();
}

// With index 1, slot 0 becomes Completed with the first chest of the track and slot 2 NonActive.
// Slot 1 is left out because the caller sets it.
void MissionSpecialView::Around(int index) {
    const std::vector<ChestType> chests = Missions::MissionSpecial().GetChests();
    for (int i = 0; i < static_cast<int>(views.size()); ++i) {
        MissionSpecialChestView* view = View(i);
        if (!view || i == index)
            continue;
        // A chest list shorter than the views falls back to the track's standard chest type
        // instead of reading past its end.
        if (i < index)
            view->Completed(i < static_cast<int>(chests.size()) ? chests[static_cast<size_t>(i)]
                                                                : MissionSpecial::SpecialChest());
        else
            view->NonActive();
    }
}

// When the track starts again this comes with index 0: Around turns slots 1 and 2 back to
// NonActive and slot 0 shows its countdown.
void MissionSpecialView::OnActive(int index, const MissionSpecialReward& reward) {
    Around(index);
    if (MissionSpecialChestView* view = View(index))
        view->Active(reward);
}

void MissionSpecialView::OnAvailable(int index, const MissionSpecialReward& reward) {
    Around(index);
    if (MissionSpecialChestView* view = View(index))
        view->Available(reward);
}

// A claimed slot 0 turns Completed here, and the next event for slot 1 keeps it so through Around.
void MissionSpecialView::OnClaimed(int index, const MissionSpecialReward& reward) {
    // After the last slot the track starts again: the next slot's Active redraws it.
    if (index == 2)
        return;
    Around(index);
    if (MissionSpecialChestView* view = View(index))
        view->Completed(reward.ChestType);
}

void MissionSpecialView::OnTick(int index, float seconds) {
    if (MissionSpecialChestView* view = View(index))
        view->Tick(seconds);
}

MissionSpecialView* MissionSpecialView::Build(engine::Transform* parent, float y) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("MissionSpecialView", parent, false);
    root->transform()->SetLocalPosition({0, y, -0.1f});
    Picture(root, "Missions/track_plate", HudLook::PanelOrder, HudLook::Layer);
    Label(Child(root, "Title", {0, 1.68f, -0.02f}), 0.45f, HudLook::Ink, HudLook::LabelOrder, 0,
          "mission_label_freeGift", HudLook::Layer);
    auto* track = root->AddComponent<MissionSpecialView>();
    const char* names[] = {"Slot0", "Slot1", "Slot2"};
    // The middle slot is the origin: with a spacing of 3.2 the slots stand at -3.2, 0 and 3.2.
    for (int i = 0; i < 3; ++i)
        track->views.emplace_back(MissionSpecialChestView::Build(
            root->transform(), names[i], static_cast<float>(i - 1) * MissionSpecialChestView::SlotSpacing));
    root->SetActive(true);
    return track;
}

} // namespace Missions
