/*
 * Plays the merge level-up of a single piece on a simulated board and checks what the player sees
 * and hears and when the merge is reported as finished. Play sets the piece up at its final level,
 * hooks its ChangeLevel event, notes the dust count and the clock, and starts the animation. The
 * tests then advance the simulated time in small steps and compare the recorded levels, sounds,
 * texts and completion time. Since the fixture's fields are reused by consecutive Play calls
 * within one test, Play resets them before each start.
 */
#include "board/ContentAnimation/Matching.h"

#include "board/ContentAnimation/AnimatedBoard.h"
#include "board/MatchingAnimationParam.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::P;
using board_testing::Tile;
using Marvolt::Brickmoor::Gameplay::ContentAnimation::Matching;

class MatchingTest : public board_testing::AnimatedBoard {
protected:
    // Puts the merged piece (already at its new level) alone on the board and plays its
    // level-up from levelMax.
    void Play(P merged, int levelMax) {
        // The rows are written from the top down, so the last row is y = 0 and the merged piece
        // lands at (0, 0), where the next line picks it up.
        Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {merged, __, __, __}}, false);
        piece = PieceAt(0, 0);
        shown.clear();
        if (watched)
            watched->Build->ChangeLevel.Remove(watch);
        // The old handler has to come off the piece it was added to before this field moves on.
        // Left in place, it would still push into shown, and a piece that turned up again in a
        // later case would record each level twice.
        watched = piece;
        watch = piece->Build->ChangeLevel.Add([this](int level) { shown.push_back(level); });
        dustBefore = DustPlays();
        // Cleared so that a run whose callback never comes fails on has_value() instead of passing
        // with the level left by the previous case.
        completed.reset();
        started = Now();
        Matching::Start(*piece, merged.level, levelMax, [this](int level) {
            completed = level;
            completedAt = Now() - started;
        });
    }

    Content* piece = nullptr;
    engine::Ref<Content> watched;
    Marvolt::HandlerId watch = 0;
    int dustBefore = 0;
    std::vector<int> shown;
    std::optional<int> completed;
    float started = 0, completedAt = 0;
};

TEST_F(MatchingTest, EachShownLevelBouncesWithItsSoundsTextsAndDust) {
    // Shown levels run from levelMax + 1 to the merged level: 8 and 10 give 9 and 10. With no
    // gain, as with 5 and 5, the level itself is shown once, with another sound and no dust. A
    // level-up sound carries the number of the level being left, so reaching 4 plays levelup_3,
    // while reaching 10 plays matchedLevel10 in place of levelup_9.
    struct Case {
        const char* name;
        P merged;
        int levelMax;
        std::vector<int> shown;
        std::string sounds;
        std::vector<std::string> texts;
        int dust;
    } cases[] = {
        {"a level-5 tile merged with a level-1 tile gains nothing",
         Tile(1, 5),
         5,
         {5},
         "level_dont_up",
         {"Level 5!"},
         0},
        {"a tile from 3 to 4", Tile(2, 4), 3, {4}, "levelup_3", {"Level 4!"}, 1},
        {"tiles from 8 to 10 show 9 and 10",
         Tile(3, 10),
         8,
         {9, 10},
         "levelup_8 matchedLevel10",
         {"Level 9!", "Level 10!"},
         2},
        {"buildings from 12 to 14",
         Building(14),
         12,
         {13, 14},
         "levelup_12 levelup_13",
         {"Level 13!", "Level 14!"},
         2},
    };
    // The cases share one fixture, so each must leave nothing behind: the sounds have to be taken
    // before the next case starts, and dust is compared as a difference from the count noted in
    // Play.
    for (const Case& c : cases) {
        Play(c.merged, c.levelMax);
        std::vector<std::string> texts = AdvanceCollectingTexts(1.5f);
        ASSERT_TRUE(completed.has_value()) << c.name;
        EXPECT_EQ(*completed, c.merged.level) << c.name << ": the level shown last";
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(testing_support::TakePlayedSounds(), c.sounds) << c.name;
        EXPECT_EQ(DustPlays() - dustBefore, c.dust) << c.name << ": a puff per bounce that gains a level";
        EXPECT_EQ(piece->Build->Scale(), (engine::Vector3{1, 1, 1})) << c.name;
        EXPECT_EQ(piece->Build->SortingLayer(), "Other") << c.name << ": back on the lower layer";
        EXPECT_EQ(piece->TileGo->transform()->localScale(), (engine::Vector3{1, 1, 1})) << c.name;
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(Texts()->FreeCount(), Texts()->TextCount()) << c.name << ": every text back in the queue";
    }
}

