/*
 * Keeps a list of dots whose index is the page number, counted from 0, and reads it both ways: a
 * page event becomes a marker position, a tapped dot becomes a page. Initialization fills the list
 * and subscribes to the pager and the dots; Detach undoes both. A tap leaves the marker alone: it
 * asks the pager for the page, and the marker moves when OnSetPage is raised.
 */
#include "ui/PagePointIndicator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/PointIndicator.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/UIScroll.h"

#include <algorithm>

void PagePointIndicator::Start() {
    if (!pointMarker)
        engine::Log::Warning("Marker point is missing");
    if (!pointsContainer)
        engine::Log::Warning("Points container is missing");
}

void PagePointIndicator::OnDestroy() { Detach(); }

// Handlers were added with this as their owner, so they can be removed without being stored. The
// pager and dots are tested first because either may be gone by now.
void PagePointIndicator::Detach() {
    if (UIScroll* attached = scroll.get())
        attached->OnSetPage.RemoveOwner(this);
    for (auto& point : points)
        if (PointIndicator* dot = point.get())
            dot->OnPointClick.RemoveOwner(this);
    points.clear();
}

void PagePointIndicator::Initialization(UIScroll* attach) {
    // Clears earlier subscriptions and dots, so attaching again does not handle one event twice.
    Detach();
    scroll = attach;
    engine::Ref<PagePointIndicator> self(this);
    if (attach)
        attach->OnSetPage.Add(
            [self](int page, int last) {
                if (self)
                    self->SetIndicator(page, last);
            },
            this);
    if (engine::Transform* container = pointsContainer.get())
        for (engine::GameObject* child : container->children())
            if (auto* dot = child->GetComponent<PointIndicator>()) {
                dot->OnPointClick.Add(
                    [self](PointIndicator* clicked) {
                        if (self)
                            self->OnClickPointHandler(clicked);
                    },
                    this);
                points.emplace_back(dot);
            }
    // The order decides the page numbers: dots at x 0.8, -0.8 and 0 become pages 2, 0 and 1. Being
    // stable, the sort leaves dots with equal x in child order.
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
}

void PagePointIndicator::SetIndicator(int pageNumber, int) {
    if (points.empty() || pageNumber < 0 || pageNumber >= static_cast<int>(points.size()))
        return;
    PointIndicator* dot = points[static_cast<size_t>(pageNumber)].get();
    if (engine::Transform* marker = pointMarker.get(); marker && dot)
        marker->SetPosition(dot->transform()->position());
}

void PagePointIndicator::OnClickPointHandler(PointIndicator* point) {
    auto it = std::find_if(points.begin(), points.end(), [point](const auto& p) { return p.get() == point; });
    if (it == points.end())
        return;
    if (UIScroll* attached = scroll.get())
        attached->GoToPage(static_cast<int>(it - points.begin()));
}

PagePointIndicator* PagePointIndicator::Build(engine::Transform* parent, int count, float spacing) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("PagePointIndicator", parent, false);
    auto* indicator = root->AddComponent<PagePointIndicator>();
    auto* dots = Child(root, "Points");
    for (int i = 0; i < count; ++i) {
        // Centres the row on 0: with 5 dots 0.8 apart x runs from -1.6 to 1.6, with 4 from -1.2 to
        // 1.2.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
        auto* dot = Child(dots, ("Point" + std::to_string(i)).c_str(), {x, 0, 0});
        Sliced(dot, "UI/page_point", {0.5f, 0.5f}, 10);
        TouchArea(dot, {spacing, spacing});
        dot->AddComponent<PointIndicator>()->pageIndicator = indicator;
    }
    auto* marker = Child(root, "Marker");
    Sliced(marker, "UI/page_point_marker", {0.6f, 0.6f}, 11);
    indicator->pointsContainer = dots->transform();
    indicator->pointMarker = marker->transform();
    root->SetActive(true);
    return indicator;
}
