#pragma once
// A full-screen panel of the window stack. On creation it registers with the window manager
// under the mark its class declares. While closed it is parked at x 1000, y 1000 and
// inactive; while shown it stands in the window frame (WindowContent), which plays its show
// and hide with the blur behind. Besides the events of a view it runs the one-shot callbacks
// of the parameters it was opened with: Open as it starts to open, Opened when the show has
// ended, Close as it starts to close, Closed when it has closed. Without a window frame in
// the scene the window plays its own animator's "popup_on" and "popup_off".

#include "engine/Ref.h"
#include "ui/View.h"
#include "ui/WindowID.h"

class TouchItem;

namespace Marvolt::UI {

class WindowContent;

class Window : public View {
public:
    // Goes back, with the click effect and the click sound.
    engine::Ref<TouchItem> closeButton;
    // The window frame, taken on creation.
    engine::Ref<Marvolt::UI::WindowContent> WindowContent;
    // The parameters whose one-shot callbacks the window runs; those of the last open.
    ViewParamPtr ViewParam;

    WindowID Id() const { return _defaultId; }
    void SetId(WindowID id) { _defaultId = id; }

    // Parks the window at (1000, 1000, -10), registers it and hides it once start-up has
    // completed, unless it is open by then.
    void Awake() override;
    void OnDestroy() override;

    void Open(ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;
    // Whether the window takes a press of the back key itself, so that the key closes
    // nothing while it is the top window (the roulette).
    virtual bool OnBackKey() { return false; }

protected:
    void DeclareMarkedFields(MarkedFields& fields) override;
    // The show and hide of the window with its sounds; each runs done once at its end.
    virtual void PlayOpen(Callback done);
    virtual void PlayClose(Callback done);

private:
    void OnLoadingComplete();

    WindowID _defaultId = WindowID::Unregistered;
};

} // namespace Marvolt::UI