TEST_F(MatchingTest, TheTileSpringsFromSmallToLargeAndSettles) {
    Play(Tile(1, 3), 2);
    engine::Transform* tile = piece->TileGo->transform();
    EXPECT_FLOAT_EQ(tile->localScale().x, 0.7f) << "the tile starts squeezed";
    // Steps of 5 ms keep the sample close to the turning point of the spring; with coarse frames
    // the peak of 1.1 could fall between two samples and miss the tolerance.
    Advance(0.15f, 0.005f);
    EXPECT_NEAR(tile->localScale().x, 1.1f, 0.01f) << "up to 1.1 in 0.15 s";
    Advance(0.2f, 0.005f);
    EXPECT_NEAR(tile->localScale().x, 1.0f, 1e-4f) << "back to 1 in 0.2 s";
}

TEST_F(MatchingTest, TwoLevelsGainedBounceTwiceAndReturnOnce) {
    // Going from 3 to 5 shows levels 4 and 5, so two bounces and one return take 2 * 0.25 + 0.1 =
    // 0.6 s. A return after each bounce would take 0.7 s, well outside the tolerance of 0.02.
    Play(Tile(1, 5), 3);
    Advance(2, 0.005f);
    ASSERT_TRUE(completed.has_value());
    // Each bounce squashes in 0.1 s and stretches in 0.15 s; the return takes 0.1 s.
    EXPECT_NEAR(completedAt, 2 * (0.1f + 0.15f) + 0.1f, 0.02f);
}

TEST_F(MatchingTest, AMergeTo15OrMoreGoesOnWithItsLastTextNotWithThePicture) {
    Play(Building(15), 14);
    // At 0.37 s the squash, stretch and return (0.35 s) are over, but the completion is due 0.3 s
    // after the bounce, at 0.55 s. This moment lies between the two and so tells the two ends
    // apart.
    Advance(0.1f + 0.15f + 0.1f + 0.02f, 0.005f);
    EXPECT_EQ(piece->Build->Scale(), (engine::Vector3{1, 1, 1})) << "the picture is back at rest";
    EXPECT_FALSE(completed.has_value()) << "but the merge waits for its text";
    Advance(0.3f, 0.005f);
    ASSERT_TRUE(completed.has_value());
    EXPECT_NEAR(completedAt, 0.1f + 0.15f + 0.3f, 0.02f) << "0.3 s after the text of the last level";
    EXPECT_EQ(*completed, 15);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "levelup_14");
    EXPECT_EQ(piece->Type(), 12) << "level 15 is type 12";
}

TEST_F(MatchingTest, AMergeThatWaitsForItsTextGoesOnWhenEveryTextIsInFlight) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(20), __, __, __}}, false);
    Content* other = PieceAt(0, 0);
    // No time passes inside this loop, so no text can finish and come back to the queue: after
    // TextCount plays the queue is empty.
    for (int i = 0; i < Texts()->TextCount(); ++i)
        Texts()->Play(MatchingAnimationParam(20, 19), other, nullptr);
    ASSERT_EQ(Texts()->FreeCount(), 0);

    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {__, Building(16), __, __}}, false);
    piece = PieceAt(1, 0);
    bool done = false;
    Matching::Start(*piece, 16, 15, [&](int) { done = true; });
    // Just past the 0.25 s of the bounce. If the merge still waited for a text as other merges to
    // 15 or more do, it would not be done before about 0.55 s.
    Advance(0.1f + 0.15f + 0.02f, 0.005f);
    EXPECT_TRUE(done) << "no text was free, so nothing held the merge back";
    EXPECT_EQ(Texts()->FreeCount(), 0) << "no text was made for it either";
}

TEST_F(MatchingTest, AHeroPictureGivesWayToThePlainPictureOfThePiece) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(2, 2), __, __, __}}, false);
    piece = PieceAt(0, 0);
    // The picture is overwritten directly while type and level stay 2. The merge below gains no
    // level (2 to 2), yet it must still put back the plain picture, "2.1" for type 2 in the first
    // stage.
    piece->Build->SetSpriteName("1.10"); // the first hero's picture
    piece->SetScore(LevelInfo::GetScoreByLevel(2));
    bool done = false;
    Matching::Start(*piece, 2, 2, [&](int) { done = true; });
    Advance(1);
    ASSERT_TRUE(done);
    EXPECT_EQ(piece->Build->SpriteName(), "2.1");
}

} // namespace
