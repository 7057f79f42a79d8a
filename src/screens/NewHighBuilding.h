#pragma once
// The new highest building's window: it congratulates the player on the level it is opened
// with ("level"), shows that building, and shares a picture of the board with a text. The
// picture is the game screen's capture: the window asks for one (MakeScreenShot, which the
// game screen answers with its ScreenShotComplete) unless it already has one since it was
// opened, so a second share reuses it and a new opening takes a new one. The desktop has no
// share sheet: the picture lands in the player's pictures folder (services/Share) and the
// mentor says where, or that it could not be shared; a share with no picture logs the
// failure and shares nothing. Whichever way the window closes, the current tournament's
// window opens after it in its game-over form.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
class TouchItem;

class NewHighBuilding : public Marvolt::UI::Window {
public:
    // The file the picture is written to before it is shared, in the data folder.
    static constexpr const char* SharedFileName = "shared img.png";

    engine::Ref<TouchItem> ContinueButton;
    engine::Ref<TouchItem> ShareButton;
    engine::Ref<Marvolt::Text> Congratulation;
    engine::Ref<engine::SpriteRenderer> Building;

    // Asks the game screen for a capture of the board.
    static Marvolt::Event<>& MakeScreenShot();

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;

    int Level() const { return level_; }
    void OnShare();
    // Shares the capture there is; returns the shared copy's path, empty when nothing was shared.
    std::string Share();

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("NewHighBuilding").
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void OnContinue();
    void StopWaiting();

    int level_ = 0;
    Marvolt::HandlerId waiting_ = 0;
};
