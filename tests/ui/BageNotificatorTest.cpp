/*
 * Tests a badge that shows a sprite with an optional number and bounces every five seconds while
 * shown. The bounce is a routine that runs on the shared MainThreadHelper and not on the badge,
 * which is why it outlives a hide or a deactivated object until its current cycle ends. The tests
 * therefore watch two things: the scale of the badge frame by frame, and the number of routines on
 * that helper.
 */
#include "ui/BageNotificator.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "foundation/MainThreadHelper.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class BageNotificatorTest : public testing_support::EngineFixture {
protected:
    BageNotificator* MakeBadge(bool withLabel) {
        auto* go = engine::GameObject::Create("Bage", nullptr, false);
        go->AddComponent<engine::SpriteRenderer>();
        auto* badge = go->AddComponent<BageNotificator>();
        // Activated once the sprite renderer and the badge are both in place. The label comes
        // later, so the badge must cope with text being set after it woke.
        go->SetActive(true);
        if (withLabel) {
            auto* labelObject = engine::GameObject::Create("Count", go->transform());
            badge->text = labelObject->AddComponent<Marvolt::Text>();
        }
        return badge;
    }
    // Whether the badge's scale leaves 1 at some frame over the next seconds.
    bool BouncesWithin(BageNotificator* badge, float seconds) {
        bool bounced = false;
        // Runs through the whole time even after a bounce was seen, so that consecutive calls
        // cover consecutive stretches of time.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Step();
            if (std::fabs(badge->transform()->localScale().x - 1.0f) > 0.01f)
                bounced = true;
        }
        return bounced;
    }
    // Counts all routines on the helper, so a result of 1 means one badge cycle only as long as
    // nothing else runs there.
    static int Cycles() { return engine::Routines::RunningOn(Marvolt::MainThreadHelper::Instance()); }
};

TEST_F(BageNotificatorTest, ShowingAndHidingSwitchesTheSpriteAndTheNumber) {
    BageNotificator* badge = MakeBadge(true);
    badge->ShowWithText("3");
    EXPECT_TRUE(badge->Show());
    EXPECT_TRUE(badge->sprite->enabled());
    EXPECT_TRUE(badge->text->MeshRender()->enabled());
    EXPECT_EQ(badge->Text().value_or("<none>"), "3");
    badge->SetShow(false);
    EXPECT_FALSE(badge->sprite->enabled());
    EXPECT_FALSE(badge->text->MeshRender()->enabled());
}

// Setting a number without a label is allowed: the text is dropped, Text() stays empty and no
// error is logged.
TEST_F(BageNotificatorTest, ABadgeWithoutALabelShowsOnlyItsSprite) {
    BageNotificator* badge = MakeBadge(false);
    badge->ShowWithText("7");
    EXPECT_TRUE(badge->sprite->enabled());
    EXPECT_FALSE(badge->Text().has_value());
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Error).empty());
}

TEST_F(BageNotificatorTest, AShownBadgeBouncesEveryFiveSeconds) {
    BageNotificator* badge = MakeBadge(false);
    badge->SetShow(true);
    // The three stretches follow on: 0 to 0.7 s holds the first bounce, 0.7 to 4.9 s the rest, and
    // 4.9 to 5.7 s the bounce that starts at 5 s.
    EXPECT_TRUE(BouncesWithin(badge, 0.7f)) << "the first bounce comes at once";
    EXPECT_FALSE(BouncesWithin(badge, 4.2f)) << "then a rest";
    EXPECT_TRUE(BouncesWithin(badge, 0.8f)) << "and again five seconds after the first";
    EXPECT_NEAR(badge->transform()->localScale().x, 1.0f, 0.01f);
}

TEST_F(BageNotificatorTest, ShowingAgainKeepsOneCycleAndHidingStopsItAtTheCycleEnd) {
    struct Case {
        const char* name;
        bool hideBeforeEnd;
        bool bouncingAfter;
    };
    // Both rows show at 0 s, then show and hide again at 1 s. At 2 s the first row shows once more
    // and the second stays hidden; at 5.1 s, just past the end of the cycle, the first has begun a
    // new one and the second has stopped.
    const Case cases[] = {{"shown twice, shown again after a hide", false, true},
                          {"hidden before the cycle ends", true, false}};
    for (const auto& c : cases) {
        BageNotificator* badge = MakeBadge(false);
        badge->SetShow(true);
        Advance(1);
        badge->SetShow(true);
        badge->SetShow(false);
        Advance(1);
        if (!c.hideBeforeEnd)
            badge->SetShow(true);
        EXPECT_EQ(Cycles(), 1) << c.name;
        EXPECT_TRUE(badge->IsBouncing()) << c.name << ": the cycle runs to its end";
        Advance(3.1f);
        EXPECT_EQ(badge->IsBouncing(), c.bouncingAfter) << c.name;
        EXPECT_EQ(Cycles(), c.bouncingAfter ? 1 : 0) << c.name;
        engine::Destroy(badge->gameObject());
        // The routine may go on after its badge is destroyed, so a full cycle passes before the
        // count must be 0.
        Advance(5.1f);
        EXPECT_EQ(Cycles(), 0) << c.name << ": a destroyed badge ends its cycle";
    }
}

TEST_F(BageNotificatorTest, TheBounceGoesOnWhileTheBadgesObjectIsInactive) {
    BageNotificator* badge = MakeBadge(false);
    badge->SetShow(true);
    badge->gameObject()->SetActive(false);
    // Past the five-second mark, so this is a second cycle, begun while the object was inactive.
    Advance(5.1f);
    EXPECT_EQ(Cycles(), 1);
    EXPECT_TRUE(badge->IsBouncing());
}

TEST_F(BageNotificatorTest, AButtonShowsItsBadgeThroughItsItem) {
    auto* go = engine::GameObject::Create("MissionsTab");
    auto* item = go->AddComponent<TouchItem>();
    item->bage = MakeBadge(true);
    item->bage->ShowWithText("2");
    EXPECT_TRUE(item->bage->Show());
    EXPECT_EQ(item->bage->Text().value_or("<none>"), "2");
}

} // namespace
