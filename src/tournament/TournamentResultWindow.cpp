#include "tournament/TournamentResultWindow.h"

#include "engine/GameObject.h"
#include "foundation/ActionExtension.h"
#include "tournament/Tournament.h"
#include "ui/ScreenRegistry.h"
#include "ui/ViewParam.h"

#include <utility>

BRICKMOOR_SCREEN(TournamentResultWindow, WindowRegisterAttribute(WindowID::TournamentResult))

void TournamentResultWindow::OnClose() {
    Marvolt::UI::ViewParamPtr param = ViewParam;
    PassingWindow::OnClose();
    // The result is taken as the window goes: the next tournament starts.
    Tournament& tournament = Tournament::Instance();
    if (tournament.IsTournamentEnded()) {
        tournament.Claim();
        tournament.OnClaimed();
    }
    if (param)
        Marvolt::SafeInvoke(std::exchange(param->Action, nullptr));
}

engine::GameObject* TournamentResultWindow::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    root->AddComponent<TournamentResultWindow>();
    root->SetActive(true);
    return root;
}
