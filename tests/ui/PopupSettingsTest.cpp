/*
 * Checks how a popup frame's presets, mentor moods, sides and animations act on its two parts, a
 * mentor skeleton and a sliced message box. Tests that call Frame get an object that is wired
 * while inactive and then woken, and they read the results from the parts kept in the fixture
 * rather than from the settings component. Several tests run a table of cases over one frame, so a
 * case first puts back whatever state it is about to measure. The later tests follow the order of
 * calls in a dialog's life, where a later call overwrites what an earlier one set.
 */
#include "ui/PopupSettings.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <optional>
#include <string>

using engine::GameObject;
using engine::LogLevel;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

// Absolute tolerance for float positions and sizes. In the preset table the untouched z, scale and
// box width are compared exactly instead, so that even a rewrite with a rounding error shows.
constexpr float Near = 1e-5f;

class PopupSettingsTest : public testing_support::EngineFixture {
protected:
    // The popup frame: the mentor figure and the sliced message box, wired before it wakes.
    PopupSettings* Frame(bool withMentor = true, bool withBox = true) {
        // Starts inactive because waking reports missing parts: an active object would warn before
        // the fields below are set, even for a complete frame.
        auto* frame = GameObject::Create("PopupContent", nullptr, false);
        settings = frame->AddComponent<PopupSettings>();
        auto* mentorObject = GameObject::Create("Mentor", frame->transform());
        skeleton = mentorObject->AddComponent<SkeletonAnimation>();
        skeleton->skeletonDataAsset = "Mentor";
        skeleton->initialSkin = "skin_1";
        // Comes after the asset and skin names, since the skeleton is built from them.
        skeleton->Initialize(true);
        // Wired even without withMentor, so the "no mentor" case lacks only the mentor's transform
        // and still has its skeleton.
        settings->animationMentor = skeleton;
        if (withMentor)
            settings->mentor = mentorObject->transform();
        // The box object exists in either case; withBox only decides whether the settings
        // component knows of it.
        box = GameObject::Create("MessageBox", frame->transform())->AddComponent<SpriteRenderer>();
        box->drawMode = engine::SpriteDrawMode::Sliced;
        box->size = {320, 100};
        if (withBox)
            settings->spriteMessageBox = box;
        frame->SetActive(true);
        return settings;
    }
    engine::Transform* MentorTransform() const { return skeleton->transform(); }
    // Gives an empty string when track 0 is empty, so a comparison fails with a readable value
    // instead of reading through null.
    std::string CurrentAnimation() const {
        auto entry = skeleton->GetCurrent(0);
        return entry ? entry->animation : std::string();
    }

    // These point to the parts of the frame made last. Another call to Frame overwrites them and
    // leaves the earlier frame in the scene.
    PopupSettings* settings = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    SpriteRenderer* box = nullptr;
};

} // namespace

TEST_F(PopupSettingsTest, MissingPartsAreReportedOnCreation) {
    struct Case {
        const char* name;
        bool mentor;
        bool box;
    };
    const Case cases[] = {
        {"complete", true, true},
        {"no mentor", false, true},
        {"no box", true, false},
        {"neither", false, false},
    };
    for (const auto& c : cases) {
        // Frames pile up over the cases, so the log is emptied to make each count belong to one
        // frame. "no box" then expects 0 and 1 warnings, "neither" 1 and 1.
        logs->Clear();
        Frame(c.mentor, c.box);
        EXPECT_EQ(logs->Count(LogLevel::Warning, "Mentor is missing"), c.mentor ? 0 : 1) << c.name;
        EXPECT_EQ(logs->Count(LogLevel::Warning, "Message box sprite is missing"), c.box ? 0 : 1) << c.name;
    }
}

TEST_F(PopupSettingsTest, EveryMoodHasItsSkinAndIdleAnimationInTheMentorsFigure) {
    struct Case {
        MentorEmotion emotion;
        const char* skin;
        const char* idle;
    };
    const Case cases[] = {
        {MentorEmotion::Normal, "skin_1", "3"},
        {MentorEmotion::Panic, "skin_3", "2"},
        {MentorEmotion::Cunning, "skin_2", "5"},
    };
    // The table is checked against the figure's own data as well as the two static lookups, so a
    // skin or animation renamed in the asset fails here even while code and table agree.
    auto figure = SkeletonData::Load("Mentor");
    ASSERT_FALSE(figure->anySkin) << "the mentor's figure must be readable";
    auto* s = Frame();
    for (const auto& c : cases) {
        EXPECT_EQ(PopupSettings::SkinOf(c.emotion), c.skin) << c.skin;
        EXPECT_EQ(PopupSettings::IdleAnimationOf(c.skin), c.idle) << c.skin;
        EXPECT_TRUE(figure->HasSkin(c.skin)) << c.skin;
        EXPECT_TRUE(figure->animations.count(c.idle)) << c.skin << " idle " << c.idle;

        // The mood only sets the skin, and PlayAnimation picks the idle from the skin in use, so
        // the mood must come first: Panic sets skin_3, and skin_3 plays "2".
        s->SetMentorEmotion(c.emotion);
        s->PlayAnimation();
        EXPECT_EQ(skeleton->skin(), c.skin);
        EXPECT_EQ(CurrentAnimation(), c.idle) << c.skin;
        // Ends the test here if track 0 is empty, before the loop flag is read through the entry.
        ASSERT_TRUE(skeleton->GetCurrent(0));
        EXPECT_TRUE(skeleton->GetCurrent(0)->loop) << c.skin;
    }
    EXPECT_TRUE(logs->Lines().empty());
}

