/*
 * Tests a checkbox from the tap to its results: the state, the animation, the OnChecked event and
 * the sounds. Events go into the journal of the scene and sounds into the audio recorder, and both
 * are read and emptied between steps. Taps go through the scene's touch handling at the point
 * where the box lies, while Initialize sets the state directly and must stay silent.
 */
#include "ui/Checkbox.h"

#include "TouchTestScene.h"
#include "engine/AnimationSkeleton.h"
#include "engine/Audio.h"
#include "foundation/GameSoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CheckboxTest : public touch_test::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        // The test supplies its own clip, so that the mark sound can be recognised by name in the
        // recorder.
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "text_mark";
        clip->length = 0.1f;
        Marvolt::Brickmoor::GameSoundManager::Instance().text_mark = clip;
    }

    Checkbox* MakeCheckbox(bool withTouchArea = true) {
        auto* go = engine::GameObject::Create("Checkbox", nullptr, false);
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::BoxCollider>();
        if (withTouchArea)
            go->AddComponent<TouchItem>();
        // All components, and the listener below, are in place before the object is activated, so
        // the checkbox finds its parts when it wakes.
        go->AddComponent<engine::SkeletonAnimation>()->skeletonDataAsset = "Checkbox";
        auto* box = go->AddComponent<Checkbox>();
        box->OnChecked.Add(
            [this](bool ticked) { journal.push_back(ticked ? "OnChecked(true)" : "OnChecked(false)"); });
        go->SetActive(true);
        Step(2);
        // Drops sounds from the creation, so that a test counts just those it causes.
        engine::Audio::recorder()->Clear();
        return box;
    }
    static std::string Animation(Checkbox* box) {
        auto entry = box->skeletonAnimation->GetCurrent(0);
        // A looping entry gets " loop" appended, so comparing with plain "check" also proves that
        // the animation plays once.
        return entry ? entry->animation + (entry->loop ? " loop" : "") : "<none>";
    }
};

TEST_F(CheckboxTest, TapsTickAndUntickWithTheirAnimationAndSound) {
    Checkbox* box = MakeCheckbox();
    const struct {
        const char* name;
        bool state;
        const char* animation;
        const char* event;
    } taps[] = {{"first tap ticks", true, "check", "OnChecked(true)"},
                {"second tap unticks", false, "uncheck", "OnChecked(false)"}};
    // The rows depend on their order, as the second tap starts from the ticked state that the
    // first one left.
    for (const auto& t : taps) {
        Tap({0, 0});
        EXPECT_EQ(box->currentState, t.state) << t.name;
        EXPECT_EQ(Animation(box), t.animation) << t.name;
        EXPECT_EQ(Join(Take()), t.event) << t.name;
        Advance(0.1f);
        // The marked tap area's click at once, then the tick's mark after its short delay.
        auto effects = engine::Audio::recorder()->Effects();
        // An ASSERT, because the lines below index both entries.
        ASSERT_EQ(effects.size(), 2u) << t.name;
        EXPECT_EQ(effects[0].clip, "click") << t.name;
        EXPECT_FLOAT_EQ(effects[0].delay, 0) << t.name;
        EXPECT_EQ(effects[1].clip, "text_mark") << t.name;
        EXPECT_FLOAT_EQ(effects[1].delay, Checkbox::MarkSoundDelay) << t.name;
        engine::Audio::recorder()->Clear();
    }
    Advance(1);
    EXPECT_TRUE(box->skeletonAnimation->GetCurrent(0)->IsComplete());
}

TEST_F(CheckboxTest, InitializeShowsTheRestingLookWithoutEventOrSound) {
    Checkbox* box = MakeCheckbox();
    // Goes through both changes of state and checks that the idle animations are used, not "check"
    // and "uncheck", which belong to a tap.
    for (bool state : {true, false, true}) {
        box->Initialize(state);
        EXPECT_EQ(box->currentState, state) << state;
        EXPECT_EQ(Animation(box), state ? "checked_idle" : "unchecked_idle") << state;
    }
    // Waits beyond the delay of the mark sound, so that a late one would still be caught.
    Advance(0.2f);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(engine::Audio::recorder()->Effects().empty());
}

// The missing touch area is a warning and not a failure: a tap has no effect, but Initialize still
// works.
TEST_F(CheckboxTest, WithoutATouchAreaItWarnsAndOnlyInitializeSetsIt) {
    Checkbox* box = MakeCheckbox(false);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Touch area is missing"));
    Tap({0, 0});
    EXPECT_FALSE(box->currentState);
    box->Initialize(true);
    EXPECT_TRUE(box->currentState);
    EXPECT_TRUE(Take().empty());
}

// Hiding switches off the renderer and the collider together. The same tap at the same point works
// again once the box is shown, so the first one failed because of the hiding and not because it
// missed.
TEST_F(CheckboxTest, HiddenCheckboxTakesNoTaps) {
    Checkbox* box = MakeCheckbox();
    box->SetIsVisible(false);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_FALSE(box->Renderer()->enabled());
    EXPECT_FALSE(box->Collider()->enabled());
    Tap({0, 0});
    EXPECT_FALSE(box->currentState);
    box->SetIsVisible(true);
    Tap({0, 0});
    EXPECT_TRUE(box->currentState);
}

} // namespace
