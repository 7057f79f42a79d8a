/*
 * Checks the wave in which a hero piece paints other cells in its own colour, first on its own and
 * then through the board. A wave first swells the hero's picture, then repaints each target after
 * a delay that grows with its distance, and calls its completion once. The tests sample the
 * simulated clock frame by frame to see when each change happens. The last test also loads the
 * saved progress and the heroes, because there the board must turn the finished wave into a
 * recorded step.
 */
#include "board/ContentAnimation/PaintBoardAnimation.h"

#include "board/ContentAnimation/AnimatedBoard.h"
#include "board/Progress.h"
#include "board/ProgressOperationType.h"
#include "board/StepEventArgs.h"
#include "engine/Audio.h"
#include "engine/Transform.h"
#include "foundation/MainThreadHelper.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Cell;
using board_testing::P;
using board_testing::Tile;
using Marvolt::Brickmoor::Gameplay::ContentAnimation::PaintBoardAnimation;

class PaintBoardAnimationTest : public board_testing::AnimatedBoard {
protected:
    // Data made from a hero's sprite name gets a random tile colour, so the colour is set
    // afterwards to make the painted result predictable. Each caller passes an empty cell; a cell
    // that holds a piece has to be cleared and its piece pooled first.
    void PutHero(int x, int y, HeroId hero, int colour) {
        ContentData data(*Hero::GetSpriteName(hero));
        data.SetType(colour);
        Put(At(x, y), PoolContent::TakeContent(), data);
    }
};

TEST_F(PaintBoardAnimationTest, TargetsArePaintedOneStepOfDistanceAfterAnotherAfterTheHerosSwell) {
    // The targets have types 2 and 3 while the hero has colour 1, so a target whose type reads 1
    // has certainly been painted.
    const P y = Tile(2, 1), w = Tile(3, 5);
    Fill({{w, __, __, __}, {__, __, __, __}, {__, w, y, w}, {__, __, __, __}}, false);
    PutHero(3, 0, HeroId::Hero03, 1);
    // Distances 1, 2, 3 and 6 from the hero at (3, 0).
    std::vector<Cell*> list{At(3, 1), At(2, 1), At(1, 1), At(0, 3)};
    auto wave = std::make_shared<PaintBoardAnimation>();
    int completions = 0;
    float start = Now();
    std::map<const Cell*, float> paintedAt;
    float swellEnd = -1;
    engine::Transform* heroPicture = PieceAt(3, 0)->Build->Renderer()->transform();
    wave->Play(At(3, 0), list, [&] { ++completions; });
    EXPECT_EQ(wave->CellsToPaint().size(), 4u);
    // The delay is 0.05 s for each step of horizontal plus vertical distance. The cell (0, 3) is 3
    // + 3 = 6 steps from (3, 0) and waits 0.3 s, although it is fourth in the list, which shows
    // that distance and not list position sets the delay.
    EXPECT_FLOAT_EQ(wave->CellsToPaint()[0].second, 0.05f);
    EXPECT_FLOAT_EQ(wave->CellsToPaint()[1].second, 0.1f);
    EXPECT_FLOAT_EQ(wave->CellsToPaint()[2].second, 0.15f);
    EXPECT_FLOAT_EQ(wave->CellsToPaint()[3].second, 0.3f);
    while (Now() - start < 1.2f) {
        Step(1, 0.002f);
        // The first frame at full swell becomes the zero point for the paint times below. Until
        // then swellEnd is -1, so a cell painted too early would get a time more than one second
        // too late and fail its check.
        if (swellEnd < 0 && heroPicture->localScale().x >= 2.0f - 1e-4f)
            swellEnd = Now() - start;
        for (Cell* cell : list)
            if (!paintedAt.count(cell) && cell->GetContent()->Type() == 1)
                paintedAt[cell] = Now() - start - swellEnd;
    }
    EXPECT_NEAR(swellEnd, 0.2f, 0.005f) << "the hero's picture swells to 2 in 0.2 s";
    const float expected[] = {0.05f, 0.1f, 0.15f, 0.3f};
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_NEAR(paintedAt[list[i]], expected[i], 0.005f)
            << list[i]->index.ToString() << " painted after the swell";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(heroPicture->localScale(), (engine::Vector3{1, 1, 1})) << "the hero settles";
}

