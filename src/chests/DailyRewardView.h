#pragma once
// One day of the daily reward's strip: its plate (as wide as its items), the day's items,
// the check box of a claimed day, the turning round light of the day on offer and the closed
// sticker over every day not yet claimed. Pooled ("DailyRewardView"); going back to the pool
// changes nothing on it.

#include "chests/DailyClosedSticker.h"
#include "chests/DailyReward.h"
#include "chests/DailyRewardItem.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/IPoolable.h"
#include "ui/TouchItem.h"

#include <vector>

namespace Chests {
class RoundLightAnimation;
}

class DailyRewardView : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "DailyRewardView";

    engine::Ref<TouchItem> Button;
    engine::Ref<engine::SpriteRenderer> BGSprite;
    engine::Ref<Chests::RoundLightAnimation> RoundLight;
    engine::Ref<engine::SpriteRenderer> CheckBox;
    engine::Ref<engine::Transform> ItemsParent;
    std::vector<engine::Ref<DailyRewardItem>> DailyRewardItems;
    engine::Ref<DailyClosedSticker> Sticker;
    DailyRewardType RewardType = DailyRewardType::Soft;
    // Where the check box stands on a seven-day plate.
    engine::Vector3 BigBackgroundCheckBoxPosition{2.28f, 1.15f, 0};
    // The gap between two items of a day.
    static constexpr float ItemStep = 2.2f;

    int Count() const { return static_cast<int>(DailyRewardItems.size()); }
    // Shows the day of the given index (0..6) with its rewards, as the saved day to be claimed
    // next says: claimed before it, offered at it, closed from it on.
    void Init(const std::vector<DailyReward>& rewards, int index);
    void ShowCheckBox(bool shown);
    bool CheckBoxShown() const;
    bool LightShown() const;
    bool StickerShown() const;

    void OnReturnToPool() override {}
    bool CanUse() const override { return true; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    void ClearItems();

    bool placed_ = false;
    engine::Vector3 checkBoxHome_{};
};
