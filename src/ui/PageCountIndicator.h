#pragma once
// The page indicator that reads "3/5": the current page over the page count, both from 1.

#include "engine/Ref.h"
#include "engine/RunState.h"
#include "engine/Transform.h"
#include "ui/BaseIndicator.h"

namespace Marvolt {
class Text;
}

struct PageCountIndicatorState {
    // The label on the same object, taken before the first frame.
    engine::Ref<Marvolt::Text> label;
};

struct PageCountIndicatorRun {
    engine::Ref<UIScroll> scroll_;
};

class PageCountIndicator : public BaseIndicator,
                           public engine::RunState<PageCountIndicatorState>,
                           private engine::RunState<PageCountIndicatorRun> {
public:
    PageCountIndicator() = default;
    // A copy takes the designer's settings only: attached to no pager.
    PageCountIndicator(const PageCountIndicator&) = default;

    void Initialization(UIScroll* scroll) override;
    void SetIndicator(int pageNumber, int pageTotalCount) override;

    // The label.
    static PageCountIndicator* Build(engine::Transform* parent);

    void Start() override;
    void OnDestroy() override;
};
