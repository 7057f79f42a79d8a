#pragma once
// The tab bar of the tournament window. It follows its window: as the window starts to open
// the global tab becomes the current tab, when it has opened the tab is told, and when it
// has closed there is no current tab. The window may be left when there is no current tab
// or the current tab allows it.

#include "engine/Ref.h"
#include "ui/ViewItem.h"

namespace Marvolt::UI {
class View;
}
class TabItemView;
class TabGlobalItemView;
class TouchItem;

class TabView : public Marvolt::UI::ViewItem {
public:
    // Scene data.
    engine::Ref<TouchItem> buttonGlobal;
    engine::Ref<TabItemView> tabGlobal;

    void Start() override;
    void OnDestroy() override;
    void Initialize(Marvolt::UI::View* owner);

    // The global tab as the league table's tab; none when it is another kind.
    TabGlobalItemView* TabGlobal() const;
    void SetTabGlobal(TabItemView* tab);
    TabItemView* Current() const { return _tabCurrent.get(); }
    bool IsCanClose() const;

    void Window_Open();
    void Window_OnOpen();
    void View_Closed();
    void ButtonGlobal_OnClick();

private:
    engine::Ref<TabItemView> _tabCurrent;
    engine::Ref<Marvolt::UI::View> _view;
};
