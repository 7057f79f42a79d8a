#pragma once
// The scene objects of the four booster use dialogs, to be shown in the popup frame: the
// booster's question, the yes and no answers and the do-not-ask-again tick box with its
// label. Each is a pool template named like its popup id; Register makes them known.

#include "ui/PopupID.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Marvolt::Brickmoor {

struct BoosterDialogTemplates {
    static void Register();
    // The dialog of one of UseDestroyDialog, UseUndoDialog, UseShuffleDialog and
    // UseChangeDialog; null for any other id.
    static engine::GameObject* Build(PopupID id, engine::Transform* parent);
};

} // namespace Marvolt::Brickmoor
