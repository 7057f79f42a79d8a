#pragma once
// The scene templates of the popups that sell what the player lacks, named like their ids:
// the four booster-expended popups ("DialogDestroyExpended", "DialogShuffleExpended",
// "DialogChangeExpended", "DialogUndoExpended"), the crystal conversion ("ConvertDialog") and
// the nothing-to-undo remark ("UndoNothingMonolog"); and the buy and exchange buttons that
// store screens place. Their own pictures are under Sprites/Expended/
// (tools/art/make_expended_pictures.py).

#include "engine/Math.h"
#include "store/RewardType.h"
#include "ui/PopupID.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class BuyButton;
class CrystalExchange;

class ExpendedTemplates {
public:
    // The row of an expended popup, in the popup's units: its left end (local x 0 of the
    // buttons), its height and its scale; and the paper it stands on, under the mentor.
    static constexpr float RowX = -4.8f;
    static constexpr float RowY = 7.4f;
    static constexpr float RowScale = 0.8f;
    static constexpr float PaperBottom = 5.7f;
    static constexpr float PaperHeight = 3.6f;

    // The popup of an id above; null for any other id.
    static engine::GameObject* Build(PopupID id, engine::Transform* parent);
    // A buy button of a type and count, and an exchange of crystals for coins; awake when
    // they return.
    static BuyButton* MakeBuyButton(engine::Transform* parent, RewardType type, int count,
                                    engine::Vector3 at = {});
    static CrystalExchange* MakeCrystalExchange(engine::Transform* parent, int crystalCost, int coinCount,
                                                engine::Vector3 at = {});

    // Registers the six popups' builders with the object pool (later calls do nothing).
    static void Register();
};
