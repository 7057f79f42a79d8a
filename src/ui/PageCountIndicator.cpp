/*
 * Writes a scroll's current page and page count into the text on the same object. Initialization
 * subscribes to the scroll, and each page change then goes to SetIndicator, which does nothing
 * until Start has found the label.
 */
#include "ui/PageCountIndicator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/UIScroll.h"

#include <string>

void PageCountIndicator::Start() {
    label = gameObject()->GetComponent<Marvolt::Text>();
    if (!label)
        engine::Log::Warning("Label is missing");
}

void PageCountIndicator::OnDestroy() {
    if (UIScroll* scroll = scroll_.get())
        scroll->OnSetPage.RemoveOwner(this);
}

void PageCountIndicator::Initialization(UIScroll* scroll) {
    if (!scroll)
        return;
    // The earlier subscription goes first, so a second call, even with the same scroll, leaves
    // just one.
    if (UIScroll* before = scroll_.get())
        before->OnSetPage.RemoveOwner(this);
    scroll_ = scroll;
    engine::Ref<PageCountIndicator> self(this);
    scroll->OnSetPage.Add(
        [self](int page, int last) {
            if (self)
                self->SetIndicator(page, last);
        },
        this);
}

void PageCountIndicator::SetIndicator(int pageNumber, int pageTotalCount) {
    // Both numbers count from 0, the second being the last page's index: page 0 with last index 4
    // reads "1/5".
    if (Marvolt::Text* text = label.get())
        text->SetTextValue(std::to_string(pageNumber + 1) + "/" + std::to_string(pageTotalCount + 1));
}

PageCountIndicator* PageCountIndicator::Build(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("PageCountIndicator", parent, false);
    Marvolt::UI::TemplateParts::Label(go, 0.6f, {255, 255, 255, 255}, 12);
    auto* indicator = go->AddComponent<PageCountIndicator>();
    go->SetActive(true);
    return indicator;
}
