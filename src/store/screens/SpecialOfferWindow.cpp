/*
 * Shows the running special offer in a window, with its countdown, and tidies up when the window
 * closes. Open keeps the current offer, borrows a view for the offer on the store strip, moves it
 * under OfferParent and subscribes to the offer, the shared timer and the view. Timer ticks go to
 * the view when there is one and come back to the window's label through the view's own tick
 * event; otherwise they go straight to the label. OnClose undoes what Open did, so the two must be
 * changed together.
 */
#include "store/screens/SpecialOfferWindow.h"

#include "store/SpecialOfferView.h"
#include "store/SpecialOfferViews.h"
#include "store/SpecialOffers.h"
#include "store/screens/UISpecialOffers.h"

#include "foundation/FloatExtension.h"
#include "foundation/PoolObjects.h"
#include "services/AnalyticsCollector.h"
#include "ui/BackManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

BRICKMOOR_SCREEN(Marvolt::Brickmoor::StoreSystem::SpecialOfferWindow,
                 WindowRegisterAttribute(WindowID::SpecialOfferWindow))

namespace Marvolt::Brickmoor::StoreSystem {

using namespace SpecialOffersSystem;

void SpecialOfferWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    Window::Open(std::move(viewParam));
    // Held for as long as the window is open, so that OnClose unsubscribes from this same offer
    // even if Current() has changed by then.
    SpecialOffer = SpecialOffers::Offers().Current();
    if (SpecialOffer)
        Services::AnalyticsCollector::Instance().GamePageSpecialOfferWindowShowed(
            PackName(SpecialOffer->BundleName()));
    if (SpecialOffer)
        SpecialOffer->Claimed.Add(engine::WhileAlive(this, &SpecialOfferWindow::OnClaimed), this);
    // The strip's view only tells which offer is shown; the view placed in this window comes from
    // ViewFor and goes back through Release in OnClose. With nothing on the strip, view stays
    // null.
    StoreSystem::SpecialOfferView* shown = UISpecialOffers::GetCurrentSpecialOffer();
    StoreSystem::SpecialOfferView* view = shown ? SpecialOfferViews::ViewFor(shown->GetOffer()) : nullptr;
    SpecialOfferView = view;
    SpecialOffers::DurationTimerTick().Add(engine::WhileAlive(this, &SpecialOfferWindow::TimerOnTick), this);
    SpecialOffers::DurationTimerComplete().Add(engine::WhileAlive(this, &SpecialOfferWindow::TimerOnComplete),
                                               this);
    // Without a view the window still counts down: TimerOnTick finds no SpecialOfferView and
    // writes to the Timer label itself.
    if (!view) {
        TimerOnTick(static_cast<float>(SpecialOffers::Offers().DurationSecondsLeft()));
        return;
    }
    // The window has its own countdown label, so the one inside the view is switched off.
    if (engine::GameObject* countdown = view->DurationTimer())
        countdown->SetActive(false);
    view->SetOffer(shown->GetOffer());
    engine::Transform* t = view->transform();
    t->SetParent(OfferParent.get(), false);
    t->SetLocalPosition({0, 0, -0.1f});
    t->SetLocalScale({1, 1, 1});
    view->NotEnoughCrystals.Add(engine::WhileAlive(this, &SpecialOfferWindow::GoToShop), this);
    view->OnTimerTick.Add(engine::WhileAlive(this, &SpecialOfferWindow::OnOfferTimerTick), this);
    view->gameObject()->SetActive(true);
    // Adds ViewOrderShift to the renderers' orders: one at order 3 goes to 23, above the window's
    // panel at 20.
    SetLayer(view->gameObject(), "Window", ViewOrderShift);
    // Sent after OnTimerTick is subscribed, so the remaining time is passed on at once and need
    // not wait for the next tick.
    TimerOnTick(static_cast<float>(SpecialOffers::Offers().DurationSecondsLeft()));
}

