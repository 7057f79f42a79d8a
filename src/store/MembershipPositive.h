#pragma once
// The member window: a welcome for members over falling confetti. Opened without
// parameters (the main menu's membership button) it closes with its close button, its
// continue button or the back action. Opened with "withGiveReward" it is locked: the close
// button, the back action and a tap beside it do nothing until the first tap on continue or
// close, which grants one Subscription chest (stamping the member's last chest time) and
// then closes the window. Closing, pausing and quitting on it are reported to analytics.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/TimeManager.h"
#include "ui/Window.h"

class TouchItem;

class MembershipPositive : public Marvolt::UI::Window {
public:
    engine::Ref<TouchItem> ContinueButton;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    bool CanCloseOpen() const override { return _canCloseOpen; }

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("MembershipPositive").
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void OnContinue();
    void OnCloseButton();
    void OnPaused(bool paused);
    void OnQuit();
    void RemoveGrantHandlers();
    void Unlisten();

    bool _canCloseOpen = true;
    Marvolt::TimeManager::DateTime _openTime{};
    Marvolt::HandlerId closeHandler_ = 0, continueOnClose_ = 0, continueOnContinue_ = 0, plainContinue_ = 0;
    Marvolt::HandlerId pausedHandler_ = 0, quitHandler_ = 0;
};
