/*
 * Drives a ListView through touches, mouse, wheel, scripted moves and direct changes of its
 * offset, and checks where it stands, which rows show and which row objects go back to the pool.
 * The fixture's SetUp makes the list anew for each test; a test fills it with AddRows or
 * AddMadeRows, shifts it with MoveTo or Touch and Lift, and lets frames pass with Step, Advance or
 * Settle. The offset is the container's y, so a greater offset carries the rows up and brings
 * later ones into the band.
 */
#include "ui/ListView.h"

#include "ListTestScene.h"
#include "engine/Input.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using list_test::CountingRow;

class ListViewTest : public list_test::ListScene {
protected:
    // Frames of time with the finger off the list, until it rests.
    void Settle(float seconds = 3) { Advance(seconds); }
};

// NaN is unequal to every number and to itself, so the tests look for this mark with std::isnan; a
// comparison with == would miss it.
const float kUnchecked = std::numeric_limits<float>::quiet_NaN();

// The rows are 1 unit high and the band runs from 4 down to -4; at rest at the top the
// offset is 4, and a list of 20 rows reaches its end at offset 20 - 4 = 16.
struct GestureCase {
    const char* name;
    int rows;
    float from;               // the offset before the touch
    std::vector<float> steps; // the finger's movement per frame, upwards positive
    float held;               // the offset just before the finger lifts
    bool coasts;              // the list moves on by itself after the lift
    float settled;            // the offset once everything has come to rest
};

// A final step of 0 rests the finger for a frame, which keeps {1, 1, 0} from coasting where {1, 1,
// 1} does. Five rows fit the band, so their end is already reached at 4 and a pull of 1 gives 4 +
// 0.4 = 4.4. The long list starts exactly at its end: the first 0.5 counts in full and the next
// step is cut, 16 + 0.5 + 0.4 * 1 = 16.9.
const GestureCase kGestures[] = {
    {"a tap does not scroll", 20, 4, {0, 0}, 4, false, 4},
    {"the rows follow the finger", 20, 4, {1, 1, 0}, 6, false, 6},
    {"a short slow drag does not coast", 20, 4, {0.05f, 0.05f}, kUnchecked, false, 4.1f},
    {"a flick coasts on and slows to a stop", 20, 4, {0.5f, 0.5f, 0.5f}, kUnchecked, true, kUnchecked},
    {"pulling above the top while pressed is ignored", 20, 4, {-1, 0}, 4, false, 4},
    {"past the end of rows that fit the finger moves them 40 % and they ease back to the top",
     5,
     4,
     {1, 0},
     4.4f,
     false,
     4},
    {"a long list pulled past its end moves 40 % and eases back to its end",
     20,
     16,
     {0.5f, 1, 0},
     16.9f,
     false,
     16},
    {"a coast past the end stops at the end", 20, 12, {1, 1, 1}, kUnchecked, true, 16},
    {"a coast back past the top eases back to the top", 20, 8, {-1, -1, -1}, kUnchecked, true, 4},
};

TEST_F(ListViewTest, GesturesDragCoastAndEaseBackPastTheEnds) {
    for (const auto& c : kGestures) {
        SCOPED_TRACE(c.name);
        list->Clear();
        AddRows(c.rows);
        MoveTo(c.from);
        ASSERT_NEAR(Offset(), c.from, 1e-4f);
        Touch(0, c.steps);
        if (!std::isnan(c.held)) {
            EXPECT_NEAR(Offset(), c.held, 1e-3f);
        }
        Lift();
        Step();
        EXPECT_EQ(list->Velocity() != 0, c.coasts) << "velocity " << list->Velocity();
        const float lifted = Offset();
        Settle();
        EXPECT_EQ(list->Velocity(), 0);
        if (!std::isnan(c.settled)) {
            EXPECT_NEAR(Offset(), c.settled, 0.01f);
        } else {
            EXPECT_GT(Offset(), lifted + 1) << "the flick carried the rows on";
        }
        const float rest = Offset();
        Settle(1);
        // This second wait is compared exactly, without a tolerance: a list still easing by tiny
        // amounts would fail here.
        EXPECT_EQ(Offset(), rest) << "the list is at rest";
    }
}

