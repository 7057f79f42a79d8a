#pragma once
// The game scene as the executable opens it directly ("brickmoor --scene game") until the
// loading sequence starts the game itself: the portrait camera that takes touches over the
// evening background, the board on its tray with the content pool above it, the currency
// panel and the tip card, the window frame, the gameplay holder that carries
// the board and the hero choose window, and a start that does the board's part of loading.
// The start connects the sound bank, binds the heroes, fills the object pool, answers the
// tall-screen check, reads the saved progress on its worker while the board builds its grid
// and the pool its pieces, and once all three are ready completes loading: the move counter,
// the board (which starts the game) and the pool.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Scene;
}

namespace Marvolt::Brickmoor::Startup {

class GameScene : public engine::Component {
public:
    static constexpr const char* Name = "Game";
    // The scale of the board and its pool on the portrait screen, in place of the gameplay
    // screen's until that screen exists.
    static constexpr float BoardScale = 0.68f;
    // The board's tray, in the board's own units, around its 4 x 4 cells.
    static constexpr float TrayMargin = 0.35f;

    // Builds the scene's objects; the start runs from the scene's first frame.
    static void Build(engine::Scene& scene);
    // The scene's start, while the scene stands.
    static GameScene* Current();

    // Loading has completed: the board has had its game load (and started its game).
    bool IsStarted() const { return started_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
    void PlaceTray();

    bool started_ = false;
    bool progressLoaded_ = false;
};

} // namespace Marvolt::Brickmoor::Startup
