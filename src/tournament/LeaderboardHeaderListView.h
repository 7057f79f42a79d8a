#pragma once
// The league plate on top of the league table: the league's picture
// ("image_leaderboard_{League}"), its name and number, the map button (once the first-run
// tutorial is complete) that leaves the window for the league map and comes back to it, and
// the "more" button, shown unless the window was opened after a game over. Its row of league
// names can slide one league on (MakePlateAnimation) and back to its rest.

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
    // The league names' row: how far it slides, how long, the names' widths and sizes at
    // rest (the current league large, the next small), and the orders that hide a name under
    // the plate's base or show it over it.
    static constexpr float SlideX = -3.44f;
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float ResetSeconds = 0.01f;
    static constexpr float NowWidth = 3.9f, NextWidth = 2.6f;
    static constexpr float NowSize = 0.66f, NextSize = 0.44f;
    static constexpr float NextAlpha = 0.5f;
    static constexpr int HiddenOrder = 19, ShownOrder = 22;

    // Scene data.
    engine::Ref<engine::Transform> _textTransform;
    engine::Ref<Marvolt::Text> NowLeagueText, PrevLeagueText, NextLeagueText, NewNextLeagueText,
        LeagueNumberText;
    engine::Ref<engine::SpriteRenderer> LeagueBG, _spriteRankBase;
    engine::Ref<TouchItem> _buttonMore;
    engine::Ref<TouchItem> MapButton;

    void Awake() override;
    void InitLeague(int league);
    int League() const { return _league; }
    void ListFilled();
    // The first filling of a scene that asks for it: the league names slide to the next league.
    void MakePlateAnimation();
    // The plate back at rest: names, widths, sizes, alphas, orders and the row's place.
    void ResetPlateAnimation();
    // The names of the leagues around the current one (nothing calls it: the names other than
    // the current league's keep the plate's own).
    void FillLeagueTextForAnimation();
    void MapButtonOnClick();

    void OnVisible(bool visible) override;
    void Release() override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

    void OnDestroy() override;

private:
    void StopWaitingForReset();

    int _league = 0;
    engine::Ref<TouchItem> _waitingInfo;
};