TEST_F(ListViewTest, PullingAboveTheTopWhilePressedRaisesNoMove) {
    AddRows(20);
    int moves = 0;
    // Counting the event catches what the offset alone cannot: a list that moved away and came
    // back within the press.
    list->Moved.Add([&](ListView*) { ++moves; });
    Touch(0, {-1, -1, 0});
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(Offset(), Top);
    Lift();
}

TEST_F(ListViewTest, VelocityIsClampedAndSmallSpeedsStop) {
    struct Case {
        float set, read;
    };
    // Speeds are limited to 150 either way, and a magnitude of 0.3 still reads as 0 while 0.31 is
    // kept, so the cut-off includes 0.3 itself.
    for (Case c : {Case{500, 150}, Case{-500, -150}, Case{0.3f, 0}, Case{-0.3f, 0}, Case{0.31f, 0.31f},
                   Case{-42, -42}}) {
        list->SetVelocity(c.set);
        EXPECT_EQ(list->Velocity(), c.read) << "set " << c.set;
    }
    list->SetVelocity(20);
    list->KineticStop();
    EXPECT_EQ(list->Velocity(), 0);
    EXPECT_EQ(list->deltaTime, 0);
}

// Without rows both last-row positions fall back to the top bound, 4. That is above the lower
// bound, as the last row of a fully scrolled list would be, so position alone would count as the
// end; OnBottom must stay uncalled all the same.
TEST_F(ListViewTest, AnEmptyListHasNoHeightAndNeverReachesItsBottom) {
    int bottoms = 0;
    list->OnBottom = [&] {
        ++bottoms;
    };
    EXPECT_EQ(list->Height(), 0);
    EXPECT_EQ(list->LastItemPositionY(), Top);
    EXPECT_EQ(list->LastItemLocalPositionY(), Top);
    Touch(0, {1, 1, 0});
    Lift();
    Settle(1);
    EXPECT_EQ(bottoms, 0);
}

TEST_F(ListViewTest, RowsStackTopDownWithTheirGapsAndTheListKnowsItsHeight) {
    list->spaceBetweenItems = 0.25f;
    auto* tall = TakeRow(0);
    tall->height = 2;
    list->Add(tall);
    list->Add(TakeRow(1));
    list->Add(TakeRow(2));
    // Centre of row i: -(h/2 + heights before + gap * i).
    EXPECT_FLOAT_EQ(Row(0)->LocalPosition().y, -1);
    EXPECT_FLOAT_EQ(Row(1)->LocalPosition().y, -(0.5f + 2 + 0.25f));
    EXPECT_FLOAT_EQ(Row(2)->LocalPosition().y, -(0.5f + 3 + 0.5f));
    // Three rows of 2, 1 and 1 plus two gaps of 0.25. Height counts the gaps; overallHeightItems,
    // checked below, sums the rows alone.
    EXPECT_FLOAT_EQ(list->Height(), 4 + 0.5f);
    EXPECT_EQ(Row(1)->Parent(), list->container.get());
    // Removing a row leaves the others in place; a relayout closes the gap.
    list->Remove(1);
    EXPECT_FLOAT_EQ(Row(1)->LocalPosition().y, -4);
    EXPECT_FLOAT_EQ(list->overallHeightItems, 3);
    list->UpdateAllPosition();
    Advance(ListView::RelayoutDuration + 0.05f);
    EXPECT_FLOAT_EQ(Row(1)->LocalPosition().y, -(0.5f + 2 + 0.25f));
}

// Row centres stand at offset - 0.5 - index; a row shows while its centre is less than a
// full row height beyond the bounds, that is strictly between 5 and -5.
struct MarginCase {
    const char* name;
    float offset;
    int row;
    bool shown;
};

