#pragma once
// The scene templates of the game screen's teaching aids: the hint strip at the bottom of the
// screen with its action line (InfoBanner), the hint bubble waiting below the screen
// (HelperDoc), and the tip card beside the board with the designed set of cards, each a
// picture of the board (a tile or a building) and a rule in the player's language
// (ReferenceBoard, ReferenceManager, ReferenceItem). Their pictures are under Sprites/Hints/
// (tools/art/make_hint_pictures.py). Places are in world units of the portrait screen, under
// the parent given.

#include "engine/Math.h"

#include <array>

namespace engine {
class Transform;
}
class InfoBanner;
class ReferenceBoard;
namespace Marvolt::Brickmoor::UI {
class HelperDoc;
}

class HintTemplates {
public:
    static constexpr const char* Layer = "GUI";

    // The banner's root; its strip waits BannerRise lower until it is shown.
    static constexpr engine::Vector3 BannerPosition{0, -7.6f, 0};
    static constexpr engine::Vector2 StripSize{10.4f, 1.3f};
    static constexpr float StripY = -1.45f;
    // The bubble's anchor: shown, the bubble is 4 units below it, hidden 8 (off the screen).
    static constexpr engine::Vector3 BubbleAnchor{0, -2.5f, 0};
    // The tip card between the board and the HUD's move counter (clear of the HUD's cancel
    // button at the right), and where the spare cards wait, off every camera.
    static constexpr engine::Vector3 CardPosition{0, 5.45f, 0};
    static constexpr engine::Vector3 SparePosition{1000, -1000, 0};
    static constexpr engine::Vector2 CardSize{7.4f, 1.3f};

    // One card of the set: the picture and the key of its rule.
    struct Card {
        const char* sprite;
        const char* key;
    };
    static constexpr std::array<Card, 5> Cards{{{"1.1", "tutorial_matching_1"},
                                                {"2.1", "tutorial_matching_2"},
                                                {"10", "tutorial_hight_level_1"},
                                                {"15", "tutorial_hight_level_4"},
                                                {"24", "tutorial_hight_level_5"}}};

    // Each builder makes its whole object under the parent (none: the scene's root), awake.
    static InfoBanner* Banner(engine::Transform* parent = nullptr);
    static Marvolt::Brickmoor::UI::HelperDoc* Bubble(engine::Transform* parent = nullptr);
    // The shown card's place with its board, and the manager holding every card of the set.
    static ReferenceBoard* TipCards(engine::Transform* parent = nullptr);
};
