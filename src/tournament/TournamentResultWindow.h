#pragma once
// The tournament result window, opened when a game ends while the finished tournament waits
// for its claim, and behind the results window when the game reached the league's promotion
// score. Its league table, place and chest are not built yet: it passes (closes on the frame
// after it has come to rest on top), claims the ended tournament's result as it closes (the
// league is rebuilt for the next one) and then runs its parameters' Action, the board's way
// on to the hero choice.

#include "ui/PassingWindow.h"

class TournamentResultWindow : public Marvolt::UI::PassingWindow {
public:
    static constexpr const char* TemplateName = "TournamentResult";

    void OnClose() override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
};
