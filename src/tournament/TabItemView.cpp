/*
 * Opens and closes a tab by moving it, never deactivating it; OpenView places it silently, the
 * other two raise Showed or Hidden last.
 */
#include "tournament/TabItemView.h"

#include "engine/Transform.h"
#include "ui/View.h"

void TabItemView::OpenView() {
    isOpened = true;
    transform()->SetLocalPosition({0, 0, 0});
}

void TabItemView::OnOpenView() {
    transform()->SetLocalPosition({0, 0, 0});
    isOpened = true;
    OnShowed();
}

void TabItemView::OnCloseView() {
    isOpened = false;
    transform()->SetLocalPosition({1000, 1000, 0});
    OnHidden();
}
