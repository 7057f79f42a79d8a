/*
 * Follows a hint bubble through growing in, shrinking away and being shown again halfway. The
 * tests step time to points inside and past an animation and compare scale, renderers, the visible
 * flag and the Shown and Hidden events. Both events come at the end of their animation, and a
 * handler is dropped after the raise that calls it.
 */
#include "ui/Hint.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

namespace {

class HintTest : public testing_support::EngineFixture {
protected:
    // The sprite is added before the object wakes and is never assigned to the hint, so the hint
    // has to find its background itself. The label is attached only after waking.
    Hint* MakeHint(bool withSprite = true) {
        auto* go = engine::GameObject::Create("Hint", nullptr, false);
        if (withSprite)
            go->AddComponent<engine::SpriteRenderer>();
        auto* hint = go->AddComponent<Hint>();
        go->SetActive(true);
        auto* label = engine::GameObject::Create("Label", go->transform());
        hint->text = label->AddComponent<Marvolt::Text>();
        return hint;
    }
    static float Scale(Hint* hint) { return hint->transform()->localScale().x; }
};

TEST_F(HintTest, AHintStartsShrunkAndGrowsInWhenShown) {
    Hint* hint = MakeHint();
    EXPECT_EQ(hint->transform()->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(hint->background.get(), hint->gameObject()->GetComponent<engine::SpriteRenderer>());
    int shown = 0;
    hint->Shown += [&] {
        ++shown;
    };
    hint->Show();
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_TRUE(hint->background->enabled());
    EXPECT_TRUE(hint->text->MeshRender()->enabled());
    // After 0.1 seconds the bubble must be between its two sizes, and after 0.22 in total fully
    // grown. The wide limits of 0.05 and 0.95 leave the curve of the growth open.
    Advance(0.1f);
    EXPECT_GT(Scale(hint), 0.05f);
    EXPECT_LT(Scale(hint), 0.95f);
    EXPECT_EQ(shown, 0) << "not before the bubble has grown";
    Advance(0.12f);
    EXPECT_EQ(hint->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(shown, 1);
}

TEST_F(HintTest, HidingShrinksTheBubbleSwitchesItOffAndPutsItBack) {
    Hint* hint = MakeHint();
    hint->Show();
    Advance(0.25f);
    // Moves the bubble away from the origin so that the return to (0, 0, 0) after hiding can be
    // seen.
    hint->transform()->SetLocalPosition({2, 3, 0});
    int hidden = 0;
    hint->Hidden += [&] {
        ++hidden;
        EXPECT_FALSE(hint->IsVisible()) << "the flag is down before Hidden";
    };
    hint->Hide();
    Advance(0.1f);
    EXPECT_TRUE(hint->IsVisible()) << "still visible while shrinking";
    EXPECT_EQ(hidden, 0);
    Advance(0.12f);
    EXPECT_EQ(hint->transform()->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(hint->IsVisible());
    EXPECT_FALSE(hint->background->enabled());
    EXPECT_FALSE(hint->text->MeshRender()->enabled());
    EXPECT_EQ(hint->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(hidden, 1);
}

TEST_F(HintTest, EachNotificationReachesItsHandlersOnce) {
    struct Case {
        const char* name;
        bool hiding;
    };
    for (const Case& c : {Case{"Shown", false}, Case{"Hidden", true}}) {
        Hint* hint = MakeHint();
        Marvolt::Event<>& event = c.hiding ? hint->Hidden : hint->Shown;
        // Each run first brings the hint into the opposite state and waits, so that the event
        // under test is raised by a real change at the end.
        auto run = [&] {
            if (c.hiding) {
                hint->Show();
                Advance(0.25f);
                hint->Hide();
            } else {
                hint->Hide();
                Advance(0.25f);
                hint->Show();
            }
            Advance(0.25f);
        };
        int first = 0, second = 0, addedWhileRaised = 0;
        event += [&] {
            ++first;
            // This adds a handler to the event while that event is being raised. It must not be
            // called in the same raise, and the next run is the one that reaches it.
            event += [&] {
                ++addedWhileRaised;
            };
        };
        run();
        EXPECT_EQ(first, 1) << c.name;
        event += [&] {
            ++second;
        };
        run();
        // In the second run the event holds the handler added during the first raise and the new
        // one. Each is called once, while the first handler stays at 1.
        EXPECT_EQ(first, 1) << c.name << ": the first handler was dropped after its raise";
        EXPECT_EQ(second, 1) << c.name;
        EXPECT_EQ(addedWhileRaised, 1) << c.name << ": a handler added during a raise waits for the next";
    }
}

TEST_F(HintTest, ShowingDuringAHideEndsShown) {
    Hint* hint = MakeHint();
    hint->Show();
    Advance(0.25f);
    int hidden = 0;
    hint->Hidden += [&] {
        ++hidden;
    };
    hint->Hide();
    Advance(0.1f);
    // The hide is cut short at 0.1 seconds, before its end. The half second that follows would be
    // enough for it to finish, so a count of 0 shows that it was really dropped.
    hint->Show();
    Advance(0.5f);
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_TRUE(hint->background->enabled());
    EXPECT_EQ(hint->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(hidden, 0);
}

// Without a sprite the hint warns on waking, but it must still grow to full size and log no error.
TEST_F(HintTest, AHintWithoutItsSpriteWarnsAndStillShows) {
    Hint* hint = MakeHint(false);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Background sprite is missing"));
    hint->Show();
    Advance(0.25f);
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_EQ(hint->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Error).empty());
}

} // namespace