void SpecialOfferWindow::OnClose() {
    Window::OnClose();
    if (SpecialOffer)
        SpecialOffer->Claimed.RemoveOwner(this);
    SpecialOffers::DurationTimerTick().RemoveOwner(this);
    SpecialOffers::DurationTimerComplete().RemoveOwner(this);
    if (StoreSystem::SpecialOfferView* view = SpecialOfferView.get()) {
        view->NotEnoughCrystals.RemoveOwner(this);
        view->OnTimerTick.RemoveOwner(this);
        // The exact reverse of the shift in Open: 23 goes back to 3. If the two differed, a reused
        // view would drift further with each opening. It has to happen before Release, while the
        // view is still this window's.
        SetLayer(view->gameObject(), Marvolt::UI::TemplateParts::Layer, -ViewOrderShift);
        SpecialOfferViews::Release(view);
    }
    // Cleared last, since the unsubscribing above still needs both references.
    SpecialOfferView = nullptr;
    SpecialOffer.reset();
}

// With a view present the label is not written here; its text then depends on the view raising
// OnTimerTick. OnOfferTimerTick only sets the label and never calls the view, so the two cannot
// loop.
void SpecialOfferWindow::TimerOnTick(float seconds) {
    const std::string text = Marvolt::FloatExtension::ToTimeFormat(seconds);
    if (StoreSystem::SpecialOfferView* view = SpecialOfferView.get())
        view->SetTimeLeft(text);
    else
        OnOfferTimerTick(text);
}

void SpecialOfferWindow::TimerOnComplete() { TimerOnTick(0); }

void SpecialOfferWindow::OnOfferTimerTick(const std::string& text) {
    if (Marvolt::Text* label = Timer.get())
        label->SetTextValue(text);
}

void SpecialOfferWindow::OnClaimed(SpecialOffersSystem::SpecialOffer&) {
    WindowManager::Close(WindowID::SpecialOfferWindow);
}

// The window is left before the store opens. With 30 crystals missing, the store receives
// "ToCrystals" true and "hardCount" 30.
void SpecialOfferWindow::GoToShop(int hardCount) {
    BackManager::Back();
    auto param = std::make_shared<Marvolt::UI::ViewParam>("ToCrystals", true);
    param->Add("hardCount", hardCount);
    SideMenuManager::Open(SideMenuID::Store, param);
}

void SpecialOfferWindow::SetLayer(engine::GameObject* object, const char* layer, int shift) {
    if (!object)
        return;
    // The true argument takes in inactive children as well, so the hidden countdown is moved and
    // restored with the rest of the view.
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->sortingLayerName = layer;
        renderer->sortingOrder += shift;
    }
}

engine::GameObject* SpecialOfferWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    const Marvolt::Color32 white{255, 255, 255, 255};
    Picture(Child(root, "Panel", {0, 0.6f, 0}), "SpecialOffers/window", 20, "Window");
    auto* title =
        Label(Child(root, "Title", {0, 7.55f, -0.1f}), 0.8f, white, 22, 0, "specialOffers_label", "Window");
    title->style = engine::FontStyle::Bold;
    Picture(Child(root, "TimerPlate", {0, 5.6f, -0.05f}), "SpecialOffers/timer_plate", 21, "Window");
    auto* timer = Label(Child(root, "Timer", {0.2f, 5.6f, -0.1f}), 0.42f, white, 23, 0, {}, "Window");
    timer->style = engine::FontStyle::Bold;
    // An empty holder: Open puts the borrowed view under it at local position 0, 0, -0.1 and scale
    // 1.
    auto* offerParent = Child(root, "OfferParent", {0, 0.4f, -0.1f});
    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window");

    auto* window = root->AddComponent<SpecialOfferWindow>();
    window->OfferParent = offerParent->transform();
    window->Timer = timer;
    window->closeButton = closeItem;
    root->SetActive(true);
    return root;
}

void SpecialOfferWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}

} // namespace Marvolt::Brickmoor::StoreSystem