TEST_F(PopupSettingsTest, EachPresetSetsItsPartsAndKeepsTheRest) {
    using E = MentorEmotion;
    // An empty optional means that the preset must leave the value alone, and the checks then fall
    // back to the starting look. SetChecked, for example, must give y -1.38 and height 170 while x
    // stays 1.25 and the skin stays "default".
    struct Case {
        const char* name;
        void (PopupSettings::*preset)();
        std::optional<float> y, x;
        std::optional<E> mood;
        std::optional<float> height;
        bool boxHidden;
        bool mentorHidden;
    };
    const Case cases[] = {
        {"SetDefault", &PopupSettings::SetDefault, -1.95f, 0, E::Normal, 156.5f, false, false},
        {"SetChecked", &PopupSettings::SetChecked, -1.38f, {}, {}, 170, false, false},
        {"SetGameOver", &PopupSettings::SetGameOver, 1.13f, 0, E::Panic, 230.5f, false, false},
        {"SetConsumableExpended", &PopupSettings::SetConsumableExpended, 2, 0, E::Panic, {}, true, false},
        {"SetConverterDialogState",
         &PopupSettings::SetConverterDialogState,
         -1.5f,
         0,
         E::Cunning,
         {},
         true,
         false},
        {"SetChestContentDescription", &PopupSettings::SetChestContentDescription, 2.67f, 0, E::Normal, 270,
         false, false},
        {"SetMatchingTutorialMatchingLevel3",
         &PopupSettings::SetMatchingTutorialMatchingLevel3,
         -0.11f,
         {},
         {},
         200,
         false,
         false},
        {"SetTutorial", &PopupSettings::SetTutorial, 3.57f, {}, {}, 275, false, false},
        {"SetCrystalExchange", &PopupSettings::SetCrystalExchange, 4.5f, 0, E::Cunning, 315, false, false},
        {"SetReward", &PopupSettings::SetReward, {}, {}, {}, {}, true, true},
    };
    auto* s = Frame();
    for (const auto& c : cases) {
        // Shows the box and mentor again after a case that hid them, which presets such as
        // SetGameOver do not do. Without it SetChestContentDescription would start with the box
        // hidden by the case before it.
        s->SetDefault();
        // A look no preset makes, so that whatever a preset keeps shows.
        const Vector3 before{1.25f, 9, 0.5f};
        MentorTransform()->SetLocalPosition(before);
        MentorTransform()->SetLocalScale({-1, 1, 1});
        // No mood uses this skin, so a preset that keeps the skin can be told from one that sets
        // Normal, which would give skin_1.
        skeleton->SetSkin("default");
        box->size = {320, 99};

        (s->*c.preset)();
        Vector3 p = MentorTransform()->localPosition();
        EXPECT_NEAR(p.y, c.y.value_or(before.y), Near) << c.name;
        EXPECT_NEAR(p.x, c.x.value_or(before.x), Near) << c.name;
        EXPECT_EQ(p.z, before.z) << c.name;
        EXPECT_EQ(MentorTransform()->localScale(), Vector3(-1, 1, 1))
            << c.name << ": presets never turn the mentor";
        EXPECT_EQ(skeleton->skin(), c.mood ? PopupSettings::SkinOf(*c.mood) : "default") << c.name;
        // The cases that hide the box have no height of their own, so hiding must leave the height
        // at 99.
        EXPECT_NEAR(box->size.y, c.height.value_or(99), Near) << c.name;
        EXPECT_EQ(box->size.x, 320) << c.name;
        EXPECT_EQ(box->enabled(), !c.boxHidden) << c.name;
        EXPECT_EQ(skeleton->rendererEnabled, !c.mentorHidden) << c.name;
    }
}