// The centres are offset - 0.5 - row: 5.4 puts row 0 at 4.9 and 5.6 puts it at 5.1, either side of
// the limit of 5. Below, offset 4 puts row 8 at -4.5 and row 9 at -5.5, and 4.6 lifts row 9 to
// -4.9.
const MarginCase kMargins[] = {
    {"the first row at rest", 4, 0, true},
    {"a row just under a row height above the top", 5.4f, 0, true},
    {"a row a full height above the top", 5.6f, 0, false},
    {"a row inside the lower margin", 4, 8, true},
    {"a row beyond the lower margin", 4, 9, false},
    {"a row coming into the lower margin", 4.6f, 9, true},
    {"a row far below", 4, 15, false},
};

TEST_F(ListViewTest, RowsShowWithinOneRowHeightOfTheBoundsAndMadeRowsEnterAndLeaveThePool) {
    // Both ways of filling follow the same margins but differ in what a hidden row is: an added
    // row stays an object with IsVisible false, while a made row has no object and Item gives
    // null.
    for (bool made : {false, true}) {
        for (const auto& c : kMargins) {
            SCOPED_TRACE(std::string(made ? "made rows: " : "added rows: ") + c.name);
            list->Clear();
            if (made)
                AddMadeRows(20);
            else
                AddRows(20);
            MoveTo(c.offset);
            CountingRow* row = Row(c.row);
            if (made) {
                // A made row is an object exactly while it is shown.
                EXPECT_EQ(row != nullptr, c.shown);
                if (row) {
                    EXPECT_TRUE(row->IsVisible());
                }
            } else {
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(row->IsVisible(), c.shown);
            }
        }
    }
}

TEST_F(ListViewTest, AMadeRowLeavesThePoolAtTheMarginAndReturnsToItWhenItLeaves) {
    AddMadeRows(20);
    // Filling the list already showed rows 0 to 8 and wrote them down, so the journal is emptied
    // to leave only what the move adds.
    journal.clear();
    MoveTo(4.6f); // row 9's centre at -4.9: in the margin
    ASSERT_NE(Row(9), nullptr);
    EXPECT_EQ(Row(9)->Parent(), list->container.get());
    EXPECT_EQ(Join(Take()), "9+");
    CountingRow* nine = Row(9);
    MoveTo(4.8f);
    EXPECT_EQ(Row(9), nine) << "a row in view keeps its object";
    MoveTo(4.4f); // back above: row 9's centre at -5.1
    EXPECT_EQ(Row(9), nullptr);
    EXPECT_EQ(nine->Parent(), Marvolt::PoolObjects::poolTransform()) << "the object went back to the pool";
    EXPECT_FALSE(nine->IsVisible());
    EXPECT_EQ(Marvolt::PoolObjects::IdleCount<CountingRow>(), 1);
    MoveTo(5.7f); // row 0 leaves above, row 10 comes in below
    EXPECT_EQ(Row(0), nullptr);
    ASSERT_NE(Row(10), nullptr);
    EXPECT_EQ(Row(10)->key, 10);
}

TEST_F(ListViewTest, TenThousandRowsScrolledEndToEndHoldOnlyTheRowsInViewAsObjects) {
    constexpr int kRows = 10000;
    int asked = 0;
    list->AddRows(kRows, 1, [&](int key) {
        ++asked;
        return TakeRow(key);
    });
    const float end = kRows + Bottom;
    int checked = 0, wrong = 0, most = 0;
    std::string first;
    for (float offset = Top; offset <= end; offset += 0.37f) {
        MoveTo(offset);
        // Rows whose centre, offset - 0.5 - i, is strictly between 5 and -5.
        int expected = 0;
        // The rows in view satisfy offset - 5.5 < i < offset + 4.5, so this window has slack at
        // both ends and also notices a row held just outside the margins.
        for (int i = std::max(0, static_cast<int>(offset) - 7); i < kRows && i < offset + 6; ++i) {
            float centre = Offset() - 0.5f - static_cast<float>(i);
            bool inView = centre < 5 && centre > -5;
            expected += inView;
            bool held = Row(i) != nullptr;
            if (held != inView && first.empty())
                first = "row " + std::to_string(i) + " at offset " + std::to_string(Offset()) + " centre " +
                        std::to_string(centre) + (held ? " held" : " missing");
            wrong += held != inView;
        }
        if (list->LiveCount() != expected && first.empty())
            first =
                "live count " + std::to_string(list->LiveCount()) + " at offset " + std::to_string(Offset());
        wrong += list->LiveCount() != expected;
        most = std::max(most, list->LiveCount());
        ++checked;
    }
    EXPECT_EQ(wrong, 0) << first;
    // About 9992 / 0.37 = 27005 moves; the bound is loose since adding 0.37 in float drifts over
    // so many steps.
    EXPECT_GT(checked, 26000);
    EXPECT_LE(most, 10) << "eight rows in the band and one in each margin";
    // The margins' limits are 10 units apart and the rows 1 high, so as one row leaves another
    // enters in the same move. The equality holds only if the leaving object is back in the pool
    // before the entering row is asked for.
    EXPECT_EQ(RowObjects(), most) << "rows that left were reused, not made anew";
    EXPECT_EQ(asked, kRows) << "each row was made once on its way through the band";
    EXPECT_EQ(list->container->childCount(), list->LiveCount());
}

