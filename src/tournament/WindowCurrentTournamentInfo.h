#pragma once
// The running tournament's window: the league plate, the promotion plate, the countdown and
// the league table, all in its global tab. The HUD's rank button opens it plainly, the ends
// of a game with "gameOver" = true; after a game over its close shows an interstitial
// (when one is loaded and the first run is over) and clears the board for the next game.
// Its info button leads to the league description and its plate's map button to the league
// map, both of which bring the player back to it with the game-over state kept. When the
// tournament ends while it is open it closes (a popup over it first) and, unless the board
// is in its game over, the results open. The developer's button takes time off the
// tournament on developer devices.

#include "engine/Ref.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
}
class TabView;
class TouchItem;

class WindowCurrentTournamentInfo : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "TournamentCurrentInfo";

    // Scene data.
    engine::Ref<TouchItem> InfoButton;
    engine::Ref<engine::GameObject> InfoBadge;
    engine::Ref<::TabView> _tabView;
    engine::Ref<TouchItem> _continueButton;
    engine::Ref<TouchItem> _removeHourButton;
    engine::Ref<engine::GameObject> WindowCollider;

    // The window was opened after a game over; kept over a visit to the league description
    // or the map.
    static inline bool IsGameOver = false;
    static inline engine::Ref<TouchItem> ContinueButton;

    ::TabView* TabView() const;
    bool CanCloseOpen() const override;
    bool GameRestarted() const { return _gameRestarted; }
    bool LeavingForInfoOrMap() const { return _tabGlobalButtonClicked; }

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnClose() override;

    void TournamentOnComplete(uint32_t rank);
    void ContinueButtonOnClick();
    void InfoButtonOnClick();
    void RemoveHourButtonClicked();
    // The step the developer's button takes off the tournament, in minutes (negative).
    static int RemoveHourStep(float secondsLeft);

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

private:
    void TabGlobalButtonClicked();
    void LeagueChanged();
    void InitPromoutePlate();
    void FillLeaguePlate();
    bool GlobalTabLoading() const;

    bool _gameRestarted = false;
    bool _tabGlobalButtonClicked = false;
    bool _created = false;
    // The current league's promotion score (999,999,999: it promotes nobody).
    int _promouteScore = 999999999;
};
