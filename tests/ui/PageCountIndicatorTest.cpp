/*
 * Checks the "page/count" text that a UIScroll pager gives to its PageCountIndicator. Pages are
 * counted from zero inside the pager and from one in the text.
 */
#include "ui/PageCountIndicator.h"

#include "TouchTestScene.h"
#include "engine/GameObject.h"
#include "text/Text.h"
#include "ui/UIScroll.h"

#include <gtest/gtest.h>

namespace {

class PageCountIndicatorTest : public touch_test::TouchScene {
protected:
    // A pager of count pages with a count indicator.
    UIScroll* MakePager(int count, bool dynamic) {
        UIScroll* scroll = UIScroll::Build(nullptr, 4);
        scroll->isDynamic = dynamic;
        for (int i = 0; i < count; ++i)
            engine::GameObject::Create("Page", scroll->transform())
                ->transform()
                ->SetLocalPosition({3.0f * i, 0, 0});
        indicator = PageCountIndicator::Build(nullptr);
        // Attached before the first step, so the pager already has its indicator when it starts.
        scroll->pageIndicator = indicator;
        Step();
        return scroll;
    }
    std::string Reads() const { return indicator->label ? indicator->label->TextValue() : "(no label)"; }

    PageCountIndicator* indicator = nullptr;
};

TEST_F(PageCountIndicatorTest, FivePagesOnIndexTwoReadThreeOfFive) {
    UIScroll* scroll = MakePager(5, false);
    // A pager that fills itself announces its first page before the indicator listens.
    EXPECT_EQ(Reads(), "");
    scroll->GoToPage(2);
    EXPECT_EQ(Reads(), "3/5");
    // A tap to the right of the pager goes one page on, a tap to the left one back.
    Tap({4, 0});
    EXPECT_EQ(Reads(), "4/5");
    Tap({-4, 0});
    Tap({-4, 0});
    Tap({-4, 0});
    EXPECT_EQ(Reads(), "1/5");
    // Going back from the first page wraps round to the last.
    Tap({-4, 0});
    EXPECT_EQ(Reads(), "5/5");
}

TEST_F(PageCountIndicatorTest, APagerFilledByItsOwnerShowsItsFirstPageAtOnce) {
    UIScroll* scroll = MakePager(3, true);
    // A dynamic pager waits for this call, by which time the indicator is listening.
    scroll->Initialization();
    EXPECT_EQ(Reads(), "1/3");
}

TEST_F(PageCountIndicatorTest, AnIndicatorWithoutALabelSaysSoAndShowsNothing) {
    auto* go = engine::GameObject::Create("Bare");
    auto* bare = go->AddComponent<PageCountIndicator>();
    Step();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Label is missing"));
    // Without a label the call must do no harm and must not create one.
    bare->SetIndicator(1, 4);
    EXPECT_EQ(bare->label.get(), nullptr);
}

} // namespace
