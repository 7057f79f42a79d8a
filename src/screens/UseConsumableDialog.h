#pragma once
// The family of the four booster use dialogs: a two-answer dialog with its message and a
// do-not-ask-again tick box bound to the player's confirmation setting (ticked means the
// player is not asked again). It opens with the confirmation look of the popup frame and
// carries no booster logic: the opener's dialog data says what yes and no do, and each
// dialog of the family says when it is skipped and what its skip runs.

#include "engine/Ref.h"
#include "ui/DialogBase.h"

class Checkbox;
namespace engine {
class SpriteRenderer;
}
namespace Marvolt {
class Text;
}

namespace Marvolt::Brickmoor {

class UseConsumableDialog : public Marvolt::UI::DialogBase {
public:
    // May be absent: then nothing is stored.
    engine::Ref<Checkbox> CheckBox;
    // The tick drawn over the box while it is ticked.
    engine::Ref<engine::SpriteRenderer> Tick;
    engine::Ref<Marvolt::Text> message;

    void Awake() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    // Whether opening the dialog hides the HUD's cancel-attention button.
    virtual bool HidesCancelButton() const { return true; }

protected:
    // The dialog data's positive callback, when there is one.
    static void RunPositive(const Marvolt::UI::ViewParamPtr& viewParam);
    // The dialog data's skip callback, when there is one.
    static void RunSkip(const Marvolt::UI::ViewParamPtr& viewParam);

private:
    void ShowTick(bool ticked);
};

} // namespace Marvolt::Brickmoor
