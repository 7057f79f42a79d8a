#pragma once
// The prestige plate above the Ultimate league on the league map: the prestige reset's hero
// (greyed before the first reset, with a tick after it) in the prestige frame, locked until
// the player reaches the Ultimate league.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "ui/ViewItem.h"

#include <memory>

class Hero;
namespace engine {
class GameObject;
class Transform;
} // namespace engine

class PrestigeLeagueContent : public Marvolt::UI::ViewItem {
public:
    // Scene data.
    engine::Ref<engine::GameObject> BonusHeroGO;
    engine::Ref<engine::SpriteRenderer> FrameSprite, HeroIcon, ActiveHeroIcon, HeroCheckBox;
    engine::Ref<engine::Transform> LockAnimation;

    bool IsOpen() const { return open_; }
    const std::shared_ptr<Hero>& BonusHero() const { return _hero; }

    void Init();
    void SetOpenState();
    void SetCloseState();
    // The lock shrinks away and the frame lights up.
    void MakeOpen();

    static PrestigeLeagueContent* Build(engine::Transform* parent, engine::Vector3 at, const char* layer);

private:
    void SetHeroIcons();

    std::shared_ptr<Hero> _hero;
    engine::Vector3 _defaultLockAnimationScale{1, 1, 1};
    bool open_ = false;
};
