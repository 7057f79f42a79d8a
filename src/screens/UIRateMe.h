#pragma once
// The rate-me window: the player answers whether the game pleases; a high rating opens the
// game's store page, a low one the support page, each only once the window has finished
// closing, and raises HighRated or LowRated. Its tick box says not to ask again and is stored
// at once (it shows the stored choice on every open). The window draws its own paper (the
// frame's reward look).

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine
class Checkbox;
class TouchItem;

class UIRateMe : public Marvolt::UI::Window {
public:
    engine::Ref<TouchItem> lowRaitingButton;
    engine::Ref<TouchItem> highRaitingButton;
    engine::Ref<Checkbox> checkBox;
    engine::Ref<engine::SpriteRenderer> Tick;

    static Marvolt::Event<>& HighRated();
    static Marvolt::Event<>& LowRated();

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    void OnClickLowRaiting();
    void OnClickHightRaiting();
    // checkState: the box is ticked (do not show the window again).
    void OnChecked(bool checkState);
    void OpenStore();
    void OpenMarvoltWeb();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("RateMe").
    static void Register();

protected:
    // Both answers go back with the click effect and "click".
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void ShowTick(bool ticked);
    // Set by the first answer after an open, so a second tap during the close adds nothing.
    bool answered_ = false;
};