// The expected position is local to the row's parent of the moment: the floating container while
// it is pinned, the rows' container while it is home.
struct PinCase {
    const char* name;
    float offset;
    bool pinned;
    engine::Vector3 local;
};

// Row 10's world centre is offset - 10.5: -6.5 at offset 4 and -5.5 at 5 pin it at the bottom,
// -0.5 at 10 leaves it home, 4.5 at 15 pins it at the top. The cases share one list and run in
// order, so the row also has to come home from either edge.
TEST_F(ListViewTest, ThePinnedRowStaysAtTheEdgeWhileItsPlaceIsOutOfView) {
    AddRows(20, 10);
    ASSERT_EQ(list->floatingItem.get(), Row(10));
    // Its home is at -10.5 in the container.
    const PinCase cases[] = {
        {"below the band at rest, it pins at the bottom", 4, true, {0, Bottom + 1 / 2.75f, -1}},
        {"its place in view, it is home", 10, false, {0, -10.5f, 0}},
        {"its place above the band, it pins at the top", 15, true, {0, Top - 0.5f, -1}},
        {"back in view, it is home again", 10, false, {0, -10.5f, 0}},
        {"below again", 5, true, {0, Bottom + 1 / 2.75f, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(c.offset);
        CountingRow* row = Row(10);
        EXPECT_EQ(row->Parent(), c.pinned ? list->floatingContainer.get() : list->container.get());
        EXPECT_NEAR(row->LocalPosition().x, c.local.x, 1e-4f);
        EXPECT_NEAR(row->LocalPosition().y, c.local.y, 1e-4f);
        EXPECT_NEAR(row->LocalPosition().z, c.local.z, 1e-4f);
        EXPECT_TRUE(row->IsVisible());
    }
}

// The first two cases both give 2, each time from row 1: first as the pinned row itself, then as
// the row before the pinned row 2, whose own edge would be at 1.
TEST_F(ListViewTest, TheLastRowsBottomSkipsThePinnedRowOnlyInListsOfMoreThanTwo) {
    struct Case {
        const char* name;
        int rows;
        float lastBottom;
    };
    // At rest the container stands at 4: row i's bottom edge is at 4 - (i + 1).
    for (Case c : {Case{"two rows: the pinned row itself", 2, 2}, Case{"three rows: the row before it", 3, 2},
                   Case{"one row, pinned", 1, 3}}) {
        list->Clear();
        AddRows(c.rows, c.rows - 1);
        EXPECT_FLOAT_EQ(list->LastItemPositionY(), c.lastBottom) << c.name;
    }
}

TEST_F(ListViewTest, OnBottomIsCalledWhileTheEndOfTheListIsInView) {
    AddRows(20);
    int bottoms = 0;
    list->OnBottom = [&] {
        ++bottoms;
    };
    MoveTo(10);
    MoveTo(15.9f);
    EXPECT_EQ(bottoms, 0);
    MoveTo(16.5f); // measured before the move: not yet
    EXPECT_EQ(bottoms, 0);
    Step();
    // The call repeats while the end stays in view, so the test asks that it came and not how
    // often.
    EXPECT_GT(bottoms, 0);
}

TEST_F(ListViewTest, RemovedRowsGoStraightToThePoolAndAPinnedOneIsForgotten) {
    AddRows(5, 3);
    CountingRow* pinned = Row(3);
    CountingRow* second = Row(1);
    list->Remove(1);
    EXPECT_EQ(Marvolt::PoolObjects::IdleCount<CountingRow>(), 1);
    EXPECT_EQ(second->Parent(), Marvolt::PoolObjects::poolTransform());
    EXPECT_EQ(list->Count(), 4);
    list->Remove(pinned);
    EXPECT_EQ(list->floatingItem.get(), nullptr);
    MoveTo(4.5f);
    EXPECT_EQ(pinned->Parent(), Marvolt::PoolObjects::poolTransform()) << "a pooled row is not pinned again";
    int heard = pinned->movesHeard;
    MoveTo(5);
    EXPECT_EQ(pinned->movesHeard, heard) << "a removed row no longer listens";
    // A row that is not in the list, and an empty list, are left alone.
    list->Remove(second);
    EXPECT_EQ(list->Count(), 3);
    list->Clear();
    list->Remove(0);
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(ListViewTest, AClearedAndRefilledListTellsEachRowOfEveryMoveOnce) {
    AddRows(5);
    list->Clear();
    EXPECT_EQ(Marvolt::PoolObjects::IdleCount<CountingRow>(), 5);
    EXPECT_EQ(Offset(), Top);
    AddRows(5);
    EXPECT_EQ(RowObjects(), 5) << "the rows came back from the pool";
    // Adding rows may itself raise moves, so the later count is taken as a difference. A row that
    // stayed subscribed through Clear and was subscribed again on the refill would show 2 instead
    // of 1.
    std::vector<int> before;
    for (int i = 0; i < 5; ++i)
        before.push_back(Row(i)->movesHeard);
    MoveTo(4.5f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(i)->movesHeard - before[static_cast<size_t>(i)], 1) << "row " << i;
}

TEST_F(ListViewTest, TheTutorialsMovesShowEveryRowGoPastTheEndAndReachTheRank) {
    AddRows(20, 12);
    std::vector<std::string> order;
    float atEnd = 0;
    journal.clear();
    list->PlayMoveToEndAnimation(
        [&] {
            order.push_back("end");
            // The offset is saved inside the callback because the next move starts here and
            // changes it.
            atEnd = Offset();
            list->PlayMoveAnimation(
                12,
                [&] {
                    order.push_back("rank");
                    list->RestoreMovedActionSubcribe();
                },
                0, 0.5f);
        },
        0, 1.5f);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(Row(i)->IsVisible()) << "row " << i;
    // The extra 0.05 carries past the end of the first move; the second began there and still has
    // most of its 0.5 seconds to go, so just "end" is noted.
    Advance(1.5f + 0.05f);
    EXPECT_EQ(order, std::vector<std::string>{"end"});
    // Past the end: the top bound times 1.1 plus the touch surface's height.
    EXPECT_NEAR(atEnd, Top * 1.1f + 10, 1e-3f);
    Advance(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"end", "rank"}));
    // The rank's row (its place in the list, not its pinned spot) came to the origin.
    EXPECT_NEAR(Offset(), 12.5f, 1e-3f);
    for (const std::string& line : journal)
        EXPECT_EQ(line.back(), '+') << "no row hid during the moves: " << line;
    // From the next move on the rows follow the list again.
    MoveTo(12.6f);
    // Row 0's centre is at 12.1, far above the margin, and it hides on the first move after
    // RestoreMovedActionSubcribe; row 12, at 0.1, stays.
    EXPECT_FALSE(Row(0)->IsVisible());
    EXPECT_TRUE(Row(12)->IsVisible());
}

TEST_F(ListViewTest, ScriptedMovesToAMissingRowAreRefused) {
    AddRows(3);
    bool done = false;
    list->PlayMoveAnimation(
        7, [&] { done = true; }, 0, 0.1f);
    Advance(0.5f);
    EXPECT_FALSE(done);
    EXPECT_EQ(Offset(), Top);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "No row 7"));
}

