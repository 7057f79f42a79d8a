#pragma once
// The horizontal pager of the hero screens. Its pages are its own child objects, ordered
// left to right by their local x; the pager shifts itself sideways so that the current page
// stands where the first one stood. Paging is instant, by a left and a right arrow that
// both wrap around, or by GoToPage; every selection is announced by OnScroll and then
// OnSetPage, which an optional page indicator follows.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/ViewItem.h"

#include <vector>

class BaseIndicator;
class TouchItem;

class UIScroll : public Marvolt::UI::ViewItem {
public:
    UIScroll() = default;
    // A copy takes the designer's settings only: no pages, no subscribers.
    UIScroll(const UIScroll& other);

    // The selected page.
    Marvolt::Event<int> OnScroll;
    // The selected page and the last page's index, right after OnScroll.
    Marvolt::Event<int, int> OnSetPage;

    // Scene data.
    engine::Ref<TouchItem> leftButton, rightButton;
    engine::Ref<BaseIndicator> pageIndicator;
    // True: the owner fills the pages later and calls Initialization itself.
    bool isDynamic = false;

    // State.
    std::vector<engine::Ref<engine::Transform>> pages;
    int indexCurrentItem = 0;

    // The children as pages, page 0 selected and shown.
    void Initialization();
    // The given pages, page 0 selected; the pager does not move.
    void Initialization(const std::vector<engine::Transform*>& items);
    // Selects and shows a page (an index outside the pages is refused with an error).
    void GoToPage(int index);
    int PageCurrentIndex() const { return indexCurrentItem; }
    // Selects a page without moving.
    void SetPageCurrentIndex(int index);
    int GetCurrentPage() const { return indexCurrentItem; }
    int PageIndexLast() const { return static_cast<int>(pages.size()) - 1; }
    // How far the pager moves so that page i stands where page 0 stood.
    float GetNextPositionX(int i) const;
    engine::Vector3 GetNextPosition(int i) const;
    int GetNextPageIndexRight(int i) const;
    int GetNextPageIndexLeft(int i) const;
    void OnClickRightButton();
    void OnClickLeftButton();
    void ShowLeftButton();
    void HideLeftButton();
    void ShowRightButton();
    void HideRightButton();

    // A pager: the paging object (pages go under it) between two arrows arrowX to either side.
    static UIScroll* Build(engine::Transform* parent, float arrowX);

    void Start() override;

private:
    void SortPages();
    void OnScrollEvent(int page);
    bool IsPage(int index) const { return index >= 0 && index < static_cast<int>(pages.size()); }
};
