#pragma once
// One item of the chest's summary panel: a picture of what was received and its count,
// pooled. Initialization puts it at initialPosition at scale 0 and shows what it stands for;
// Show grows it to targetScale over ShowSeconds and then raises Showed.
//
// Kinds: coins, crystals, Shuffle, Change and Destroy (the count), and a hero's cards (the
// hero's picture on its rarity's tile, its name and the count).

#include "common/HeroId.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"

namespace Marvolt {
class Text;
}

// What an item is made with: a count, and for a hero's item the hero.
struct ChestRewardPanelItemValues {
    int count = 0;
    HeroId hero = HeroId::None;
};

class ChestRewardPanelItemView : public engine::Component, public Marvolt::IPoolable {
public:
    static constexpr float ShowSeconds = 0.2f;

    engine::Ref<Marvolt::Text> countText;
    engine::Ref<engine::SpriteRenderer> icon;
    Marvolt::Event<> Showed;
    engine::Vector3 initialPosition{-20, -20, 0};
    engine::Vector3 targetScale{0.8f, 0.8f, 1};

    void Initialization(const ChestRewardPanelItemValues& values);
    void Show();
    // Grown to its full size (Showed was raised).
    bool IsShown() const { return shown_; }

    void OnReturnToPool() override;
    bool CanUse() const override { return canUse; }

protected:
    virtual void Init(const ChestRewardPanelItemValues& values);

    bool canUse = true;
    bool shown_ = false;
};

class ChestRewardPanelCoinItemView : public ChestRewardPanelItemView {
public:
    static constexpr const char* TemplateName = "ChestRewardPanelCoinItemView";
};

class ChestRewardPanelCrystalItemView : public ChestRewardPanelItemView {
public:
    static constexpr const char* TemplateName = "ChestRewardPanelCrystalItemView";
};

class ChestRewardPanelShuffleItemView : public ChestRewardPanelItemView {
public:
    static constexpr const char* TemplateName = "ChestRewardPanelShuffleItemView";
};

class ChestRewardPanelChangeItemView : public ChestRewardPanelItemView {
public:
    static constexpr const char* TemplateName = "ChestRewardPanelChangeItemView";
};

class ChestRewardPanelDestroyItemView : public ChestRewardPanelItemView {
public:
    static constexpr const char* TemplateName = "ChestRewardPanelDestroyItemView";
};

class ChestRewardPanelHeroItemView : public ChestRewardPanelItemView {
public:
    static constexpr const char* TemplateName = "ChestRewardPanelHeroItemView";

    engine::Ref<engine::SpriteRenderer> _backgroundSprite;
    engine::Ref<engine::SpriteRenderer> _heroSprite;
    engine::Ref<Marvolt::Text> _heroNameText;

protected:
    void Init(const ChestRewardPanelItemValues& values) override;
};
