/*
 * Runs the attention loop of one level-11 building on stepped time and reads the transforms of the
 * building and its tile. The fixture looks both up once, and the tests sample them between steps.
 * Play sways the building and Play2 does not; both loop until Stop, which must leave everything at
 * rest.
 */
#include "board/ContentAnimation/Attention.h"

#include "board/ContentAnimation/AnimatedBoard.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using board_testing::__;
using board_testing::Building;
using Marvolt::Brickmoor::Gameplay::ContentAnimation::Attention;

class AttentionTest : public board_testing::AnimatedBoard {
protected:
    void SetUp() override {
        AnimatedBoard::SetUp();
        // The last row listed is row 0, so its first entry is the piece at (0, 0).
        Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(11), __, __, __}}, false);
        piece = PieceAt(0, 0);
        attention = piece->AttentionAnimation();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with null
        // transforms.
        ASSERT_NE(attention, nullptr);
        build = piece->Build->transform();
        tile = piece->TileGo->transform();
    }
    Content* piece = nullptr;
    Attention* attention = nullptr;
    engine::Transform *build = nullptr, *tile = nullptr;
};

TEST_F(AttentionTest, EveryLoopLastsItsKeyframesAndStartsAgain) {
    struct Case {
        const char* name;
        bool single;
    } cases[] = {{"one piece picked", true}, {"the whole board in Destroy mode", false}};
    for (const Case& c : cases) {
        c.single ? attention->Play() : attention->Play2();
        // Starting from the upright angle 0, a loop without sway leaves both at exactly 0.
        float leftmost = 0, rightmost = 0;
        // About 320 samples per 1.6 s loop, dense enough to meet the peak lean within 0.01.
        for (float t = 0; t < 1.6f; t += 0.005f) {
            Step(1, 0.005f);
            leftmost = std::min(leftmost, build->localEulerZ());
            rightmost = std::max(rightmost, build->localEulerZ());
        }
        if (c.single) {
            EXPECT_NEAR(leftmost, -2.2533f, 0.01f) << c.name << ": the building leans left";
            EXPECT_NEAR(rightmost, 2.14406f, 0.01f) << c.name << ": and right";
        } else {
            EXPECT_EQ(leftmost, 0) << c.name << ": no sway";
            EXPECT_EQ(rightmost, 0) << c.name << ": no sway";
        }
        Advance(0.02f, 0.005f);
        EXPECT_TRUE(attention->IsPlaying()) << c.name << ": the loop goes on after 1.6 s";
        Advance(3.2f, 0.05f);
        EXPECT_TRUE(attention->IsPlaying()) << c.name;
        attention->Stop();
        EXPECT_FALSE(attention->IsPlaying()) << c.name;
    }
}

TEST_F(AttentionTest, StopLeavesBuildingAndTileUprightAtScaleOne) {
    // The first three stops fall inside the first 1.6 s loop; 2.9 s is 1.3 s into the second.
    for (float after : {0.2f, 0.7f, 1.3f, 2.9f}) {
        attention->Play();
        Advance(after, 0.01f);
        attention->Stop();
        EXPECT_EQ(build->localEulerZ(), 0) << "stopped after " << after << " s";
        EXPECT_EQ(build->localScale(), (engine::Vector3{1, 1, 1})) << "stopped after " << after << " s";
        EXPECT_EQ(tile->localScale(), (engine::Vector3{1, 1, 1})) << "stopped after " << after << " s";
        Advance(0.5f, 0.01f);
        EXPECT_EQ(build->localScale(), (engine::Vector3{1, 1, 1})) << "nothing moves on after the stop";
        EXPECT_EQ(tile->localScale(), (engine::Vector3{1, 1, 1}));
    }
}

} // namespace
