#pragma once
// The notify-me window: asks the player whether the game may send reminders. Yes saves the
// consent and, once the window has finished closing, reports the choice (the onboarding form
// while the first-run tutorial runs), asks the notification service and starts the reminders;
// no saves that the player declined and reports it. Both answers close the window with the
// click effect and sound. The window draws its own paper (the frame's reward look).

#include "engine/Ref.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class TouchItem;

namespace Services {

class NotificateMeWindow : public Marvolt::UI::Window {
public:
    engine::Ref<TouchItem> PositiveButton;
    engine::Ref<TouchItem> NegativeButton;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    void OnPositive();
    void OnNegative();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("NotificateMe").
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    // Set by the first answer after an open, so a second tap during the close adds nothing.
    bool answered_ = false;
};

} // namespace Services
