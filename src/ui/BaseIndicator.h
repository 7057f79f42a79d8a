#pragma once
// The page indicator of a pager (UIScroll): attached to its pager once, it shows the page
// the pager announces.

#include "ui/ViewItem.h"

class UIScroll;

class BaseIndicator : public Marvolt::UI::ViewItem {
public:
    // Attaches to the pager.
    virtual void Initialization(UIScroll* scroll) = 0;
    // Shows a page: its index and the last page's index.
    virtual void SetIndicator(int pageNumber, int pageTotalCount) = 0;
};
