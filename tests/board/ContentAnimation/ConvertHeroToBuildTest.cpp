/*
 * Checks how hero pieces turn into buildings, first through one direct call to Start and then
 * through the board's own pass over several heroes. Both tests put heroes on a filled board, step
 * the clock while collecting the floating texts, and then compare the pieces, sounds and
 * completions. The second also requires the board to settle once for the whole group.
 */
#include "board/ContentAnimation/ConvertHeroToBuild.h"

#include "board/ContentAnimation/AnimatedBoard.h"
#include "board/StepEventArgs.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Tile;
using Marvolt::Brickmoor::Gameplay::ContentAnimation::ConvertHeroToBuild;

// The picture of the first hero, whose skill turns its piece into a level-10 building.
const std::string Builder = *Hero::GetSpriteName(HeroId::Hero01);

class ConvertHeroToBuildTest : public board_testing::AnimatedBoard {
protected:
    void SetUp() override {
        AnimatedBoard::SetUp();
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
    }
    // A hero piece: a tile of a random colour showing the hero.
    void PutHero(int x, int y, const std::string& picture) {
        Put(At(x, y), PoolContent::TakeContent(), ContentData(picture));
    }
    static int Count(const std::string& sounds, const std::string& clip) {
        int n = 0;
        // The search resumes one character after the last hit, so a clip played several times is
        // counted each time.
        for (size_t at = sounds.find(clip); at != std::string::npos; at = sounds.find(clip, at + 1))
            ++n;
        return n;
    }
};

TEST_F(ConvertHeroToBuildTest, AConversionSquashesStretchesShowsItsLevelAndSettles) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {__, __, __, __}}, false);
    PutHero(2, 1, Builder);
    Content* piece = PieceAt(2, 1);
    int reached = 0;
    // The -1 stays if the completion never comes, which fails the timing check below.
    float start = Now(), completedAt = -1;
    ConvertHeroToBuild::Start(
        *piece, 12,
        [&](int level) {
            reached = level;
            completedAt = Now() - start;
        },
        true);
    // DustPlays is a running total, so the puff is measured as a difference from this point.
    int dust = DustPlays();
    std::vector<std::string> texts = AdvanceCollectingTexts(0.5f, 0.005f);
    EXPECT_EQ(reached, 12);
    // The three phases add up to 0.35 s, well inside the 0.5 s stepped above.
    EXPECT_NEAR(completedAt, 0.1f + 0.15f + 0.1f, 0.02f) << "down, up, back to rest";
    EXPECT_EQ(texts, (std::vector<std::string>{"Level 12!"}));
    EXPECT_EQ(DustPlays() - dust, 1);
    EXPECT_EQ(piece->Build->SpriteName(), "12");
    EXPECT_EQ(piece->Type(), 6) << "level 12 is type 6";
    EXPECT_EQ(Count(testing_support::TakePlayedSounds(), "heroesTurnToBuild_"), 1);
}

TEST_F(ConvertHeroToBuildTest, OnlyTheLastOfSeveralHeroConversionsPlaysTheSound) {
    Fill({{__, __, __, __},
          {__, __, __, __},
          {Tile(2, 1), Tile(3, 1), Tile(2, 1), Tile(3, 1)},
          {__, __, __, __}},
         false);
    // Columns 0, 1 and 3 get heroes; column 2 stays empty and must still be empty after the
    // conversions.
    PutHero(0, 0, Builder);
    PutHero(1, 0, Builder);
    PutHero(3, 0, Builder);
    int steps = 0;
    Board::StepComplete().Add([&](const StepEventArgs&) { ++steps; });
    // Drops what was played during the setup, so the count covers the conversions alone.
    testing_support::TakePlayedSounds();
    Board::HoldTaps();
    board->CheckHeroConverToBuild(false);
    // Texts are told apart by object, not by wording, so three equal \"Level 10!\" texts in flight
    // together give three entries.
    std::vector<std::string> texts = AdvanceCollectingTexts(1);
    std::string sounds = testing_support::TakePlayedSounds();
    EXPECT_EQ(Count(sounds, "heroesTurnToBuild_"), 1) << sounds;
    EXPECT_EQ(texts, (std::vector<std::string>{"Level 10!", "Level 10!", "Level 10!"}));
    for (int x : {0, 1, 3}) {
        EXPECT_EQ(PieceAt(x, 0)->Type(), 4) << "column " << x << ": a level-10 building";
        EXPECT_EQ(PieceAt(x, 0)->Score(), LevelInfo::GetBuildingScoreByLevel(10)) << "column " << x;
        EXPECT_FALSE(PieceAt(x, 0)->Build->IsHero()) << "column " << x;
    }
    EXPECT_EQ(Show(2, 0), "-");
    EXPECT_EQ(steps, 1) << "the board settles once, after the last conversion";
    EXPECT_TRUE(Board::CanTap);
}

} // namespace
