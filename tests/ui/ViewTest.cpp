/*
 * Follows a plain view through opening and closing and checks the order of its events and of the
 * completions added by a manager. The views are made without an animator, so the tests call OnOpen
 * and OnClose themselves to mark the end of each movement. Open and Close only begin the change;
 * isOpened and the completions wait for those end calls.
 */
#include "ui/View.h"

#include "ViewTestScene.h"
#include "ui/ViewState.h"

using Marvolt::UI::View;

namespace {

class ViewTest : public view_test::ViewScene {};

TEST_F(ViewTest, OpenAndCloseRaiseTheirEventsAndCompletionsInOrder) {
    auto* view = Make<View>("Missions", false);
    Record(view);
    auto param = RecordedParam();

    OpenAsManager(view, param);
    // The parameter's own callbacks write to the same journal, so their absence from it shows that
    // a plain view does not run them.
    EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening"}));
    EXPECT_EQ(view->param, param);
    EXPECT_FALSE(view->isOpened);
    view->OnOpen();
    EXPECT_EQ(TakeJournal(), view_test::Journal({"complete.open", "Opened"}));
    EXPECT_TRUE(view->isOpened);

    CloseAsManager(view);
    EXPECT_EQ(TakeJournal(), view_test::Journal({"Closing"}));
    view->OnClose();
    EXPECT_EQ(TakeJournal(), view_test::Journal({"complete.close", "Closed"}));
    EXPECT_FALSE(view->isOpened);
    // A plain view runs none of its parameters' callbacks, and keeps them until the next open.
    EXPECT_EQ(view->param, param);
    EXPECT_EQ(view->state, ViewState::Close);
}

TEST_F(ViewTest, CompletionsRunOnceEach) {
    auto* view = Make<View>("Missions", false);
    Record(view);
    OpenAsManager(view, nullptr);
    view->OnOpen();
    // A repeated end call raises Opened again, but the completion was used up by the first call.
    // OnClose behaves the same way.
    view->OnOpen();
    CloseAsManager(view);
    view->OnClose();
    view->OnClose();
    EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening", "complete.open", "Opened", "Opened", "Closing",
                                                 "complete.close", "Closed", "Closed"}));
}

TEST_F(ViewTest, CloseBeforeTheOpenHasEndedDropsTheOpenCompletion) {
    auto* view = Make<View>("Missions", false);
    Record(view);
    OpenAsManager(view, nullptr);
    CloseAsManager(view);
    // The late end of the open still raises Opened, but Close has already dropped its completion,
    // so "complete.open" is missing while "complete.close" runs as usual.
    view->OnOpen();
    view->OnClose();
    EXPECT_EQ(TakeJournal(),
              view_test::Journal({"Opening", "Closing", "Opened", "complete.close", "Closed"}));
}

TEST_F(ViewTest, StatesHaveTheirNumbers) {
    struct Case {
        ViewState state;
        int value;
        const char* name;
    } cases[] = {{ViewState::Close, 0, "Close"},     {ViewState::Closed, 1, "Closed"},
                 {ViewState::Closing, 2, "Closing"}, {ViewState::Stack, 3, "Stack"},
                 {ViewState::Open, 4, "Open"},       {ViewState::Opened, 5, "Opened"},
                 {ViewState::Opening, 6, "Opening"}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(c.state), c.value) << c.name;
    // Built directly, outside any scene object, so this is the state a view has before anything
    // acts on it.
    EXPECT_EQ(View().state, ViewState::Close) << "a new view";
}

} // namespace
