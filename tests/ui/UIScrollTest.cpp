/*
 * Exercises a pager that shows one page at a time by moving itself the opposite way along x.
 * MakePager builds one from a list of x positions and records its two events as text, and
 * TakeEvents empties that record so that a test can drop the start-up events before it acts. The
 * tests cover sorting, wrapping arrows, the difference between announcing a page and moving to it,
 * pages handed in from outside, and a refused index.
 */
#include "ui/UIScroll.h"

#include "TouchTestScene.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/BaseIndicator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UIScrollTest : public touch_test::TouchScene {
protected:
    // A pager whose pages are placed at the given local x, in that child order; its arrows
    // stand at x -4 and 4.
    UIScroll* MakePager(const std::vector<float>& xs) {
        UIScroll* scroll = UIScroll::Build(nullptr, 4);
        for (size_t i = 0; i < xs.size(); ++i) {
            auto* page = engine::GameObject::Create("Page" + std::to_string(i), scroll->transform());
            page->transform()->SetLocalPosition({xs[i], 0, 0});
        }
        // Both handlers are added before the Step below, so the selection of page 0 at start-up is
        // recorded too.
        scroll->OnScroll.Add([this](int page) { events.push_back("scroll " + std::to_string(page)); });
        scroll->OnSetPage.Add([this](int page, int last) {
            events.push_back("page " + std::to_string(page) + "/" + std::to_string(last));
        });
        Step();
        return scroll;
    }
    // The page shown: the child whose place the pager has moved to where page 0 stood.
    static std::string Shown(UIScroll* scroll) {
        // Index into the sorted pages, not into the children. In the first test page 2 is the
        // object named Page0, because its x of 6 is third in order.
        int index = scroll->GetCurrentPage();
        return scroll->pages[static_cast<size_t>(index)]->gameObject()->name() + " at x " +
               std::to_string(static_cast<int>(scroll->transform()->localPosition().x));
    }
    std::vector<std::string> TakeEvents() {
        auto out = events;
        events.clear();
        return out;
    }

    std::vector<std::string> events;
};

TEST_F(UIScrollTest, PagesAreOrderedByTheirLocalXNotByChildOrder) {
    // Sorted by x this gives 0, 3, 6, 9, 12, which are Page1, Page2, Page0, Page4, Page3. The
    // event reads "0/4" because its second number is the last index, not the count of five.
    UIScroll* scroll = MakePager({6, 0, 3, 12, 9});
    std::vector<std::string> order;
    for (auto& page : scroll->pages)
        order.push_back(page->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Page1", "Page2", "Page0", "Page4", "Page3"}));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"scroll 0", "page 0/4"}));
    scroll->GoToPage(2);
    EXPECT_EQ(Shown(scroll), "Page0 at x -6");
    // Asks for the target of a page without going there: the page at x 12 needs the pager at -12.
    EXPECT_EQ(scroll->GetNextPositionX(4), -12);
}

TEST_F(UIScrollTest, ArrowsWrapAroundAndEverySelectionRaisesBothEvents) {
    struct Case {
        const char* name;
        int pages;
        int from;
        float arrowX;
        int to;
    };
    // The arrow's x tells which one is tapped, 4 for right and -4 for left. With a single page
    // both wrap back to page 0 and must still raise the events.
    const Case cases[] = {
        {"right on the last page goes to the first", 4, 3, 4, 0},
        {"left on the first page goes to the last", 4, 0, -4, 3},
        {"right in the middle goes one on", 4, 1, 4, 2},
        {"left in the middle goes one back", 4, 2, -4, 1},
        {"one page: right selects it again", 1, 0, 4, 0},
        {"one page: left selects it again", 1, 0, -4, 0},
    };
    for (const auto& c : cases) {
        std::vector<float> xs;
        for (int i = 0; i < c.pages; ++i)
            xs.push_back(static_cast<float>(3 * i));
        // Pages stand 3 apart, so page n is shown with the pager at -3n; going left from page 0 of
        // four ends on page 3 at x -9.
        UIScroll* scroll = MakePager(xs);
        scroll->GoToPage(c.from);
        // Drops the events of start-up and of GoToPage, leaving just those of the tap.
        TakeEvents();
        Tap({c.arrowX, 0});
        const std::string to = std::to_string(c.to);
        EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"scroll " + to,
                                                          "page " + to + "/" + std::to_string(c.pages - 1)}))
            << c.name;
        EXPECT_EQ(scroll->GetCurrentPage(), c.to) << c.name;
        EXPECT_FLOAT_EQ(scroll->transform()->localPosition().x, -3.0f * static_cast<float>(c.to)) << c.name;
        // Clears this pager away together with its parent, so that it does not share its place
        // with the next case's pager when that one is tapped.
        engine::Destroy(scroll->transform()->parent()->gameObject());
        Step();
    }
}

TEST_F(UIScrollTest, SettingTheCurrentPageAnnouncesItWithoutMoving) {
    UIScroll* scroll = MakePager({0, 3, 6});
    TakeEvents();
    scroll->SetPageCurrentIndex(2);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"scroll 2", "page 2/2"}));
    // GoToPage(2) would have moved the pager to -6; setting the index leaves it at 0 though both
    // events are raised.
    EXPECT_EQ(scroll->transform()->localPosition().x, 0);
}

TEST_F(UIScrollTest, GivenPagesAreSortedAndTheScrollerStaysWhereItIs) {
    UIScroll* scroll = MakePager({0, 3});
    // An x that matches neither page, so any move by Initialization would show.
    scroll->transform()->SetLocalPosition({7, 0, 0});
    std::vector<engine::Transform*> given;
    for (float x : {5.0f, 1.0f})
        given.push_back(
            engine::GameObject::Create("Given" + std::to_string(static_cast<int>(x)))->transform());
    // Handed over in descending order, 5 before 1, so Given1 comes first only if the list is
    // sorted.
    given[0]->SetLocalPosition({5, 0, 0});
    given[1]->SetLocalPosition({1, 0, 0});
    TakeEvents();
    scroll->Initialization(given);
    EXPECT_EQ(scroll->pages.front()->gameObject()->name(), "Given1");
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"scroll 0", "page 0/1"}));
    EXPECT_EQ(scroll->transform()->localPosition().x, 7);
}

TEST_F(UIScrollTest, APageOutsideThePagesIsRefused) {
    UIScroll* scroll = MakePager({0, 3});
    TakeEvents();
    // Two pages allow the indexes 0 and 1. A refused index raises no event and keeps the current
    // page.
    scroll->GoToPage(5);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(scroll->GetCurrentPage(), 0);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "No page 5"));
}

TEST_F(UIScrollTest, APagerWithoutArrowsSaysSoAndStillPages) {
    auto* go = engine::GameObject::Create("Bare", nullptr, false);
    auto* scroll = go->AddComponent<UIScroll>();
    for (int i = 0; i < 3; ++i)
        engine::GameObject::Create("Page", go->transform())->transform()->SetLocalPosition({2.0f * i, 0, 0});
    go->SetActive(true);
    Step();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Left button is missing"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Right button is missig"));
    // There is no arrow to tap, so the handler is called directly. From page 0 of three it wraps
    // to page 2.
    scroll->OnClickLeftButton();
    EXPECT_EQ(scroll->GetCurrentPage(), 2);
}

} // namespace
