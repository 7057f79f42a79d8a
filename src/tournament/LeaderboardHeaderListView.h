#pragma once
// The league plate on top of the league table: the league's picture
// ("image_leaderboard_{League}"), its name and number, the map button (once the first-run
// tutorial is complete) that leaves the window for the league map and comes back to it, and
// the "more" button, shown unless the window was opened after a game over.

#include "engine/Ref.h"
#include "ui/ListItem.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
class TouchItem;

class LeaderboardHeaderListView : public ListItem {
public:
    static constexpr const char* TemplateName = "LeaderboardHeaderList";
    static constexpr float Height = 2.6f;

    // Scene data.
    engine::Ref<engine::Transform> _textTransform;
    engine::Ref<Marvolt::Text> NowLeagueText, NextLeagueText, LeagueNumberText;
    engine::Ref<engine::SpriteRenderer> LeagueBG, _spriteRankBase;
    engine::Ref<TouchItem> _buttonMore;
    engine::Ref<TouchItem> MapButton;

    void Awake() override;
    void InitLeague(int league);
    int League() const { return _league; }
    void ListFilled();
    // The first filling of a scene that asks for it: the league names slide to the next league.
    void MakePlateAnimation();
    void MapButtonOnClick();

    void OnVisible(bool visible) override;
    void Release() override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

private:
    int _league = 0;
};
