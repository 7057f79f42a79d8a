/*
 * Pages through a row of objects by moving their common parent instead of the pages. An arrow
 * click works out the neighbouring index and hands it to GoToPage, which stores it, announces it
 * and then shifts the pager by the offset between page 0 and the chosen page. Both Initialization
 * forms sort the pages before announcing page 0, since an index refers to the sorted order.
 */
#include "ui/UIScroll.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/BaseIndicator.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <algorithm>

UIScroll::UIScroll(const UIScroll& other)
    : ViewItem(other), leftButton(other.leftButton), rightButton(other.rightButton),
      pageIndicator(other.pageIndicator), isDynamic(other.isDynamic) {}

void UIScroll::Start() {
    ViewItem::Start();
    engine::Ref<UIScroll> self(this);
    if (TouchItem* left = leftButton.get())
        left->OnClick.Add([self] {
            if (self)
                self->OnClickLeftButton();
        });
    else
        engine::Log::Warning("Left button is missing");
    if (TouchItem* right = rightButton.get())
        right->OnClick.Add([self] {
            if (self)
                self->OnClickRightButton();
        });
    else
        engine::Log::Warning("Right button is missig");
    // The children are collected before the indicator is initialized, so it finds the pages in
    // place; a dynamic pager may still have none here.
    if (!isDynamic)
        Initialization();
    if (BaseIndicator* indicator = pageIndicator.get())
        indicator->Initialization(this);
}

void UIScroll::SortPages() {
    // Stable, so pages with an equal x keep the order they were added in.
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
        return a->localPosition().x < b->localPosition().x;
    });
}

void UIScroll::Initialization() {
    pages.clear();
    for (engine::GameObject* child : transform()->children())
        pages.emplace_back(child->transform());
    SortPages();
    indexCurrentItem = 0;
    OnScrollEvent(0);
    // Page 0 has offset 0, so this puts the pager back at x 0 and leaves y and z. Without pages
    // the offset lookup would only log an error.
    if (!pages.empty()) {
        engine::Vector3 at = transform()->localPosition();
        at.x = GetNextPositionX(0);
        transform()->SetLocalPosition(at);
    }
}

void UIScroll::Initialization(const std::vector<engine::Transform*>& items) {
    pages.clear();
    // Null items are skipped and the rest sorted, so a page index need not match the item's index
    // in the list.
    for (engine::Transform* item : items)
        if (item)
            pages.emplace_back(item);
    SortPages();
    indexCurrentItem = 0;
    OnScrollEvent(0);
}

void UIScroll::GoToPage(int index) {
    if (!IsPage(index)) {
        engine::Log::Error("[UIScroll] No page " + std::to_string(index) + " of " +
                           std::to_string(pages.size()));
        return;
    }
    indexCurrentItem = index;
    OnScrollEvent(index);
    engine::Vector3 at = transform()->localPosition();
    at.x = GetNextPositionX(index);
    transform()->SetLocalPosition(at);
}

void UIScroll::SetPageCurrentIndex(int index) {
    indexCurrentItem = index;
    OnScrollEvent(index);
}

engine::Vector3 UIScroll::GetNextPosition(int i) const {
    if (!IsPage(i) || !pages.front() || !pages[static_cast<size_t>(i)]) {
        engine::Log::Error("[UIScroll] No page " + std::to_string(i) + " of " + std::to_string(pages.size()));
        return {};
    }
    // Pages at x 5, 15 and 25 give page 2 an offset of 5 - 25 = -20, which GoToPage sets as the
    // pager's own x rather than adding it.
    return pages.front()->localPosition() - pages[static_cast<size_t>(i)]->localPosition();
}

float UIScroll::GetNextPositionX(int i) const { return GetNextPosition(i).x; }

// With three pages, right of 2 is 0 and left of 0 is 2. With no pages the last index is -1, so
// right of 0 gives 1, which GoToPage refuses.
int UIScroll::GetNextPageIndexRight(int i) const { return i == PageIndexLast() ? 0 : i + 1; }

int UIScroll::GetNextPageIndexLeft(int i) const { return i == 0 ? PageIndexLast() : i - 1; }

void UIScroll::OnClickRightButton() { GoToPage(GetNextPageIndexRight(indexCurrentItem)); }

void UIScroll::OnClickLeftButton() { GoToPage(GetNextPageIndexLeft(indexCurrentItem)); }

namespace {
void ShowArrow(TouchItem* arrow, bool shown) {
    if (!arrow)
        return;
    if (shown)
        arrow->Show();
    else
        arrow->Hide();
}
} // namespace

void UIScroll::ShowLeftButton() { ShowArrow(leftButton.get(), true); }

void UIScroll::HideLeftButton() { ShowArrow(leftButton.get(), false); }

void UIScroll::ShowRightButton() { ShowArrow(rightButton.get(), true); }

void UIScroll::HideRightButton() { ShowArrow(rightButton.get(), false); }

void UIScroll::OnScrollEvent(int page) {
    OnScroll.SafeInvoke(page);
    OnSetPage.SafeInvoke(page, PageIndexLast());
}

UIScroll* UIScroll::Build(engine::Transform* parent, float arrowX) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("Pager", parent, false);
    // The pages' parent is a sibling of the arrows, so shifting it leaves the arrows in place.
    auto* scroll = Child(root, "Pages")->AddComponent<UIScroll>();
    for (int side : {-1, 1}) {
        auto* arrow = Child(root, side < 0 ? "LeftArrow" : "RightArrow", {side * arrowX, 0, -0.1f});
        Sliced(arrow, "UI/pager_arrow", {1.1f, 1.3f}, 20)->flipX = side < 0;
        (side < 0 ? scroll->leftButton : scroll->rightButton) = TouchArea(arrow, {1.1f, 1.3f});
    }
    // Activated last, when both arrow fields that Start reads are set.
    root->SetActive(true);
    return scroll;
}