TEST_F(PaintBoardAnimationTest, APaintedTileKeepsItsLevelAndScoreAndBouncesBackToRest) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {__, Tile(3, 5), __, __}}, false);
    PutHero(0, 0, HeroId::Hero03, 2);
    Content* target = PieceAt(1, 0);
    uint32_t score = target->Score();
    auto wave = std::make_shared<PaintBoardAnimation>();
    bool done = false;
    wave->Play(At(0, 0), {At(1, 0)}, [&] { done = true; });
    // This is 0.2 s of swell, 0.05 s of delay for a target one step away, and 0.05 s more to catch
    // the tile in the middle of its bounce.
    Advance(0.2f + 0.05f + 0.05f, 0.005f);
    EXPECT_EQ(target->Type(), 2) << "the hero's colour";
    // The first 2 is the new colour and the second is the stage: level 5 belongs to the second
    // stage of three levels, 4 to 6.
    EXPECT_EQ(target->Build->SpriteName(), "2.2") << "its own level's picture in the new colour";
    EXPECT_LT(target->TileGo->transform()->localScale().x, 1) << "the tile bounces";
    Advance(0.5f, 0.005f);
    EXPECT_TRUE(done);
    EXPECT_EQ(target->Score(), score);
    EXPECT_EQ(target->Build->LevelValue, 5);
    EXPECT_EQ(target->TileGo->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(target->ShadowSprite->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(target->Build->Renderer()->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    // The sound is searched for within the played list rather than compared with it, so other
    // sounds of the wave do not disturb the check.
    EXPECT_NE(testing_support::TakePlayedSounds().find("repaintTiles"), std::string::npos);
    EXPECT_EQ(engine::Audio::PlayingSoundCount(), 0) << "the repaint sound stops at the end";
}

TEST_F(PaintBoardAnimationTest, AWaveWithNothingToPaintEndsAtOnce) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {__, __, __, __}}, false);
    PutHero(0, 0, HeroId::Hero03, 2);
    int completions = 0;
    auto wave = std::make_shared<PaintBoardAnimation>();
    // The clock is not advanced after either Play, so the completion has to come from inside the
    // call. The callback matters even when nothing is painted, since the board keeps taps blocked
    // until its wave reports the end.
    wave->Play(At(0, 0), {}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    auto lost = std::make_shared<PaintBoardAnimation>();
    // Here the roles are turned round: the target (0, 0) holds a piece but the starting cell (1,
    // 1) is empty. The wave must still complete, and the count rises to 2.
    lost->Play(At(1, 1), {At(0, 0)}, [&] { ++completions; });
    EXPECT_EQ(completions, 2) << "no hero piece to start from";
}

TEST_F(PaintBoardAnimationTest, AHerosRepaintOnTheBoardAddsACommittedRepaintRecord) {
    // Progress has to be loaded before the board can add records to its timeline, and the heroes
    // have to be set up before the board looks for one. The three frames after the wait let the
    // loading callback arrive.
    Marvolt::MainThreadHelper::Instance()->Init();
    bool loaded = false;
    Brickmoor::Progress::Instance().LoadingData([&] { loaded = true; });
    Brickmoor::Progress::Instance().WaitForLoader();
    Step(3);
    ASSERT_TRUE(loaded);
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();

    const P g = Tile(1, 1), y = Tile(2, 1);
    // The two colours alternate like a chessboard, so no side neighbours match and the hero's
    // repaint is the change under test.
    Fill({{g, y, g, y}, {y, g, y, g}, {g, y, g, y}, {y, g, y, g}});
    Advance(0.1f);
    // The first hero that repaints the tiles around it, on a white tile.
    Content* replaced = PieceAt(1, 1);
    // The cell lets go of its piece before the piece goes to the pool; otherwise cell and pool
    // would both hold it when the hero is put in its place.
    At(1, 1)->SetContent(nullptr);
    PoolContent::SetContent(replaced);
    PutHero(1, 1, HeroId::Hero03, 3);
    // Read after the board is filled, so that the later check counts just the records added by the
    // hero's action.
    int before = Brickmoor::Progress::Instance().TimelineLength();
    std::vector<std::string> events;
    // The three handlers write into one list, which checks the order as well as the arrival:
    // targets announced, wave finished, step closed. Eight targets are the 3 by 3 block around (1,
    // 1) without the hero itself.
    board->OnConverTiles.Add([&](Cell& hero, const std::vector<Cell*>& targets) {
        events.push_back("OnConverTiles " + hero.index.ToString() + " " + std::to_string(targets.size()));
    });
    Board::RepaintCompleted().Add(
        [&](const Index& at, const std::string&) { events.push_back("RepaintCompleted " + at.ToString()); });
    Board::StepComplete().Add([&](const StepEventArgs&) { events.push_back("StepComplete"); });
    board->CheckHeroConverToBuild(false);
    EXPECT_FALSE(Board::CanTap) << "taps wait for the wave";
    Advance(1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnConverTiles [1, 1] 8", "RepaintCompleted [1, 1]",
                                                "StepComplete"}));
    for (int x = 0; x < 3; ++x)
        for (int yy = 0; yy < 3; ++yy)
            EXPECT_EQ(PieceAt(x, yy)->Type(), 3) << Index(x, yy).ToString() << " took the hero's colour";
    // The repaint is the later of the two records, which is why CurrentStep returns it below.
    EXPECT_EQ(Brickmoor::Progress::Instance().TimelineLength(), before + 2) << "the step and the repaint";
    auto current = Brickmoor::Progress::CurrentStep();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Operation, ProgressOperationType::Repaint);
    ASSERT_TRUE(current->RepaintData);
    EXPECT_EQ(*current->RepaintData->Index, Index(1, 1));
    EXPECT_EQ(current->RepaintData->SpriteName, *Hero::GetSpriteName(HeroId::Hero03));
    EXPECT_EQ(Brickmoor::Progress::Instance().Info()._repaintSteps, 1);
    ASSERT_TRUE(current->BoardData);
    // Cell (0, 0) started with colour 2, so reading 3 here proves that the board was captured
    // after the wave and not when it started.
    EXPECT_EQ((*current->BoardData)[Index(0, 0)]->contentData->Type(), 3)
        << "the record holds the painted board";
    EXPECT_TRUE(Board::CanTap);
}

} // namespace
