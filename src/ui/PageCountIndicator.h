#pragma once
// The page indicator that reads "3/5": the current page over the page count, both from 1.

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/BaseIndicator.h"

namespace Marvolt {
class Text;
}

class PageCountIndicator : public BaseIndicator {
public:
    PageCountIndicator() = default;
    // A copy takes the designer's settings only: attached to no pager.
    PageCountIndicator(const PageCountIndicator& other) : BaseIndicator(other) {}

    // The label on the same object, taken before the first frame.
    engine::Ref<Marvolt::Text> label;

    void Initialization(UIScroll* scroll) override;
    void SetIndicator(int pageNumber, int pageTotalCount) override;

    // The label.
    static PageCountIndicator* Build(engine::Transform* parent);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<UIScroll> scroll_;
};
