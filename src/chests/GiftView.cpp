/*
 * Shows a reward chest for a group index and opens it when the collect button is tapped. Show sets
 * the chest's skin and idle animation and subscribes the tap; Collect hides the button, drops the
 * subscription, hands the chest to ChestOpener and then raises OpenGift. tap_ records whether the
 * subscription exists, so Show can be called repeatedly.
 */
#include "chests/GiftView.h"

#include "chests/ChestFigure.h"
#include "chests/ChestOpener.h"
#include "tutorials/Tutorial.h"

#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include "engine/AnimationSkeleton.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <string>

::ChestType GiftView::ChestTypeOf(int groupIndex) {
    switch (groupIndex) {
    case 0:
        return ::ChestType::Legendary;
    case 1:
        return ::ChestType::Gold;
    case 2:
        return ::ChestType::Box;
    case 3:
        return ::ChestType::Envelope;
    // Any other index, negative ones included, gets the plain gift.
    default:
        return ::ChestType::Gift;
    }
}

void GiftView::Reset() {
    if (TouchItem* button = buttonCollect.get())
        button->gameObject()->SetActive(true);
}

void GiftView::Show(int groupIndex) {
    Reset();
    groupIndex_ = groupIndex;
    if (engine::SkeletonAnimation* chest = chestAnimation.get()) {
        chest->valid = true;
        // The skins are named by the number of the chest type, so renumbering that enum would pick
        // other skins.
        chest->SetSkin(std::to_string(static_cast<int>(ChestType())));
        chest->SetAnimation(0, "idle", true);
        chest->rendererEnabled = true;
    }
    // Subscribing again while tap_ is set would make one tap open two chests.
    if (TouchItem* button = buttonCollect.get(); button && !tap_)
        tap_ = button->OnClick.Add(engine::WhileAlive(this, &GiftView::Collect), this);
}

void GiftView::Collect() {
    TouchItem* button = buttonCollect.get();
    if (button) {
        // Hidden before the chest opens, so a second tap can't collect it again.
        button->gameObject()->SetActive(false);
        button->OnClick.Remove(tap_);
    }
    // Zero lets the next Show subscribe afresh.
    tap_ = 0;
    const bool tutorialDone = Marvolt::Brickmoor::Tutorials::Tutorial::IsTournamentComplete();
    // Until the tournament tutorial is complete, the Tutorial chest is opened whatever the group.
    // The enum is written with a leading :: because the class has a ChestType method that hides
    // its name.
    ChestOpener::Open(tutorialDone ? ChestType() : ::ChestType::Tutorial, "GiftView");
    if (engine::SkeletonAnimation* chest = chestAnimation.get())
        chest->SetAnimation(0, "idle", false);
    OpenGift.SafeInvoke();
}

// Leaves the tap subscribed: the button is inactive meanwhile, and the next Show finds tap_ set
// and adds nothing.
void GiftView::Hide() {
    if (TouchItem* button = buttonCollect.get())
        button->gameObject()->SetActive(false);
    if (engine::SkeletonAnimation* chest = chestAnimation.get()) {
        chest->valid = false;
        chest->rendererEnabled = false;
        chest->ClearTracks();
    }
}

void GiftView::OnDestroy() {
    if (TouchItem* button = buttonCollect.get())
        button->OnClick.RemoveOwner(this);
}

GiftView* GiftView::Build(engine::Transform* parent, engine::Vector3 at, const char* layer, int order) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("GiftView", parent, false);
    root->transform()->SetLocalPosition(at);
    auto* chestObject = Child(root, "Chest", {0, 0.3f, -0.01f});
    chestObject->transform()->SetLocalScale({0.6f, 0.6f, 1});
    ChestFigure* figure = ChestFigure::Build(chestObject, "Chest", order, layer);
    auto* button = Child(root, "CollectButton", {0, -0.8f, -0.02f});
    Sliced(button, "UI/button_green", {2.2f, 0.75f}, order + 1, layer);
    TouchItem* item = TouchArea(button, {2.2f, 0.75f});
    Label(Child(button, "Label", {0, 0.03f, -0.01f}), 0.34f, {255, 255, 255, 255}, order + 2, 0,
          "button_label_get_daily_reward", layer);
    auto* view = root->AddComponent<GiftView>();
    view->chestAnimation = figure->skeleton.get();
    view->buttonCollect = item;
    root->SetActive(true);
    // Runs once the parts are assigned, so the view starts hidden until Show is called.
    view->Hide();
    return view;
}
