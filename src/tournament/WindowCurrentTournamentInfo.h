#pragma once
// The running tournament's window. Opened by the results window at the end of a game with
// the view parameter "gameOver" = true, its close clears the board for the next game. Its
// league table and timer are not built yet: it passes (closes on the frame after it has come
// to rest on top of the window stack).

#include "ui/PassingWindow.h"

class WindowCurrentTournamentInfo : public Marvolt::UI::PassingWindow {
public:
    static constexpr const char* TemplateName = "TournamentCurrentInfo";

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;

    // Opened at the end of a game.
    bool IsGameOver() const { return gameOver_; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    bool gameOver_ = false;
};
