#pragma once
// The exit popup, which the game menu's back action opens when nothing else is shown: the
// mentor in panic asks whether the player really wants to quit. Yes quits the game, no closes
// the popup; neither does anything once the popup has started to close.

#include "engine/Ref.h"
#include "ui/TwoButtonPopup.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class TouchItem;

class ExitDialogPopup : public Marvolt::UI::TwoButtonPopup {
public:
    engine::Ref<TouchItem> positiveButton;
    engine::Ref<TouchItem> negativeButton;

    // Wires the two buttons; a missing yes button is logged.
    void Awake() override;
    void OnDestroy() override;
    // The mentor takes his panic look, then the popup opens.
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    void OnClickPositiveButton();
    void OnClickNegativeButton();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the popup's template known to the object pool ("ExitDialog").
    static void Register();

protected:
    // Both buttons show the click effect; yes plays "click", no "click_back".
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;
};
