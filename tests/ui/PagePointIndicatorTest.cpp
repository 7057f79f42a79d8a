/*
 * Checks the row of dots that shows and selects a pager's page. Tapping a dot turns the pager, and
 * the pager's page moves the marker, so the two directions are tested together. The remaining
 * tests cover page numbers without a dot, missing parts and the ordering of dots.
 */
#include "ui/PagePointIndicator.h"

#include "TouchTestScene.h"
#include "engine/GameObject.h"
#include "ui/PointIndicator.h"
#include "ui/UIScroll.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PagePointIndicatorTest : public touch_test::TouchScene {
protected:
    // A pager of five pages at y 2 and, at y -2, its dots one unit apart; the dots' child
    // order is shuffled, their places run left to right.
    UIScroll* MakePager() {
        UIScroll* scroll = UIScroll::Build(nullptr, 4);
        // Lifts the pager away from the dots, so that taps at y -2 are meant for the dots alone.
        scroll->transform()->parent()->SetLocalPosition({0, 2, 0});
        for (int i = 0; i < 5; ++i)
            engine::GameObject::Create("Page", scroll->transform())
                ->transform()
                ->SetLocalPosition({3.0f * i, 0, 0});
        indicator = PagePointIndicator::Build(nullptr, 5, 1.0f);
        indicator->transform()->SetLocalPosition({0, -2, 0});
        engine::Transform* dots = indicator->pointsContainer.get();
        // Starting from 0 1 2 3 4, the first move gives 1 2 3 4 0 and the second 1 3 2 4 0. Dots
        // numbered by child order instead of by x would then open the wrong pages.
        dots->GetChild(0)->SetSiblingIndex(4);
        dots->GetChild(1)->SetSiblingIndex(2);
        scroll->pageIndicator = indicator;
        Step();
        return scroll;
    }
    // The dot the marker stands on, by its x (-2 .. 2 for dots 0 .. 4).
    float MarkerX() const { return indicator->pointMarker->position().x; }

    PagePointIndicator* indicator = nullptr;
};

TEST_F(PagePointIndicatorTest, TappingDotIPagesToPageIAndTheMarkerFollows) {
    UIScroll* scroll = MakePager();
    ASSERT_EQ(indicator->points.size(), 5u);
    // Each dot differs from the page before it, beginning at page 0, so every tap has to cause a
    // move.
    for (int i : {3, 0, 4, 1, 2}) {
        Tap({static_cast<float>(i) - 2, -2});
        EXPECT_EQ(scroll->GetCurrentPage(), i) << "dot " << i;
        EXPECT_FLOAT_EQ(MarkerX(), static_cast<float>(i) - 2) << "dot " << i;
    }
}

TEST_F(PagePointIndicatorTest, PageNumbersOutsideTheDotsAreIgnored) {
    MakePager();
    // Puts the marker on dot 3, at x 1, where it must stay. Page 5 is below the count of 9 passed
    // with it and is still ignored, so the number of dots sets the limit.
    indicator->SetIndicator(3, 4);
    for (int page : {-1, 5, 9}) {
        indicator->SetIndicator(page, 9);
        EXPECT_FLOAT_EQ(MarkerX(), 1) << "page " << page;
    }
}

TEST_F(PagePointIndicatorTest, MissingPartsAreNamed) {
    engine::GameObject::Create("Bare")->AddComponent<PagePointIndicator>();
    Step();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Marker point is missing"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Points container is missing"));
}

TEST_F(PagePointIndicatorTest, DotsCompareByTheirLocalX) {
    auto* a = engine::GameObject::Create("A")->AddComponent<PointIndicator>();
    auto* b = engine::GameObject::Create("B")->AddComponent<PointIndicator>();
    a->transform()->SetLocalPosition({1, 0, 0});
    b->transform()->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(a->CompareTo(b), -1);
    EXPECT_EQ(b->CompareTo(a), 1);
    EXPECT_EQ(a->CompareTo(a), 0);
    // Any dot ranks after null, so nulls would sort to the front.
    EXPECT_EQ(a->CompareTo(nullptr), 1);
    // Neither dot was given a button, which is reported once they start.
    Step();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Button is missing"));
}

} // namespace
