#pragma once
// A full-screen panel of the window stack. While closed it is parked at x 1000, y 1000 and
// inactive; while shown it stands at x 0, y 38. Besides the events of a view it runs the
// one-shot callbacks of the parameters it was opened with: Open as it starts to open, Opened
// when the show animation has ended, Close as it starts to close, Closed when it has closed.
// The show and hide animations are the animator's "popup_on" and "popup_off".

#include "engine/Ref.h"
#include "ui/View.h"

class TouchItem;

namespace Marvolt::UI {

class Window : public View {
public:
    engine::Ref<TouchItem> closeButton;
    // The parameters whose one-shot callbacks the window runs; those of the last open.
    ViewParamPtr ViewParam;

    // Parks the window at (1000, 1000, -10) and hides it once start-up has completed, unless
    // it is open by then.
    void Awake() override;
    void OnDestroy() override;

    void Open(ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;

protected:
    // The show and hide of the window with its sounds; each runs done once at its end.
    virtual void PlayOpen(Callback done);
    virtual void PlayClose(Callback done);

private:
    void OnLoadingComplete();
};

} // namespace Marvolt::UI
