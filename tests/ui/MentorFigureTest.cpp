/*
 * Drives the mentor through a popup frame's settings (mood, idle animation, kind of content) and
 * reads the outcome from the figure's sprites, joint angles and sorting orders. SetUp takes the
 * figure from the frame's own mentor object, so both belong to the same popup. Changes made
 * through the settings are read after Step or Advance, once a frame has carried them to the
 * figure.
 */
#include "ui/MentorFigure.h"

#include "FrameTestScene.h"
#include "engine/Sprites.h"
#include "ui/PopupSettings.h"

#include <set>
#include <string>

using Marvolt::UI::MentorFigure;
using Marvolt::UI::MentorPose;

namespace {

class MentorFigureTest : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        frame = MakePopupFrame();
        settings = frame->Settings();
        // A fatal failure in SetUp keeps the test body from running, so the tests use settings and
        // figure without checking them again.
        ASSERT_NE(settings, nullptr);
        figure = settings->mentor->gameObject()->GetComponent<MentorFigure>();
        ASSERT_NE(figure, nullptr) << "the popup frame's mentor is drawn as a figure";
    }
    float ForearmAngle(int side) const { return figure->forearm[side]->localEulerZ(); }

    Marvolt::UI::PopupContent* frame = nullptr;
    PopupSettings* settings = nullptr;
    MentorFigure* figure = nullptr;
};

TEST_F(MentorFigureTest, EveryMoodShowsItsOwnFaceAndEyes) {
    struct Case {
        MentorEmotion emotion;
        const char* name;
        const char* face;
        const char* eyes;
    };
    // Normal comes last, after two other moods, so its pictures must really be put back rather
    // than be left from the start.
    const Case cases[] = {
        {MentorEmotion::Panic, "panic", "UI/Mentor/face_skin_3", "UI/Mentor/eyes_skin_3"},
        {MentorEmotion::Cunning, "cunning", "UI/Mentor/face_skin_2", "UI/Mentor/eyes_skin_2"},
        {MentorEmotion::Normal, "normal", "UI/Mentor/face_skin_1", "UI/Mentor/eyes_skin_1"},
    };
    for (const Case& c : cases) {
        settings->SetMentorEmotion(c.emotion);
        Step();
        EXPECT_EQ(figure->face->sprite, c.face) << c.name;
        EXPECT_EQ(figure->eyes->sprite, c.eyes) << c.name;
    }
}

TEST_F(MentorFigureTest, EveryPictureOfTheFigureIsShipped) {
    // A set counts a picture once however many parts show it, so the two arms add one upper arm
    // and one forearm. Five body pictures, three faces, three pairs of eyes and the shut eyes make
    // 12.
    std::set<std::string> pictures;
    for (const auto& part : figure->pictures)
        pictures.insert(part->sprite);
    for (const char* skin : {"skin_1", "skin_2", "skin_3"}) {
        pictures.insert(MentorFigure::FacePicture(skin));
        pictures.insert(MentorFigure::EyesPicture(skin));
    }
    pictures.insert(MentorFigure::ClosedEyesPicture);
    EXPECT_EQ(pictures.size(), 12u)
        << "body, upper arm, forearm, head, hat, three faces, three eyes and shut eyes";
    for (const std::string& name : pictures) {
        const engine::SpriteInfo& info = engine::Sprites::Get(name);
        EXPECT_FALSE(info.picture.empty()) << name << " has a picture";
        EXPECT_GT(info.width, 0.5f) << name;
    }
}

TEST_F(MentorFigureTest, TheIdleAnimationMovesHisPartsAndStoppingItPutsHimAtRest) {
    Step();
    EXPECT_FLOAT_EQ(ForearmAngle(MentorPose::Right), MentorPose::RestForearm) << "leaning on the box";
    settings->PlayAnimation(); // "3", the normal mood's
    // Both start beyond any real angle, so the first frame replaces them. The right forearm's
    // angle falls as the hand rises, which is why its lowest value is kept and has to lie more
    // than 40 degrees under the rest angle.
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        lowest = std::min(lowest, ForearmAngle(MentorPose::Right));
        highest = std::max(highest, figure->head->localEulerZ());
    }
    EXPECT_LT(lowest, MentorPose::RestForearm - 40) << "his right hand rose as he talked";
    EXPECT_GT(highest, 1) << "his head tilted";

    // The mood decides which animation PlayAnimation starts, so it is set first.
    settings->SetMentorEmotion(MentorEmotion::Panic);
    settings->PlayAnimation(); // "2"
    Advance(0.5f);
    for (int side : {MentorPose::Right, MentorPose::Left})
        EXPECT_GT(figure->upperArm[side]->localEulerZ(), 90) << "side " << side << ": both hands up in panic";

    settings->StopAnimation();
    // A single frame after stopping, the angles must already be those of rest, so there is no slow
    // return.
    Step();
    EXPECT_FLOAT_EQ(ForearmAngle(MentorPose::Right), MentorPose::RestForearm);
    EXPECT_FLOAT_EQ(figure->upperArm[MentorPose::Left]->localEulerZ(), MentorPose::RestUpperArm);
}

TEST_F(MentorFigureTest, HeBlinksNowAndThenWhileTalking) {
    settings->PlayAnimation();
    // Counts frames with shut eyes, not blinks: between 3 and 39 of the 240 frames pass.
    int closed = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        closed += figure->eyes->sprite == MentorFigure::ClosedEyesPicture ? 1 : 0;
    }
    EXPECT_GT(closed, 2) << "the eyes shut for a few frames";
    EXPECT_LT(closed, 40) << "and are open most of the time";
}

TEST_F(MentorFigureTest, HeIsDrawnExactlyWhileTheSkeletonIs) {
    Step();
    auto drawn = [&] {
        int n = 0;
        for (const auto& part : figure->pictures)
            n += part->enabled() ? 1 : 0;
        return n;
    };
    const int parts = static_cast<int>(figure->pictures.size());
    EXPECT_EQ(drawn(), parts);
    // Hiding is tested between two full counts, so the figure must also come back when the popup
    // returns to its default content.
    settings->SetReward();
    Step();
    EXPECT_EQ(drawn(), 0) << "a popup with its own content hides him";
    settings->SetDefault();
    Step();
    EXPECT_EQ(drawn(), parts);
}

TEST_F(MentorFigureTest, HisBodyStandsBehindTheMessageBoxAndHisForearmsLieInFrontOfIt) {
    for (const auto& part : figure->pictures) {
        const std::string name = part->gameObject()->name();
        if (name == "Forearm")
            EXPECT_GT(part->sortingOrder, MentorFigure::BoxOrder) << name;
        else
            EXPECT_LT(part->sortingOrder, MentorFigure::BoxOrder) << name;
        EXPECT_EQ(part->sortingLayerName, "Popup") << name;
    }
    // The comparisons above use the constant BoxOrder; they say something about the message box
    // only because its sprite has that same order.
    EXPECT_EQ(settings->spriteMessageBox->sortingOrder, MentorFigure::BoxOrder);
}

} // namespace
