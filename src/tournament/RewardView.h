#pragma once
// A small view of a booster reward: an Undo and a Shuffle count, each with its icon and
// marker (ConsumableIndicatorView), drawn or not as a whole. No screen places it yet.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "tournament/Tournament.h"

#include <optional>

namespace engine {
class SpriteRenderer;
}
namespace Marvolt {
class Text;
}

namespace TournamentUI {

class ConsumableIndicatorView : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::SpriteRenderer> spriteIcon, spriteMarker;
    engine::Ref<Marvolt::Text> text;

    bool IsActive() const { return isActive; }
    // Draws the icon, the marker and the count, or none of them.
    void SetIsActive(bool value);
    int Count() const { return count; }
    // Shows the count in the kilo format ("1.5K").
    void SetCount(int value);

private:
    bool isActive = true;
    int count = 0;
};

class RewardView : public engine::Component {
public:
    // Scene data.
    engine::Ref<ConsumableIndicatorView> shuffleIndicator, undoIndicator;

    const std::optional<Tournament::Reward>& Reward() const { return reward; }
    // A reward writes its counts into the indicators; none leaves them as they are.
    void SetReward(std::optional<Tournament::Reward> value);
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    engine::Vector3 LocalScale() const;
    void SetLocalScale(engine::Vector3 value);

private:
    bool isActive = true;
    std::optional<Tournament::Reward> reward;
};

} // namespace TournamentUI
