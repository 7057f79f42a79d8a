#include "tournament/WindowCurrentTournamentInfo.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "ui/ScreenRegistry.h"
#include "ui/ViewParam.h"

#include <utility>

BRICKMOOR_SCREEN(WindowCurrentTournamentInfo, WindowRegisterAttribute(WindowID::TournamentCurrentInfo))

void WindowCurrentTournamentInfo::Open(Marvolt::UI::ViewParamPtr viewParam) {
    gameOver_ = viewParam && viewParam->ContainsKey("gameOver") && viewParam->Get<bool>("gameOver");
    PassingWindow::Open(std::move(viewParam));
}

void WindowCurrentTournamentInfo::OnClose() {
    PassingWindow::OnClose();
    if (std::exchange(gameOver_, false))
        if (Board* board = Board::Instance())
            board->Clear();
}

engine::GameObject* WindowCurrentTournamentInfo::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    root->AddComponent<WindowCurrentTournamentInfo>();
    root->SetActive(true);
    return root;
}
