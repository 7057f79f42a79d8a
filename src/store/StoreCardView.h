#pragma once
// What the store's two hero-card views share: a buy button whose press plays the click sound
// and spark and whose tap runs the view's own handler, the rarity line, the press animation
// (the view 0.2 down in local y over 0.1 s and back over 0.1 s, taps ignored meanwhile) and
// the attention punch. Both views are pooled and stand at the origin of a slot of the
// store's hero-card section.

#include "engine/Ref.h"
#include "engine/Tween.h"
#include "foundation/IPoolable.h"
#include "text/MVLTextLocalizer.h"
#include "ui/ViewItem.h"

class TouchItem;

namespace engine {
class Transform;
}

namespace Marvolt::Brickmoor::StoreSystem {

class StoreCardView : public Marvolt::UI::ViewItem, public Marvolt::IPoolable {
public:
    static constexpr float PressDepth = 0.2f;
    static constexpr float PressSeconds = 0.1f;

    engine::Ref<Marvolt::Localization::MVLTextLocalizer> _rarityLabel;
    engine::Ref<TouchItem> _buyButton;

    // Whether the buy button takes taps.
    bool TakesTaps() const { return _takesTaps; }
    bool IsClickAnimating() const { return _clickAnimInProgress; }
    // One punch of the scale by (0.08, 0.08, 1) over 1 s, unless one runs.
    void AnimateBounce();
    bool IsBouncing() const { return _sequence.IsActive(); }
    // Stands the view at the slot's origin; a press animation running ends there.
    void PlaceAt(engine::Transform* slot);

    void OnReturnToPool() override;
    bool CanUse() const override { return true; }

    void Start() override;
    void OnDestroy() override;

protected:
    // A tap on the buy button that ended where it began.
    virtual void OnBuyTap() = 0;
    void SetTakesTaps(bool value);
    void SetRarityKey(const std::string& key);
    // A tap counts unless a press animation runs or the touch moved before its release.
    bool TapCounts(const TouchItem* item) const;
    void PlayClickAnimation();
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void EndClickAnimation();

    engine::Tween _sequence;
    engine::Tween _click;
    bool _clickAnimInProgress = false;
    bool _takesTaps = true;
};

} // namespace Marvolt::Brickmoor::StoreSystem