TEST_F(ListViewTest, TheNoConnectionMarkerEmptiesTheList) {
    auto* marker = engine::GameObject::Create("NoInternet");
    marker->SetActive(false);
    list->noInternetConnectionObject = marker;
    AddRows(4);
    MoveTo(6);
    list->ShowNoInternet(true);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(Offset(), Top);
    list->ShowNoInternet(false);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(ListViewTest, TheMouseWheelOverTheListScrollsItAsAFlickDoes) {
    AddRows(20);
    struct Case {
        const char* name;
        engine::Vector2 mouse;
        float wheel;
        int direction; // of the offset's change
    };
    // The surface reaches from -3 to 3 across, so x = 4 is beside it.
    for (Case c : {Case{"wheel down over the list", {0, 0}, -0.1f, 1},
                   Case{"wheel outside the list", {4, 0}, -0.1f, 0},
                   Case{"wheel up over the list", {1, 2}, 0.1f, -1}}) {
        MoveTo(8);
        engine::Input::InjectMouseMove(WorldToScreen(c.mouse));
        engine::Input::InjectScroll(c.wheel);
        Step();
        Settle(2);
        const float moved = Offset() - 8;
        EXPECT_EQ((moved > 0.5f) - (moved < -0.5f), c.direction) << c.name << ": moved " << moved;
        EXPECT_EQ(list->Velocity(), 0) << c.name;
    }
}

TEST_F(ListViewTest, AMouseDragScrollsAsAFingerDoes) {
    AddRows(20);
    engine::Input::InjectMouseButton(0, true, WorldToScreen({0, 0}));
    Step();
    // The repeated 2.0 rests the mouse for a frame, so the release starts no coast and the offset
    // stays at 6.
    for (float y : {0.5f, 1.0f, 1.5f, 2.0f, 2.0f}) {
        engine::Input::InjectMouseMove(WorldToScreen({0, y}));
        Step();
    }
    EXPECT_NEAR(Offset(), Top + 2, 1e-3f);
    engine::Input::InjectMouseButton(0, false, WorldToScreen({0, 2}));
    Step();
    Settle(1);
    EXPECT_NEAR(Offset(), Top + 2, 1e-3f);
}

TEST_F(ListViewTest, BoundsComeFromTheBorderObjectsAndRowsAddedBeforeThenFollowThem) {
    ListView* bordered = ListView::Build(nullptr, 6, 3, -2.5f);
    // Filled in the frame it was made, before it has read its borders.
    for (int i = 0; i < 12; ++i)
        if (i == 9)
            bordered->AddFloating(TakeRow(i));
        else
            bordered->Add(TakeRow(i));
    Step();
    EXPECT_EQ(bordered->StartViewPositionY(), 3);
    EXPECT_EQ(bordered->EndViewPositionY(), -2.5f);
    // Row i's centre is at 3 - 0.5 - i: row 0 (2.5) is in the band, row 5 (-2.5) in the lower
    // margin, row 6 (-3.5) a full row beyond it.
    auto row = [&](int i) {
        // The fixture's Row() reads its own list, so this one needs its own lookup.
        return static_cast<CountingRow*>(bordered->Item(i));
    };
    EXPECT_TRUE(row(0)->IsVisible());
    EXPECT_TRUE(row(5)->IsVisible());
    EXPECT_FALSE(row(6)->IsVisible());
    EXPECT_EQ(row(9)->Parent(), bordered->floatingContainer.get());
    // Row 9's home would be at -6.5, under the band, so it is pinned 1 / 2.75 above the lower
    // bound, at about -2.14.
    EXPECT_NEAR(row(9)->WorldPosition().y, -2.5f + 1 / 2.75f, 1e-4f);
}

} // namespace