TEST_F(PopupSettingsTest, BoxHeightsAreInTheFramesBoxUnits) {
    auto* s = Frame();
    // Preset heights are multiplied by this unit: 156.5 becomes 6.26 and 230.5 becomes 9.22. The
    // preset table above leaves the unit as created, and its heights come out unscaled.
    s->boxUnit = 0.04f;
    box->size = {10.4f, 1};
    struct Case {
        const char* name;
        void (PopupSettings::*preset)();
        float height;
    } cases[] = {{"SetDefault", &PopupSettings::SetDefault, 156.5f * 0.04f},
                 {"SetGameOver", &PopupSettings::SetGameOver, 230.5f * 0.04f},
                 {"SetCrystalExchange", &PopupSettings::SetCrystalExchange, 315 * 0.04f}};
    // Needs no reset between cases, because these presets set the height outright: 9.22 does not
    // depend on the 6.26 before it.
    for (const auto& c : cases) {
        (s->*c.preset)();
        EXPECT_NEAR(box->size.y, c.height, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(box->size.x, 10.4f) << c.name << ": the width is the scene's";
    }
}

TEST_F(PopupSettingsTest, OnlyTheDefaultDrawsBoxAndMentorAgain) {
    auto* s = Frame();
    // SetReward switches both renderers off, and the three presets after it move and size the
    // parts without switching them on. Whoever reuses a frame after a reward has to go through
    // SetDefault to see the parts again.
    s->SetReward();
    s->SetGameOver();
    s->SetChecked();
    s->SetCrystalExchange();
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(skeleton->rendererEnabled);
    s->SetDefault();
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(skeleton->rendererEnabled);
}

TEST_F(PopupSettingsTest, SidesPlaceAndTurnTheMentor) {
    struct Case {
        const char* name;
        MentorAlign align;
        float x;
        float scaleX; // from a mirrored start
    };
    // From a scale x of -1, Left turns the mentor back to 1 while Center keeps the -1. A value
    // outside the enum must keep even the x of 1.5.
    const Case cases[] = {
        {"Left", MentorAlign::Left, -2.76f, 1},
        {"Right", MentorAlign::Right, 2.76f, -1},
        {"Center", MentorAlign::Center, 0, -1},
        {"not a side", static_cast<MentorAlign>(7), 1.5f, -1},
    };
    auto* s = Frame();
    for (const auto& c : cases) {
        MentorTransform()->SetLocalPosition({1.5f, -1.95f, 2});
        MentorTransform()->SetLocalScale({-1, 1, 1});
        s->SetMentorAlign(c.align);
        EXPECT_NEAR(MentorTransform()->localPosition().x, c.x, Near) << c.name;
        EXPECT_EQ(MentorTransform()->localPosition().y, -1.95f) << c.name;
        EXPECT_EQ(MentorTransform()->localPosition().z, 2) << c.name;
        EXPECT_EQ(MentorTransform()->localScale(), Vector3(c.scaleX, 1, 1)) << c.name;
    }
}

TEST_F(PopupSettingsTest, UnknownMoodsAndSkinsAreReportedAndChangeNothing) {
    auto* s = Frame();
    // Panic first moves the skin away from the initial skin_1, so skin_3 afterwards proves that
    // the unknown mood neither set a skin nor fell back to the first one.
    s->SetMentorEmotion(MentorEmotion::Panic);
    s->SetMentorEmotion(static_cast<MentorEmotion>(9));
    EXPECT_TRUE(logs->Has(LogLevel::Error, "Unsupported emotion - 9"));
    EXPECT_EQ(skeleton->skin(), "skin_3");

    // Set on the skeleton directly, because no mood leads to a skin without an idle. StopAnimation
    // keeps the skin and empties track 0, so an entry found there later could only come from
    // PlayAnimation.
    skeleton->SetSkin("default");
    s->StopAnimation();
    s->PlayAnimation();
    EXPECT_TRUE(logs->Has(LogLevel::Error, "Unsupported skin - default"));
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
    // StopAnimation had disabled the skeleton and cleared its valid flag. PlayAnimation restores
    // both although it finds no idle to play.
    EXPECT_TRUE(skeleton->enabled()) << "the figure is shown even without an idle";
    EXPECT_TRUE(skeleton->valid);
}

// A Panic dialog on the right, its close, then a monolog in the middle.
TEST_F(PopupSettingsTest, AMirroredMentorStaysMirroredAfterTheDialogHasClosed) {
    auto* s = Frame();
    Step();
    s->SetDefault();

    s->SetMentorAlign(MentorAlign::Right);
    s->SetMentorEmotion(MentorEmotion::Panic);
    s->PlayAnimation();
    EXPECT_EQ(skeleton->skin(), "skin_3");
    EXPECT_NEAR(MentorTransform()->localPosition().x, 2.76f, Near);
    EXPECT_EQ(MentorTransform()->localScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(CurrentAnimation(), "2");
    // One completion after 2.5 s means that the idle lasts more than 1.25 s and at most 2.5 s. If
    // its length changes beyond that, this time has to change too.
    Advance(2.5f);
    ASSERT_TRUE(skeleton->GetCurrent(0));
    EXPECT_EQ(skeleton->GetCurrent(0)->completions(), 1) << "the idle loops";

    // The frame after the close.
    s->SetDefault();
    // Stopping disables the skeleton and empties its track, but the place and skin that SetDefault
    // has just set remain.
    s->StopAnimation();
    EXPECT_FALSE(skeleton->enabled());
    EXPECT_FALSE(skeleton->valid);
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(MentorTransform()->localPosition().x, 0);
    EXPECT_EQ(skeleton->skin(), "skin_1");

    // Center moves x to 0 without touching the scale, and neither SetDefault nor StopAnimation
    // did, so the -1 from the Right dialog carries over. Left is the side that sets it back to 1.
    s->SetMentorAlign(MentorAlign::Center);
    s->SetMentorEmotion(MentorEmotion::Normal);
    s->PlayAnimation();
    EXPECT_EQ(MentorTransform()->localPosition().x, 0);
    EXPECT_EQ(MentorTransform()->localScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(CurrentAnimation(), "3");
    EXPECT_TRUE(skeleton->enabled());
}

TEST_F(PopupSettingsTest, TheDialogDataDecidesAfterTheCheckedPresetButNotAfterTheConverters) {
    auto* s = Frame();
    // A booster-use dialog: preset first, then the dialog's side and mood.
    s->SetChecked();
    // SetChecked sets no x and no mood, so these two calls decide both, while the y of -1.38 stays
    // from the preset.
    s->SetMentorAlign(MentorAlign::Left);
    s->SetMentorEmotion(MentorEmotion::Panic);
    EXPECT_EQ(skeleton->skin(), "skin_3");
    EXPECT_NEAR(MentorTransform()->localPosition().x, -2.76f, Near);
    EXPECT_NEAR(MentorTransform()->localPosition().y, -1.38f, Near);

    // The converter: the dialog's step first, then the preset.
    s->SetDefault();
    s->SetMentorAlign(MentorAlign::Right);
    s->SetMentorEmotion(MentorEmotion::Normal);
    // This preset sets x to 0 and the mood to Cunning itself. Coming last, it overrides the 2.76
    // of Right and the skin_1 of Normal; called first, it would lose to them.
    s->SetConverterDialogState();
    EXPECT_EQ(skeleton->skin(), "skin_2");
    EXPECT_EQ(MentorTransform()->localPosition().x, 0);
}

TEST_F(PopupSettingsTest, NamedAnimationsAndThePopupAnimationPlay) {
    auto* s = Frame();
    // "Action" is no mood's idle, so it can't have come from the choice by skin that PlayAnimation
    // makes.
    s->Anim("Action");
    EXPECT_EQ(CurrentAnimation(), "Action");
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop);

    MentorTransform()->SetLocalScale({1, 1, 1});
    // The two parts run at different speeds over the duration of 1 s: at 0.55 s the mentor already
    // has its target scale, while the box's alpha is still above 0.5 and gets there after the full
    // second.
    s->PlayPopupAnimation({0.5f, 0.5f, 1}, 1);
    Advance(0.55f);
    EXPECT_NEAR(MentorTransform()->localScale().x, 0.5f, Near);
    EXPECT_GT(box->color.a, 0.5f) << "the box fades over the whole duration";
    Advance(0.5f);
    EXPECT_NEAR(box->color.a, 0.5f, Near);
}

TEST_F(PopupSettingsTest, AFrameWithoutPartsTakesEveryCallWithoutHarm) {
    // Created active and left unwired, so the component wakes with both parts null.
    auto* frame = GameObject::Create("PopupContent");
    auto* s = frame->AddComponent<PopupSettings>();
    s->SetDefault();
    s->SetGameOver();
    s->SetReward();
    s->SetMentorAlign(MentorAlign::Right);
    s->SetMentorEmotion(MentorEmotion::Cunning);
    s->PlayAnimation();
    s->Anim("3");
    s->StopAnimation();
    s->PlayPopupAnimation({0, 0, 0}, 0.2f);
    // Runs past the 0.2 s duration, so that the animation's steps and its end also meet the
    // missing parts.
    Advance(0.3f);
    // The one warning comes from waking; the calls after it skip the missing mentor without
    // reporting it again.
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Mentor is missing"), 1);
    EXPECT_EQ(logs->Count(LogLevel::Error, ""), 0);
}
