#pragma once
// The connector drawn between two neighbouring cells while their pieces would merge, so that
// a group of like pieces reads as one joined shape. One for every neighbouring pair of the
// board: 12 across and 12 upright. It listens to its two cells and to the board and to
// nothing else: it shows after a step or a booster mode whose pieces match, hides as soon
// as either piece moves, is picked for a booster, replaced or repainted, and fades out when
// the two merge or the board shuffles.

#include "board/AdapterType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <string>
#include <vector>

namespace Marvolt::Brickmoor {
class Cell;
}

class CellAdapter : public engine::Component {
public:
    using Cell = Marvolt::Brickmoor::Cell;

    static constexpr float FADE_TIME = 0.05f;
    static constexpr float SHUFFLE_FADE_TIME = 0.1f;
    static constexpr engine::Color alphaZero{1, 1, 1, 0};
    static constexpr engine::Color alphaOne{1, 1, 1, 1};

    // Part of the template: the shadow under the connector.
    engine::Ref<engine::SpriteRenderer> shadowSprite;

    // The connector picture of a piece type: "tile_{type}{h|v}".
    static std::string SpriteNameFor(int type, AdapterType adapterType);

    void Initialization(Cell* cell1, Cell* cell2, AdapterType type);
    void Enable();
    void Disable();
    void Fade();
    bool IsValid();
    // Shown when the two pieces merge with each other, else hidden.
    void Refresh();

    bool IsShown() const;
    engine::SpriteRenderer* Sprite() const { return adapterSprite.get(); }
    const std::vector<engine::Ref<Cell>>& Cells() const { return cells; }

    void Awake() override;
    void OnDestroy() override;

private:
    void FadeBoth(float delay, float duration);
    void KillFades();
    void Follow(Cell* cell);
    void Unfollow();

    engine::Ref<engine::SpriteRenderer> adapterSprite;
    std::vector<engine::Ref<Cell>> cells;
    std::string adapterNameSpriteSuffix;
    bool followsBoard_ = false;
};
