#pragma once
// A small animated chest marker of a completed tournament: shown at its place beside the
// league table it repeats its "position_up" animation, hidden it parks off screen. Nothing
// in the game shows it yet.

#include "common/ChestType.h"
#include "engine/AnimationSkeleton.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/ViewItem.h"

#include <cstdint>

class TouchItem;
namespace engine {
class Transform;
}

class TournamentCompleteIndicator : public Marvolt::UI::ViewItem {
public:
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<TouchItem> _uiItem;
    Marvolt::Event<> Click;

    void Show(uint32_t rank);
    void Hide();
    void PlayAnimation();
    void OnClick() { Click.SafeInvoke(); }
    bool IsShown() const { return _isShown; }
    // The chest of a place: Legendary before the tournament tutorial's gift, then Gold for the
    // first place group and a Gift for any other.
    static int GetChestSkin(int number);
    static ChestType GetChestType(int number);

    static TournamentCompleteIndicator* Build(engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    bool _isShown = false;
};
