#pragma once
// One hero of a league row's line-up on its small board. An empty slot shows the board alone;
// a hero the player has locked and holds no card of is shown greyed and a little faded.

#include "common/HeroId.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "ui/ViewItem.h"

class LeaderboardHeroCardView : public Marvolt::UI::ViewItem {
public:
    static constexpr const char* Board = "Tournament/equip_board";
    // The alpha of a locked hero's icon (200 of 255).
    static constexpr float LockedAlpha = 0.78431374f;

    engine::Ref<engine::SpriteRenderer> SpriteBackground, SpriteHeroIcon;

    void SetHeroLeaderboardId(HeroId id);
    void SetVisible(bool visible);
    HeroId Id() const { return _id; }

private:
    HeroId _id = HeroId::None;
};
