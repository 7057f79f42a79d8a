#pragma once
// One tab of the tournament window's tab bar: shown in place at (0, 0, 0) while it is the
// current tab, parked at (1000, 1000, 0) when another is. Whether the window may be left
// while it is shown is its IsCanClose.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/ViewItem.h"

namespace Marvolt::UI {
class View;
}

class TabItemView : public Marvolt::UI::ViewItem {
public:
    Marvolt::Event<> Showed;
    Marvolt::Event<> Hidden;

    virtual void Initialize(Marvolt::UI::View* owner) { view = owner; }
    virtual bool IsCanClose() const { return isCanClose; }
    void SetIsCanClose(bool value) { isCanClose = value; }
    bool IsOpened() const { return isOpened; }

    // The window starts to open.
    virtual void OpenView();
    // The window has opened, or the tab became the current one.
    virtual void OnOpenView();
    // The window has closed, or another tab became the current one.
    virtual void OnCloseView();

    void OnShowed() { Showed.SafeInvoke(); }
    void OnHidden() { Hidden.SafeInvoke(); }

protected:
    bool isCanClose = false;
    bool isOpened = false;
    engine::Ref<Marvolt::UI::View> view;
};
