#pragma once
// The game scene: the portrait camera that takes touches over the evening background, the
// effects, the game screen that carries the board (its menu button, HUD and tab bar), the
// currency panel and the tip card, the main menu, and the hero choose window; the loading
// sequence then builds the board and its pool and shows them on their tray (ShowBoard).
// Opened directly ("brickmoor --scene game", and tests), it also gets the window and popup
// frames and a start of its own that does the board's part of loading: it connects the sound
// bank, binds the heroes, fills the object pool, answers the
// tall-screen check, reads the saved progress on its worker while the board builds its grid
// and the pool its pieces, and once all three are ready completes loading: the move counter,
// the board (which starts the game) and the pool.

#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace Marvolt::Brickmoor::Startup {

class GameScene : public engine::Component {
public:
    static constexpr const char* Name = "Game";
    // The picture behind the whole screen.
    static constexpr const char* BackgroundSprite = "Game/background";
    // The largest pictures the scene's first frames draw besides its background (the store's
    // and the missions' side menus beside the game screen, the tab bar, the windows' frames,
    // the board's tray and tiles, the HUD's panels) and those of the hero choose window that
    // opens before a new game: the splash reads them in its wait, not the frames that first
    // draw them.
    static const std::vector<std::string>& FirstFramePictures();
    // The scale of the board and its pool on the portrait screen, in place of the gameplay
    // screen's until that screen exists.
    static constexpr float BoardScale = 0.68f;
    // The board's tray, in the board's own units, around its 4 x 4 cells.
    static constexpr float TrayMargin = 0.35f;

    // Builds the scene's objects; opened directly, the start runs from the scene's first frame.
    static void Build(engine::Scene& scene);
    // The hero choose window's scene object, the pool template "HeroChoose", not yet awake.
    static engine::GameObject* BuildHeroChoose(engine::Transform* parent);
    // The built board and its pool at the portrait screen's scale, the board on its tray.
    static void ShowBoard();
    // The factor ShowBoard has put on the board's scale: BoardScale once it ran, else 1.
    static float ShownScale();
    // The scene's start, while the scene stands.
    static GameScene* Current();

    // Loading has completed: the board has had its game load (and started its game).
    bool IsStarted() const { return started_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
    static void PlaceTray();

    bool started_ = false;
    bool progressLoaded_ = false;
};

} // namespace Marvolt::Brickmoor::Startup
