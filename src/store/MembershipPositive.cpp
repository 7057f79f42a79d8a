/*
 * Shows the member window and settles how it may be left. Open picks one of two modes: a plain one
 * that can be closed at once, and a locked one where _canCloseOpen stays false until OnContinue
 * grants the chest. The window can be opened repeatedly, so Open removes the click and application
 * handlers of the previous opening before adding new ones. Close stops the confetti and the
 * application handlers, and OnDestroy removes what is left.
 */
#include "store/MembershipPositive.h"

#include "engine/GameObject.h"
#include "foundation/Application.h"
#include "foundation/PoolObjects.h"
#include "gameui/ChestAnswers.h"
#include "gameui/ScreenAnswers.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

BRICKMOOR_SCREEN(MembershipPositive, WindowRegisterAttribute(WindowID::MembershipPositive))

namespace {

using App = Marvolt::Brickmoor::App::Application;

// Wraps a window method for use as an event handler. The Ref is tested at each call, so a handler
// that outlives the window does nothing, and the arguments are swallowed, so one wrapper fits
// events of different signatures.
template <class F> auto Guarded(MembershipPositive* window, F f) {
    engine::Ref<MembershipPositive> self(window);
    return [self, f](auto&&...) {
        if (self)
            f(self.get());
    };
}

} // namespace

void MembershipPositive::Awake() {
    Window::Awake();
    if (closeButton)
        closeHandler_ =
            closeButton->OnClick.Add(Guarded(this, [](MembershipPositive* w) { w->OnCloseButton(); }));
}

void MembershipPositive::OnDestroy() {
    if (closeButton)
        closeButton->OnClick.Remove(closeHandler_);
    RemoveGrantHandlers();
    Unlisten();
    Window::OnDestroy();
}

void MembershipPositive::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    ScreenAnswers::Current().PlayConfetti();
    // Handlers left from an earlier opening would otherwise add up on the buttons.
    RemoveGrantHandlers();
    if (viewParam && viewParam->ContainsKey("withGiveReward")) {
        // The same grant hangs on both buttons; whichever is tapped first removes it from both, in
        // OnContinue.
        auto grant = Guarded(this, [](MembershipPositive* w) { w->OnContinue(); });
        if (ContinueButton)
            continueOnContinue_ = ContinueButton->OnClick.Add(grant);
        if (closeButton)
            continueOnClose_ = closeButton->OnClick.Add(grant);
        _canCloseOpen = false;
    } else if (ContinueButton) {
        // This handler first reports the close, as the close button's handler does, and then
        // closes the window itself.
        plainContinue_ = ContinueButton->OnClick.Add(Guarded(this, [](MembershipPositive* w) {
            w->OnCloseButton();
            WindowManager::Close(WindowID::MembershipPositive);
        }));
    }
    // viewParam is moved away here, so its keys have to be read above.
    Window::Open(std::move(viewParam));
    Unlisten();
    if (App* app = App::Instance()) {
        engine::Ref<MembershipPositive> self(this);
        // Written out instead of using Guarded, which would drop the paused flag.
        pausedHandler_ = app->Paused.Add([self](bool paused) {
            if (self)
                self->OnPaused(paused);
        });
        quitHandler_ = app->Quit.Add(Guarded(this, [](MembershipPositive* w) { w->OnQuit(); }));
    }
}

void MembershipPositive::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(ContinueButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void MembershipPositive::OnOpen() {
    Window::OnOpen();
    _openTime = Marvolt::TimeManager::GetCurrentDateTime();
}

void MembershipPositive::Close() {
    Window::Close();
    ScreenAnswers::Current().StopConfetti();
    Unlisten();
}

void MembershipPositive::OnContinue() {
    // Removed before the chest is opened, so a second tap on either button cannot grant another
    // one.
    RemoveGrantHandlers();
    // Unlocked before the close is asked for, because CanCloseOpen returns this flag.
    _canCloseOpen = true;
    StatisticsController::Instance().SetSubscriberLastGiveTime(Marvolt::TimeManager::GetCurrentDateTime());
    // The callback closes by window ID and so holds no pointer to this window, which may be gone
    // by then.
    ChestAnswers::Current().Open(
        ChestType::Subscription, "MembershipPositive",
        [] { WindowManager::Close(WindowID::MembershipPositive); }, false);
}

// Only reports; a call while the window is still locked is not counted as a close.
void MembershipPositive::OnCloseButton() {
    if (_canCloseOpen)
        Services::AnalyticsCollector::Instance().OnSubscriptionWindowClosed(WindowID::MembershipPositive,
                                                                            _openTime);
}

void MembershipPositive::OnPaused(bool paused) {
    Services::AnalyticsCollector::Instance().ApplicationPausedOnSubscriptionWindow(
        WindowID::MembershipPositive, paused, _openTime, _canCloseOpen);
}

void MembershipPositive::OnQuit() {
    Services::AnalyticsCollector::Instance().ApplicationClosedOnSubscriptionWindow(
        WindowID::MembershipPositive, _openTime, _canCloseOpen);
}

// Zeroing the ids marks the handlers as gone, so the method can run on opening, at the grant and
// again on destruction.
void MembershipPositive::RemoveGrantHandlers() {
    if (ContinueButton) {
        ContinueButton->OnClick.Remove(continueOnContinue_);
        ContinueButton->OnClick.Remove(plainContinue_);
    }
    if (closeButton)
        closeButton->OnClick.Remove(continueOnClose_);
    continueOnContinue_ = continueOnClose_ = plainContinue_ = 0;
}

void MembershipPositive::Unlisten() {
    if (App* app = App::Instance()) {
        app->Paused.Remove(pausedHandler_);
        app->Quit.Remove(quitHandler_);
    }
    pausedHandler_ = quitHandler_ = 0;
}

engine::GameObject* MembershipPositive::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("MembershipPositive", parent, false);
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    Picture(Child(root, "Panel", {0, 0.6f, 0}), "Membership/panel", 20, "Window");
    Label(Child(root, "Title", {0, 7.55f, -0.1f}), 0.8f, white, 22, 0, "membership_label", "Window");
    Picture(Child(root, "Crest", {0, 4.4f, -0.1f}), "Membership/crest", 21, "Window");
    Label(Child(root, "Welcome", {0, 1.6f, -0.1f}), 0.75f, ink, 22, 8.4f, "membership_areSubscriber",
          "Window");
    Label(Child(root, "Benefit", {0, 0.2f, -0.1f}), 0.55f, ink, 22, 8.4f, "membership_items_everyDay",
          "Window");
    auto* cont = Child(root, "ContinueButton", {0, -2.6f, -0.2f});
    Picture(cont, "Membership/continue_button", 23, "Window");
    Label(Child(cont, "Label", {0, 0.05f, -0.05f}), 0.6f, white, 24, 0, "button_text_continue", "Window");
    TouchItem* continueItem = TouchArea(cont, {4.6f, 1.4f});
    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window");

    auto* window = root->AddComponent<MembershipPositive>();
    window->ContinueButton = continueItem;
    window->closeButton = closeItem;
    // Activated last, with the buttons already assigned, because Awake hooks the close handler
    // only when closeButton is set.
    root->SetActive(true);
    return root;
}

void MembershipPositive::Register() {
    Marvolt::PoolObjects::RegisterTemplate("MembershipPositive",
                                           [](engine::Transform* parent) { return Build(parent); });
}
