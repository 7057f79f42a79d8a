#pragma once
// A window with nothing to show yet: its show and hide end at once, and it closes on the
// frame after it has come to rest on top of the window stack. A window opened above it in
// the meantime hides it; it closes once it is on top and at rest again.

#include "engine/Routine.h"
#include "ui/Window.h"

namespace Marvolt::UI {

class PassingWindow : public Window {
public:
    void OnOpen() override;

protected:
    void PlayOpen(Callback done) override;
    void PlayClose(Callback done) override;

private:
    static engine::Routine CloseNextFrame(engine::Ref<PassingWindow> self);
};

} // namespace Marvolt::UI
