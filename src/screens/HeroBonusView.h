#pragma once
// One hero row of the results window: the hero's board picture with the points the hero
// added to the game's score, or, for a slot without a hero, a silhouette with a line that
// invites the player to equip one.

#include "common/HeroId.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <cstdint>

namespace Marvolt {
class Text;
}

class HeroBonusView : public engine::Component {
public:
    static constexpr const char* EmptySprite = "character_silhouette";

    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<Marvolt::Text> text;

    // Warns about a missing icon or label.
    void Start() override;
    // The hero's board picture and "hero_bonus" with the score, comma-separated.
    void SetHero(HeroId hero, uint64_t score);
    // The silhouette and "hero_empty_description_1" … "_3" for the index 0 … 2; another index
    // leaves the text as it is.
    void SetEmpty(int index);
};
