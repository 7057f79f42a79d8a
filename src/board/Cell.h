#pragma once
// A cell of the board. So far the notice that a tapped cell starts merging its group, which
// the sound bank and others follow.

#include "board/MatchingEventArgs.h"
#include "engine/Component.h"
#include "foundation/Event.h"

namespace Marvolt::Brickmoor {

class Cell : public engine::Component {
public:
    // A tapped cell starts merging its group (the cell is the sender). One per process;
    // subscribers stay until they remove themselves.
    static inline Marvolt::Event<Cell&, const MatchingEventArgs&> MatchingStart;
};

} // namespace Marvolt::Brickmoor
