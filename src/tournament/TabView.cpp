/*
 * Turns the window's Opening, Opened and Closed events and the clicks on the tab button into calls
 * on the tabs. Initialize makes the link to the window, and _tabCurrent is the state shared from
 * then on: Window_Open sets it, Window_OnOpen acts on it, and View_Closed clears it.
 */
#include "tournament/TabView.h"

#include "engine/Log.h"
#include "tournament/TabGlobalItemView.h"
#include "tournament/TabItemView.h"
#include "ui/TouchItem.h"
#include "ui/View.h"

void TabView::Start() {
    ViewItem::Start();
    if (TouchItem* button = buttonGlobal.get())
        button->OnClick.Add([this] { ButtonGlobal_OnClick(); }, this);
}

void TabView::OnDestroy() {
    // These handlers capture this, so they must be off the window before the tab bar is gone.
    if (Marvolt::UI::View* owner = _view.get()) {
        owner->Opening.RemoveOwner(this);
        owner->Opened.RemoveOwner(this);
        owner->Closed.RemoveOwner(this);
    }
    ViewItem::OnDestroy();
}

void TabView::Initialize(Marvolt::UI::View* owner) {
    _view = owner;
    if (owner) {
        owner->Opening.Add([this] { Window_Open(); }, this);
        owner->Opened.Add([this] { Window_OnOpen(); }, this);
        owner->Closed.Add([this] { View_Closed(); }, this);
    }
    if (TabItemView* tab = tabGlobal.get())
        tab->Initialize(owner);
}

TabGlobalItemView* TabView::TabGlobal() const { return dynamic_cast<TabGlobalItemView*>(tabGlobal.get()); }

void TabView::SetTabGlobal(TabItemView* tab) { tabGlobal = tab; }

bool TabView::IsCanClose() const {
    TabItemView* current = _tabCurrent.get();
    return !current || current->IsCanClose();
}

void TabView::Window_Open() {
    if (TabItemView* tab = tabGlobal.get())
        tab->OpenView();
    _tabCurrent = tabGlobal;
}

void TabView::Window_OnOpen() {
    if (TabItemView* current = _tabCurrent.get())
        current->OnOpenView();
}

void TabView::View_Closed() {
    if (TabItemView* tab = tabGlobal.get())
        tab->OnCloseView();
    _tabCurrent = nullptr;
}

void TabView::ButtonGlobal_OnClick() {
    TabItemView* current = _tabCurrent.get();
    if (!current) {
        engine::Log::Error("Current tab view is missing");
        return;
    }
    if (current == tabGlobal.get()) {
        engine::Log::Info("Global already opened");
        return;
    }
    if (!current->IsCanClose()) {
        engine::Log::Info("Friends Can't be closed");
        return;
    }
    // The old tab closes while it is still current, and the new one is made current before it
    // opens, so handlers of Hidden and Showed find the matching tab in Current().
    current->OnCloseView();
    _tabCurrent = tabGlobal;
    if (TabItemView* tab = tabGlobal.get())
        tab->OnOpenView();
}
