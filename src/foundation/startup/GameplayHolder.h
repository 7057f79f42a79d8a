#pragma once
// The game screen's place for the board while the game screen is not built: a main menu of
// id Game with the gameplay side menu under it, bare views that show nothing and are declared
// as the game's screens only while they stand. The board goes under the side menu when its
// game loads, as it goes under the game screen's HUD. Once the game declares a screen class
// of its own for either id, the holder builds nothing.

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Marvolt::Brickmoor::Startup {

class GameplayHolder {
public:
    // The menu with its side menu, to register on their first frame; null when the game has
    // gameplay screens of its own.
    static engine::GameObject* Build(engine::Transform* parent = nullptr);
};

} // namespace Marvolt::Brickmoor::Startup
