#pragma once
// The prestige reset itself (window 24): its continue button, or its close button, performs
// the reset once: every coin is spent, the reset's crystals are granted, the heroes are
// relocked but for the reset's hero (unlocked with its cards at the first reset), the starter
// cards and one Destroy, Shuffle and Change booster are granted (no Undo), the league starts
// again in Quella with the prestige raised and the places of the leagues left cut to the
// first; all of it is saved at the tap. The window cannot be closed until the crystals' gain
// has been shown; then every window and the league map close, the board comes back and its
// game ends.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/MenuID.h"
#include "ui/SideMenuID.h"
#include "ui/Window.h"

class TouchItem;
namespace Marvolt {
class Text;
}

class ResetComplete : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "ResetComplete";
    // The reason of the spend and of the grants.
    static constexpr const char* SpendReason = "Make Reset";
    static constexpr const char* GrantReason = "Reset leagueData";
    // The longest wait for the crystals' gain to be shown.
    static constexpr float GainWaitLimit = 3;

    engine::Ref<Marvolt::Text> CrystalsCount;
    engine::Ref<TouchItem> ContinueButton;

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnContinueButtonClicked();
    void MakeReset();
    void CurrencyAnimationComplete();
    void AllWindowClosed();
    void OnMenuCloseComplete(MenuID menuId);
    void MakeGameOverAfterOpenBoard(SideMenuID sideMenuId);
    bool CanCloseOpen() const override { return _canCloseOpen; }
    bool OnBackKey() override;
    bool IsResetRunning() const { return _makeReset; }

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    bool _makeReset = false;
    bool _canCloseOpen = true;
    bool gainShown_ = false;
};
