#pragma once
// The invitation into the store while the hero-card shop's free card waits (window 26). It is
// made with the screens at the start of play and arms itself then, once: only with the
// first-run tutorial complete and the free card waiting. With the tournament ended and no
// start-of-game window of the settings due it opens at the board's next game start;
// otherwise once the start of play's visit check is done (StatisticsController::GameStart),
// at once when the board has a group to merge, else at the board's next game start or step.
// Its store button closes it and then opens the store at its chests ("ToChests"); any other
// close opens nothing.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/Window.h"

class TouchItem;

class ProposeStore : public Marvolt::UI::Window {
public:
    engine::Ref<TouchItem> InStoreButton;

    // Opens window 26 with no parameters, unless the store's strip shows a special offer.
    static void OpenProposeStore();
    void OnStoreButtonClicked();
    // Waiting for a moment to open (armed and not yet shown).
    bool IsArmed() const { return _waiting != Waiting::Nothing; }

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("ProposeStore").
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    enum class Waiting { Nothing, VisitCheck, GameStartOrStep };

    void Arm();
    void OnVisitCheckDone();
    void Propose();
    void StopWaiting();

    Waiting _waiting = Waiting::Nothing;
    Marvolt::HandlerId storeClosedWaiter_ = 0;
};
