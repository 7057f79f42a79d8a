#pragma once
// The hero choose window, opened before a new game. Opening it tells the board that no store
// detour is pending and blocks the board's taps; when it has closed it starts the new game,
// unless the player left it for the store (the board's IsStartNewGameAwaiting). Its hero
// cards, equip slots and start button are not built yet: the window closes on the frame
// after it has opened, so the game starts with the heroes equipped already.

#include "engine/Routine.h"
#include "ui/Window.h"

class UIHeroChoose : public Marvolt::UI::Window {
public:
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnClose() override;

protected:
    // Nothing to show yet: the open and the close end at once.
    void PlayOpen(Callback done) override;
    void PlayClose(Callback done) override;

private:
    static engine::Routine CloseNextFrame(engine::Ref<UIHeroChoose> self);
};
