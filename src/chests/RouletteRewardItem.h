#pragma once
// One slot's picture on the roulette wheel: the slot's picture and its count ("X5", or the
// bare number for a slot shown without the x; hidden for a count of 0). Pooled
// ("RouletteRewardItem"); going back to the pool changes nothing on it.

#include "chests/RouletteReward.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/IPoolable.h"

#include <string>

namespace Marvolt {
class Text;
}

class RouletteRewardItem : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr const char* TemplateName = "RouletteRewardItem";

    engine::Ref<engine::SpriteRenderer> BGSprite;
    engine::Ref<engine::SpriteRenderer> ItemSprite;
    engine::Ref<Marvolt::Text> CountText;
    // The item's own copy of its slot (its WithoutX stays false: the item keeps its own).
    RouletteReward Data;

    void Init(const RouletteReward& slot);
    int Count() const { return Data.Count; }
    void SetCount(int count);
    bool WithoutX() const { return withoutX_; }
    // The count as the item shows it; empty when hidden.
    static std::string CountLabel(int count, bool withoutX);

    void OnReturnToPool() override {}
    bool CanUse() const override { return canUse_; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    bool withoutX_ = false;
    bool canUse_ = true;
};
