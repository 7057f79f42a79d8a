#pragma once
// One reward on a day of the daily reward's strip: its picture and its count ("X100").
// Pooled ("DailyRewardItem"); going back to the pool changes nothing on it.

#include "chests/DailyReward.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/IPoolable.h"
#include "ui/TouchItem.h"

namespace Marvolt {
class Text;
}

class DailyRewardItem : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "DailyRewardItem";

    engine::Ref<TouchItem> Button;
    engine::Ref<engine::SpriteRenderer> ItemSprite;
    engine::Ref<Marvolt::Text> CountText;
    // The item's own copy of its reward (a doubled count changes only this one).
    DailyReward Data;

    void Init(const DailyReward& reward);
    int Count() const { return Data.Count; }
    // Stores the count and shows it "X{0}".
    void SetCount(int count);

    void OnReturnToPool() override {}
    bool CanUse() const override { return true; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
};
