/*
 * Builds the window that asks for consent to reminders and turns its two buttons into a saved
 * answer. Build assembles the window for the object pool, Awake attaches the click handlers and
 * OnDestroy takes them off again. Open rearms the window, and the first handler to run after it
 * saves the consent through NotificationManager. A yes leaves its remaining work to the end of the
 * close, while a no is finished at once.
 */
#include "services/NotificateMeWindow.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/PoolObjects.h"
#include "services/AnalyticsCollector.h"
#include "services/NotificationManager.h"
#include "tutorials/Tutorial.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowSettings.h"

BRICKMOOR_SCREEN(Services::NotificateMeWindow, WindowRegisterAttribute(WindowID::NotificateMe))

namespace Services {

namespace {

using Marvolt::NotificationManager;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::TouchArea;

constexpr const char* Layer = "Window";

} // namespace

void NotificateMeWindow::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    // OnPositive and OnNegative make no close call of their own; closing comes from these marks on
    // the buttons.
    fields.Add(PositiveButton, Marvolt::UI::BackButtonAttribute(), Marvolt::UI::FeedbackFXAttribute(),
               Marvolt::UI::FeedbackSoundAttribute());
    fields.Add(NegativeButton, Marvolt::UI::BackButtonAttribute(), Marvolt::UI::FeedbackFXAttribute(),
               Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void NotificateMeWindow::Awake() {
    Window::Awake();
    // Added with this as the owner, which is how OnDestroy finds and removes just this window's
    // handlers.
    if (TouchItem* yes = PositiveButton.get())
        yes->OnClick.Add(engine::WhileAlive(this, &NotificateMeWindow::OnPositive), this);
    if (TouchItem* no = NegativeButton.get())
        no->OnClick.Add(engine::WhileAlive(this, &NotificateMeWindow::OnNegative), this);
}

void NotificateMeWindow::OnDestroy() {
    if (TouchItem* yes = PositiveButton.get())
        yes->OnClick.RemoveOwner(this);
    if (TouchItem* no = NegativeButton.get())
        no->OnClick.RemoveOwner(this);
    Window::OnDestroy();
}

void NotificateMeWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // A pooled window can be opened again, so the last answer is forgotten first; otherwise both
    // buttons would stay without effect.
    answered_ = false;
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* settings = frame->Settings())
            settings->SetReward();
    Window::Open(std::move(viewParam));
}

void NotificateMeWindow::OnPositive() {
    if (answered_)
        return;
    answered_ = true;
    NotificationManager::SetCanShowNotification(true);
    // The callback captures nothing, so it does not depend on the window once that has closed. The
    // tutorial is checked when the callback runs, not at the tap.
    AddOnCloseComplete([] {
        if (Tutorial::IsCompleted())
            AnalyticsCollector::Instance().NotificatePositiveClicked();
        else
            AnalyticsCollector::Instance().TutorialNotificateMePositive();
        // Comes before Initialize, which returns early without consent: a refusal given during
        // this call clears the consent saved at the tap, and Initialize then plans nothing.
        NotificationManager::RequestNotificationPermission();
        NotificationManager::Initialize();
    });
}

void NotificateMeWindow::OnNegative() {
    if (answered_)
        return;
    answered_ = true;
    NotificationManager::SetCanShowNotification(false);
    if (Tutorial::IsCompleted())
        AnalyticsCollector::Instance().NotificateNegativeClicked();
    else
        AnalyticsCollector::Instance().TutorialNotificateMeNegative();
}

engine::GameObject* NotificateMeWindow::Build(engine::Transform* parent) {
    using Marvolt::UI::ScreenFrames;
    const Marvolt::Color32 ink{74, 52, 40, 255};
    auto* root = engine::GameObject::Create("NotificateMe", parent, false);
    // The frame's close item gets no answer handler here, so leaving through it keeps the saved
    // consent as it was.
    TouchItem* closeItem = ScreenFrames::PaperWindow(root, "notification_window_label", Layer).close;

    Picture(Child(root, "Bell", {0, 2.05f, -0.1f}), "Sharing/notify_bell", 21, Layer);
    Label(Child(root, "Description", {0, -0.3f, -0.1f}), 0.62f, ink, 22, 7.6f,
          "notification_window_description", Layer);
    TouchItem* yes =
        ScreenFrames::AnswerButton(root, "PositiveButton", "UI/button_green", "notification_window_positive",
                                   {1.95f, -2.7f, -0.1f}, {3.6f, 1.4f}, Layer);
    TouchItem* no =
        ScreenFrames::AnswerButton(root, "NegativeButton", "UI/button_red", "notification_window_negative",
                                   {-1.95f, -2.7f, -0.1f}, {3.6f, 1.4f}, Layer);

    auto* window = root->AddComponent<NotificateMeWindow>();
    window->closeButton = closeItem;
    window->PositiveButton = yes;
    window->NegativeButton = no;
    // Activated only after the buttons are set: Awake silently skips a missing button, and its
    // clicks would then save nothing.
    root->SetActive(true);
    return root;
}

void NotificateMeWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate("NotificateMe",
                                           [](engine::Transform* parent) { return Build(parent); });
}

} // namespace Services
