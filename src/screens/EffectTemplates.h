#pragma once
// The scene templates of the game's effects: the game screen's effects object (its click
// sparks, the level-24 stars, the floating level-up texts, the full-screen fade, the board
// shake and, over the main camera, the blur behind windows and popups, wired into its
// VisualEffect) and the confetti ("FX/Confetti", five systems of paper slips falling from
// above the screen). Their pictures are under Sprites/FX/.

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class VisualEffect;

class EffectTemplates {
public:
    // Floating texts that can be in flight at once.
    static constexpr int LevelUpTextCount = 6;

    // The effects object under the parent (none: the scene's root), awake at once; its blur
    // is made only when the scene has a main camera.
    static VisualEffect* Effects(engine::Transform* parent = nullptr);
    static engine::GameObject* Confetti(engine::Transform* parent);

    // The effects object, unless the scene has one, and the confetti made ready: what a
    // scene of the game calls once when it is built.
    static VisualEffect* Install();
};
