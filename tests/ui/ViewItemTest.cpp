/*
 * Checks that a screen's navigation calls reach the popup queue only when its CanCloseOpen agrees,
 * and that a press plays the click effect at the pressed item. BusyView makes that answer
 * switchable. The queue and the click effect are reached through static calls, so they are shared
 * between cases and the tests clean up what they put there.
 */
#include "ui/ViewItem.h"

#include "ViewTestScene.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <memory>
#include <vector>

using engine::LogLevel;
using Marvolt::UI::View;

namespace {

// A screen that refuses navigation while it is busy.
class BusyView : public View {
public:
    bool busy = false;
    bool CanCloseOpen() const override { return !busy; }
};

class ViewItemTest : public view_test::ViewScene {};

TEST_F(ViewItemTest, NavigationGoesBackThroughThePopupQueueOnlyWhenTheScreenAllows) {
    struct Case {
        const char* name;
        bool busy;
        PopupID head;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // view comes in as the argument.
        void (*act)(BusyView*);
        bool closesHead;
    } cases[] = {
        {"back button", false, PopupID::Dialog, [](BusyView* v) { v->BackButton(); }, true},
        {"back button while busy", true, PopupID::Dialog, [](BusyView* v) { v->BackButton(); }, false},
        {"finish while busy", true, PopupID::Dialog, [](BusyView* v) { v->Finish(); }, true},
        {"back pressed", false, PopupID::Dialog, [](BusyView* v) { v->OnBackPressed(); }, true},
        {"back pressed while busy", true, PopupID::Dialog, [](BusyView* v) { v->OnBackPressed(); }, false},
        {"back pressed over the chest", false, PopupID::ChestPopup, [](BusyView* v) { v->OnBackPressed(); },
         false},
    };
    // The pool offers no popup screens: the heads are bare entries, which close at once.
    Marvolt::PoolObjects::SetInstance(std::make_unique<Marvolt::PoolObjects>());
    for (const auto& c : cases) {
        auto* view = Make<BusyView>(c.name, false);
        view->busy = c.busy;
        // Queued through the manager itself, not through the view, so a busy screen still gets a
        // head to act on.
        PopupManager::Open(c.head, nullptr);
        c.act(view);
        EXPECT_EQ(PopupManager::IsQueueEmpty(), c.closesHead) << c.name;
        // Cases that keep their head would otherwise leave it in the queue, and the next case's
        // check for an empty queue would fail.
        while (!PopupManager::IsQueueEmpty())
            PopupManager::CloseLast();
    }
}

TEST_F(ViewItemTest, OpenPopupQueuesOnlyWhenTheScreenAllows) {
    auto* view = Make<BusyView>("Menu", false);
    view->busy = true;
    view->OpenPopup(PopupID::ExitDialog);
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "busy";
    // The same view and popup are used again, so the busy flag alone accounts for the different
    // result.
    view->busy = false;
    view->OpenPopup(PopupID::ExitDialog);
    EXPECT_EQ(PopupManager::Head().id(), PopupID::ExitDialog);
}

TEST_F(ViewItemTest, APressPlaysTheClickEffectAtTheItemWhenTheGameHasSetOne) {
    auto* view = Make<View>("Menu", false);
    auto* button = engine::GameObject::Create("Button")->AddComponent<TouchItem>();
    button->transform()->SetPosition({2, 3, 0.5f});

    // Removes lines logged while the scene was set up, so the check below covers the press alone.
    logs->Clear();
    view->FXOnDown(button);
    EXPECT_TRUE(logs->Lines().empty()) << "without an effect a press shows nothing and says nothing";

    std::vector<engine::Vector3> played;
    const Marvolt::HandlerId effect =
        Marvolt::UI::ViewItem::ClickEffect().Add([&](engine::Vector3 at) { played.push_back(at); });
    view->FXOnDown(button);
    view->FXOnDown(nullptr);
    // The handler holds a reference to the local list, so it has to be removed before this test
    // returns.
    Marvolt::UI::ViewItem::ClickEffect().Remove(effect);
    ASSERT_EQ(played.size(), 1u) << "no item, no effect";
    EXPECT_FLOAT_EQ(played[0].x, 2);
    EXPECT_FLOAT_EQ(played[0].y, 3);
    EXPECT_FLOAT_EQ(played[0].z, 0.5f);
}

} // namespace
