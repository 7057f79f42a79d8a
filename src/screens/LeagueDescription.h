#pragma once
// The league description, opened from the tournament window's info button: the six leagues
// from the training camp up, each with its badge and name, and how a player moves up. Its
// continue button goes back. The window draws its own paper (the frame's reward look).

#include "engine/Ref.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class TouchItem;

class LeagueDescription : public Marvolt::UI::Window {
public:
    engine::Ref<TouchItem> ContinueButton;

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("LeagueDescription").
    static void Register();

protected:
    // The continue button goes back with the click effect and "click".
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;
};
