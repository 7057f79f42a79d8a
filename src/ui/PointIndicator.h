#pragma once
// One tappable dot of a page-point indicator; a tap asks its indicator for its page.

#include "engine/Ref.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "ui/ViewItem.h"

class PagePointIndicator;
class PointIndicator;
class TouchItem;

struct PointIndicatorState {
    Marvolt::Event<PointIndicator*> OnPointClick;
    // The touch item on the same object, taken before the first frame.
    engine::Ref<TouchItem> button;
};

class PointIndicator : public Marvolt::UI::ViewItem, public engine::RunState<PointIndicatorState> {
public:
    PointIndicator() = default;
    // A copy takes the designer's settings only: no subscribers.
    PointIndicator(const PointIndicator&) = default;

    // Set on the scene; the dots are found by their indicator instead.
    engine::Ref<PagePointIndicator> pageIndicator;

    void OnClick() { OnPointClick.SafeInvoke(this); }
    // 1 against no dot; else the order of the two dots' local x (-1, 0 or 1).
    int CompareTo(const PointIndicator* other) const;

    void Start() override;
};
