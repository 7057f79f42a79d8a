#pragma once
// The scene templates of the currency panel: the panel itself with its two counters, their
// icons and the plus button, waiting above the screen with the start of its flights in the
// middle of the board, and the two flying pieces the object pool makes its coins and crystals
// from ("CoinFX", "CrystalFX"). Their pictures are under Sprites/Currency/
// (tools/art/make_currency_pictures.py). Everything draws on the "Mentor" sorting layer, over
// the windows and popups the panel comes down for.

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class CurrencyIndicator;

class CurrencyTemplates {
public:
    static constexpr const char* CoinFXName = "CoinFX";
    static constexpr const char* CrystalFXName = "CrystalFX";
    static constexpr const char* Layer = "Mentor";

    // Where the panel's anchor stands under its parent (the portrait screen's top edge is at
    // 9.6): shown, the panel's middle is 2 units below it.
    static constexpr engine::Vector3 AnchorPosition{0, 10.85f, 0};
    // Where flights start, under the same parent: the middle of the board.
    static constexpr engine::Vector3 FlightStart{0, -0.6f, 0};
    static constexpr engine::Vector2 PanelSize{7.4f, 1.2f};
    // A flying piece is drawn at this share of its picture's size.
    static constexpr float PieceScale = 0.8f;

    // The panel's anchor under the parent (none: the scene's root), with the panel hidden
    // above it; the indicator is awake when this returns.
    static CurrencyIndicator* Indicator(engine::Transform* parent = nullptr);
    static engine::GameObject* CoinFX(engine::Transform* parent);
    static engine::GameObject* CrystalFX(engine::Transform* parent);

    // Registers the two pieces' builders with the object pool (later calls do nothing).
    static void Register();
};
