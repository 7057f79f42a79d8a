// A copy of a component (a pool template's instance) takes its settings and starts its run
// afresh: the components whose run-time state stands apart (engine::RunState) are copied by
// Instantiate with every setting and none of the original's run, handlers or parts taken.

#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineFixture.h"
#include "ui/BounceAnimationWithDelay.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/Hint.h"
#include "ui/Notificator.h"
#include "ui/PagePointIndicator.h"
#include "ui/PointIndicator.h"
#include "ui/ScrollVertical.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class ComponentCopyTest : public testing_support::EngineFixture {};

// Adds the component to an inactive object, lets the case set it up, copies the object and
// hands the copy's component to the case's check.
template <class T>
void CopyAndCheck(const std::function<void(T&)>& prepare, const std::function<void(const T&)>& check) {
    // The object is created inactive and is not switched on here, so prepare works on a component
    // whose object has not been activated. The type's name serves only as the object's name.
    auto* original = engine::GameObject::Create(typeid(T).name(), nullptr, false);
    prepare(*original->AddComponent<T>());
    engine::GameObject* copy = engine::Instantiate(original);
    // A failed ASSERT leaves just this helper, because it returns from the function it stands in.
    // The check is then skipped instead of reading through a null pointer, and the loop in the
    // test goes on to the next case.
    ASSERT_NE(copy, nullptr);
    const T* copied = copy->GetComponent<T>();
    ASSERT_NE(copied, nullptr) << "the component was copied";
    check(*copied);
}

TEST_F(ComponentCopyTest, ACopyTakesTheSettingsAndStartsItsRunAfresh) {
    // The run member takes no arguments and hides the component type, which lets cases for
    // different CopyAndCheck instantiations sit in one array.
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"vertical scroller",
         [] {
             CopyAndCheck<ScrollVertical>(
                 [](ScrollVertical& s) {
                     // The first two fields are settings that must cross over. The other four
                     // belong to a run, and the pressed flag, deltaTime and isKinetic get values
                     // that differ from those the check expects, so a field carried over by
                     // mistake would fail.
                     s.start_position_y = 3;
                     s.distanceBetweenRow = 0.7f;
                     s.isScrollAreaPressed = true;
                     s.deltaTime = 2;
                     s.velocity = 9;
                     s.isKinetic = false;
                 },
                 [](const ScrollVertical& s) {
                     EXPECT_FLOAT_EQ(s.start_position_y, 3);
                     EXPECT_FLOAT_EQ(s.distanceBetweenRow, 0.7f);
                     EXPECT_FALSE(s.isScrollAreaPressed);
                     EXPECT_FLOAT_EQ(s.deltaTime, 0);
                     // A fresh run does not mean zeros throughout: velocity goes back to the class
                     // constant and isKinetic to true, while deltaTime goes back to 0.
                     EXPECT_FLOAT_EQ(s.velocity, ScrollVertical::VELOCITY);
                     EXPECT_TRUE(s.isKinetic);
                 });
         }},
        {"bounce with delay",
         [] {
             CopyAndCheck<BounceAnimationWithDelay>(
                 [](BounceAnimationWithDelay& b) {
                     b.PunchValue = 0.2f;
                     b.Delay = 2;
                     // The original is active when it is copied, so the copy must come out
                     // inactive while still holding the 0.2 punch and the delay of 2.
                     b.SetIsActive(true);
                 },
                 [](const BounceAnimationWithDelay& b) {
                     EXPECT_FLOAT_EQ(b.PunchValue, 0.2f);
                     EXPECT_FLOAT_EQ(b.Delay, 2);
                     EXPECT_FALSE(b.IsActive());
                 });
         }},
        {"button bounce",
         [] {
             CopyAndCheck<ButtonBounceAnimation>(
                 [](ButtonBounceAnimation& b) {
                     b.PunchValue = 0.3f;
                     b.SetIsActive(true);
                 },
                 [](const ButtonBounceAnimation& b) {
                     EXPECT_FLOAT_EQ(b.PunchValue, 0.3f);
                     EXPECT_FALSE(b.IsActive());
                 });
         }},
        {"mission banner",
         [] {
             CopyAndCheck<Notificator>(
                 [](Notificator& n) {
                     n.isShow = true;
                     // The handler does nothing because its presence is all that counts: the check
                     // asks the copy's event whether it has handlers and never raises it.
                     n.Opening.Add([] {});
                 },
                 [](const Notificator& n) {
                     EXPECT_FALSE(n.isShow);
                     EXPECT_FALSE(n.Opening.HasHandlers());
                     // No mission is set on the original, so this line shows only that the copy
                     // starts without one.
                     EXPECT_FALSE(n.Mission());
                 });
         }},
        {"hint",
         [] {
             CopyAndCheck<Hint>(
                 [](Hint& h) {
                     // Unlike isShow of the banner above, this flag has to survive the copy. Only
                     // the handler on Shown is left behind.
                     h.isVisible = true;
                     h.Shown.Add([] {});
                 },
                 [](const Hint& h) {
                     EXPECT_TRUE(h.isVisible) << "the flag is a setting";
                     EXPECT_FALSE(h.Shown.HasHandlers());
                 });
         }},
        {"page dot",
         [] {
             CopyAndCheck<PointIndicator>(
                 [](PointIndicator& p) { p.OnPointClick.Add([](PointIndicator*) {}); },
                 [](const PointIndicator& p) { EXPECT_FALSE(p.OnPointClick.HasHandlers()); });
         }},
        {"page dots",
         [] {
             // One null entry is enough, since the check looks at nothing but whether the copy's
             // list is empty. A list copied along with the settings would arrive with one element.
             CopyAndCheck<PagePointIndicator>(
                 [](PagePointIndicator& p) { p.points.emplace_back(nullptr); },
                 [](const PagePointIndicator& p) { EXPECT_TRUE(p.points.empty()); });
         }},
    };
    for (const Case& c : cases) {
        // The checks run inside shared lambdas and a template, so the trace adds the case's name
        // to a failure reported from there.
        SCOPED_TRACE(c.name);
        // Clearing the log first makes the count below cover this case alone. An error from an
        // earlier component would otherwise be counted against the later ones too.
        logs->Clear();
        c.run();
        EXPECT_EQ(logs->Count(engine::LogLevel::Error, "cannot be copied"), 0);
    }
}

} // namespace
