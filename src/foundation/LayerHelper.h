#pragma once
// The render layers the game moves objects between, and moving an object with its children.

namespace engine {
class GameObject;
}

namespace Marvolt {

struct LayerHelper {
    // The object and every descendant get the layer; a missing object is skipped.
    static void SetLayerRecursively(engine::GameObject* object, int newLayer);
    static int Mentor();
    static int Popup();
    static int Default();
};

} // namespace Marvolt
