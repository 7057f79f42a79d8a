#pragma once
// The page indicator of dots: a marker jumps to the dot of the current page, and a tap on
// dot i pages the pager to page i. The dots are the point indicators under pointsContainer,
// ordered by their local x.

#include "engine/Ref.h"
#include "engine/RunState.h"
#include "engine/Transform.h"
#include "ui/BaseIndicator.h"

#include <vector>

class PointIndicator;

struct PagePointIndicatorState {
    std::vector<engine::Ref<PointIndicator>> points;
    engine::Ref<UIScroll> scroll;
};

class PagePointIndicator : public BaseIndicator, public engine::RunState<PagePointIndicatorState> {
public:
    PagePointIndicator() = default;
    // A copy takes the designer's settings only: no dots, attached to no pager.
    PagePointIndicator(const PagePointIndicator&) = default;

    // Scene data.
    engine::Ref<engine::Transform> pointsContainer;
    engine::Ref<engine::Transform> pointMarker;

    void Initialization(UIScroll* scroll) override;
    // Moves the marker to the page's dot; page numbers outside the dots are ignored.
    void SetIndicator(int pageNumber, int pageTotalCount) override;
    void OnClickPointHandler(PointIndicator* point);

    // The indicator with count tappable dots spacing apart, centred, and its marker.
    static PagePointIndicator* Build(engine::Transform* parent, int count, float spacing = 0.8f);

    void Start() override;
    void OnDestroy() override;

private:
    void Detach();
};
