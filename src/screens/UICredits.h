#pragma once
// The credits window: the game's version, the rolling list of who made the game beside the
// mentor, and the buttons to the maker's site and to the game's social page (both through
// the game's links). The list is switched on and starts rolling from the top once the window
// has opened, stops as the window starts to close and is switched off once it has closed.

#include "engine/Ref.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
class CreditsScroll;
class TouchItem;

namespace Marvolt::Brickmoor::UI {

class UICredits : public Marvolt::UI::Window {
public:
    engine::Ref<Marvolt::Text> versionTextMesh;
    engine::Ref<TouchItem> marvoltButton;
    engine::Ref<TouchItem> facebookButton;
    engine::Ref<CreditsScroll> creditsScroll;

    // Shows the version, wires the two buttons and switches the list off.
    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;

    void OnClickMarvoltButton();
    void OnClickFacebookButton();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("Credits").
    static void Register();

protected:
    // Both buttons show the click effect and play "click".
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;
};

} // namespace Marvolt::Brickmoor::UI
