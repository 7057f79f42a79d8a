/*
 * Checks the piece itself on a live board: merging, type and picture by level, flights,
 * destruction, the return to the pool and the level badge of a group. Tests fill the board, act
 * through cells or directly on a piece, and advance simulated time until the animation is over. A
 * merge sets the score at once, but level and type follow as the animation shows them, so many
 * checks depend on when they are made. Pieces and explosions are pooled, and several tests check
 * that one use leaves no trace in the next.
 */
#include "board/Content.h"

#include "board/BuildExplosion.h"
#include "board/LiveBoard.h"
#include "board/MatchingContainer.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"
#include "screens/UISideGameplay.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::Cell;
using board_testing::DataOf;
using board_testing::P;
using board_testing::Tile;

class ContentTest : public board_testing::LiveBoard {};

TEST_F(ContentTest, AMergeLevelsTheTappedPieceUpByItsRules) {
    // Tiles add their scores: three of 8 points give 24, which is level 5. Once the sum reaches 69
    // the result is fixed at 72, level 10. Buildings gain 10 points for each other member instead,
    // so a level-12 building with 92 points and two more give 92 + 20 = 112, level 14.
    struct Case {
        const char* name;
        std::vector<std::vector<P>> board; // the tapped cell is (0, 0)
        uint32_t score;
        int level;
        int type;
        double population;
    } cases[] = {
        {"2 + 2 gives 4, level 2",
         {{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Tile(1, 1), __, __}},
         4,
         2,
         1,
         1},
        {"three level-3 tiles give 24, level 5",
         {{__, __, __, __}, {__, __, __, __}, {Tile(2, 3), __, __, __}, {Tile(2, 3), Tile(2, 3), __, __}},
         24,
         5,
         2,
         25},
        {"a tile sum of 69 or more gives exactly 72",
         {{__, __, __, __},
          {__, __, __, __},
          {Tile(3, 9), __, __, __},
          {Tile(3, 9), Tile(3, 9), Tile(3, 9), __}},
         72,
         10,
         4,
         5000},
        {"a level-12 building and two more gain 20: level 14, type 5",
         {{__, __, __, __},
          {__, __, __, __},
          {Building(12), __, __, __},
          {Building(12), Building(12), __, __}},
         112,
         14,
         5,
         72000},
        {"three level-23 buildings give level 24, type 7",
         {{__, __, __, __},
          {__, __, __, __},
          {Building(23), __, __, __},
          {Building(23), Building(23), __, __}},
         222,
         24,
         7,
         7000000},
    };
    for (const Case& c : cases) {
        Fill(c.board);
        Content* tapped = PieceAt(0, 0);
        At(0, 0)->OnClick();
        // Checked before time is advanced. The level and the type are checked after the animation,
        // because they change only as each level is shown.
        EXPECT_EQ(tapped->Score(), c.score) << c.name << ": the new score applies at once";
        EXPECT_DOUBLE_EQ(tapped->PopulationScore, c.population) << c.name;
        Advance(2);
        EXPECT_EQ(PieceAt(0, 0), tapped) << c.name;
        EXPECT_EQ(tapped->Build->LevelValue, c.level) << c.name;
        EXPECT_EQ(tapped->Type(), c.type) << c.name;
        EXPECT_TRUE(Board::CanTap) << c.name;
        // StepComplete is shared by all boards, so its handlers are dropped before the next case
        // fills the board again.
        Board::StepComplete().Clear();
    }
}

TEST_F(ContentTest, TheTypeFollowsTheLevelShownNotTheScore) {
    Fill({{__, __, __, __},
          {__, __, __, __},
          {Building(12), __, __, __},
          {Building(12), Building(12), __, __}});
    Content* tapped = PieceAt(0, 0);
    At(0, 0)->OnClick();
    std::vector<int> types;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // A type is noted just when it differs from the last one, which turns 120 frames into a
        // short list of changes. The score already stands for level 14 from the click on, so a
        // type taken from the score would skip 11.
        if (types.empty() || types.back() != tapped->Type())
            types.push_back(tapped->Type());
    }
    EXPECT_EQ(types, (std::vector<int>{6, 11, 5})) << "levels 12, 13 and 14 shown in turn";
}

TEST_F(ContentTest, EachBuildingLevelHasItsType) {
    // The types follow no order in the level: level 11 has type 9 and level 24 has type 7. The
    // relation has to be looked up and cannot be computed.
    const std::map<int, int> table{{10, 4},  {11, 9},  {12, 6},  {13, 11}, {14, 5},
                                   {15, 12}, {16, 13}, {17, 10}, {18, 14}, {19, 8},
                                   {20, 15}, {21, 16}, {22, 17}, {23, 18}, {24, 7}};
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 9), __, __, __}});
    Content* piece = PieceAt(0, 0);
    for (auto [level, type] : table) {
        // Setting the level on the Build also changes the type and the tile picture of the piece
        // that owns it, which is what the next checks rely on.
        piece->Build->SetLevel(level);
        EXPECT_EQ(piece->Type(), type) << "level " << level;
        EXPECT_EQ(piece->TileSprite->sprite, "tile_" + std::to_string(type)) << "level " << level;
        EXPECT_EQ(Content::TypeOfLevel(level), type) << "level " << level;
    }
    piece->Build->SetLevel(30);
    EXPECT_EQ(piece->Type(), 7) << "a level above 24 changes nothing";
    // Below level 10 the level does not decide the type, so the test sets the colour first;
    // otherwise the piece would still have the building type 7.
    piece->SetType(2);
    piece->Build->SetLevel(5);
    EXPECT_EQ(piece->Build->SpriteName(), "2.2") << "below 10 the piece shows its tile by type and stage";
    piece->SetType(40);
    EXPECT_EQ(piece->Type(), 18) << "types are clamped";
    piece->SetType(-1);
    EXPECT_EQ(piece->Type(), 1);
}

TEST_F(ContentTest, LevelTenDrawsEachOfItsFivePicturesFromTheSeededSource) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(10), __, __, __}});
    Build* build = PieceAt(0, 0)->Build.get();
    std::map<std::string, int> seen;
    for (int i = 0; i < 1000; ++i) {
        // The picture is drawn anew on each call, even though the level stays 10. A fair draw
        // gives about 200 of each with a standard deviation near 13, so the limits of 150 and 250
        // leave wide room.
        build->SetLevel(10);
        ++seen[build->SpriteName()];
    }
    ASSERT_EQ(seen.size(), 5u);
    for (const char* name : {"10", "10.1", "10.2", "10.3", "10.4"}) {
        EXPECT_GT(seen[name], 150) << name << " comes about one time in five";
        EXPECT_LT(seen[name], 250) << name;
    }
    build->SetLevel(11);
    EXPECT_EQ(build->SpriteName(), "11");
}

TEST_F(ContentTest, TheScoreIsCappedAndTheDataRoundTrips) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), __, __, __}});
    Content* piece = PieceAt(0, 0);
    // The cap is 2 to the power of 31, one more than a signed 32-bit integer can hold, so code
    // that handles scores must keep them unsigned. Five points above it are cut off, and the level
    // stays at its maximum of 24.
    piece->SetScore(2147483648ull + 5);
    EXPECT_EQ(piece->Score(), 2147483648u);
    EXPECT_EQ(piece->Build->LevelValue, 24);

    piece->SetData(ContentData(2, 3, LevelInfo::GetScoreByLevel(3), 5));
    EXPECT_EQ(piece->Build->SpriteName(), "2.1") << "a level-3 tile of type 2";
    EXPECT_EQ(piece->TileSprite->sprite, "tile_2");
    EXPECT_EQ(piece->Build->LevelValue, 3);

    ContentData hero(1, "1.10", LevelInfo::GetScoreByLevel(1));
    // The constructor replaces a hero picture on a tile type with the plain one, so the name has
    // to be set again afterwards; without this line IsHero would be false.
    hero.SpriteName = "1.10";
    ASSERT_TRUE(hero.IsHero());
    piece->SetData(hero);
    EXPECT_EQ(piece->Build->SpriteName(), "1.10") << "a hero piece keeps its picture on a tile type";
    EXPECT_TRUE(piece->Build->IsHero());
}

TEST_F(ContentTest, ABuildingMadeFromALevelReadsBackAsThatLevelAndMergesWithItsEquals) {
    for (int level = 10; level <= 24; ++level) {
        const std::string name = "level " + std::to_string(level);
        // GetBuildingScoreByLevel is the table that has to lead back to the same level.
        // GetScoreByLevel keeps its own numbers, which are checked separately after the loop.
        EXPECT_EQ(LevelInfo::WhichLevelByScore(LevelInfo::GetBuildingScoreByLevel(level)), level) << name;
        ContentData data(level, Content::TypeOfLevel(level));
        EXPECT_EQ(LevelInfo::WhichLevelByScore(data.Score), level) << name;
        Fill({{__, __, __, __},
              {__, __, __, __},
              {__, __, __, __},
              {Building(level), Building(level), __, __}});
        EXPECT_EQ(PieceAt(0, 0)->Build->LevelValue, level) << name;
        // Two buildings of level 24 do not merge, since there is no higher level for them to
        // reach.
        EXPECT_EQ(Cell::CanMatching(At(0, 0), At(1, 0)), level != 24) << name << ": equals merge";
    }
    EXPECT_EQ(LevelInfo::GetScoreByLevel(15), 132u) << "the table's published numbers stay";
    EXPECT_EQ(LevelInfo::GetScoreByLevel(14), 112u);

    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(2, 1), Building(15), __, __}});
    Content* hero = PieceAt(0, 0);
    bool done = false;
    // An ordinary level-1 tile serves as the piece to convert. After the change its level, type
    // and population must match those of a real level-15 building, or it could not merge with the
    // one beside it.
    hero->HeroConvertToBuild(15, [&] { done = true; });
    Advance(1);
    ASSERT_TRUE(done);
    EXPECT_EQ(hero->Build->SpriteName(), "15");
    EXPECT_EQ(hero->Build->LevelValue, 15) << "a hero turned into a level-15 building stays level 15";
    EXPECT_EQ(hero->Type(), 12);
    EXPECT_DOUBLE_EQ(hero->PopulationScore, LevelInfo::GetPopulationByLevel(15));
    EXPECT_TRUE(Cell::CanMatching(At(0, 0), At(1, 0))) << "and merges with a level-15 building";
}

TEST_F(ContentTest, APooledPieceGetsItsTilesOrderBackHoweverManyMergesItFlew) {
    // Repeated because the flight negates the sorting order. A flip that was forgotten or done
    // twice on the way to the pool would leave a negative order for the next merge that takes the
    // piece.
    for (int merge = 0; merge < 4; ++merge) {
        Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Tile(1, 1), __, __}});
        Content* flyer = PieceAt(1, 0);
        const int order = flyer->TileSprite->sortingOrder;
        ASSERT_GT(order, 0) << "merge " << merge << ": the template's order, which a sign flip changes";
        At(0, 0)->OnClick();
        EXPECT_EQ(flyer->TileSprite->sortingOrder, -order)
            << "merge " << merge << ": a flying tile passes below";
        Advance(1.5f);
        EXPECT_EQ(flyer->TileSprite->sortingOrder, order)
            << "merge " << merge << ": back in the pool as it was";
    }
}

TEST_F(ContentTest, APieceDestroyedWhileItsExplosionPlaysIsNeverCalledAfterwards) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(12), __, __, __}});
    Content* piece = PieceAt(0, 0);
    int completed = 0;
    piece->BuildDestroySuccess([&] { ++completed; });
    Advance(0.2f); // the squash is over and the dust rises
    ASSERT_EQ(Marvolt::PoolObjects::IdleCount<BuildExplosion>(), 0) << "the explosion is playing";
    // The cell gives up the piece before the object is destroyed, so the board is not left holding
    // a dead one.
    At(0, 0)->SetContent(nullptr);
    engine::Destroy(piece->gameObject());
    Advance(1.5f);
    // The callback belongs to the destroyed piece and must be dropped, yet the explosion still has
    // to finish and return to the pool, or the pool would lose one object each time this happens.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Marvolt::PoolObjects::IdleCount<BuildExplosion>(), 1) << "the explosion went back to the pool";

    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(12), __, __, __}});
    Content* second = PieceAt(0, 0);
    second->BuildDestroySuccess([&] { ++completed; });
    Advance(1.5f);
    // One counter serves both pieces. If the reused explosion still held the first callback, the
    // count would be 2 here.
    EXPECT_EQ(completed, 1) << "the explosion from the pool serves the next destroy, for it alone";
    EXPECT_EQ(second->Build->Visible(), true) << "back in the pool the picture is restored";
    EXPECT_EQ(second->transform()->parent(), PoolContent::Instance()->transform());
}

TEST_F(ContentTest, ALevel24BuildingFliesToTheScoreAndLeavesItsCellEmpty) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(24), Tile(1, 2), __, __}});
    Content* piece = PieceAt(0, 0);
    int pieceEvents = 0, boardEvents = 0;
    // The event is shared by all pieces, so the handler adds one only if the sender is the piece
    // under test.
    Content::Building24LevelDestroyComplete().Add([&](Content& sender) { pieceEvents += &sender == piece; });
    Board::Building24LevelDestroyed().Add([&] {
        ++boardEvents;
        EXPECT_EQ(PieceAt(0, 0), nullptr) << "the cell is empty before the column falls";
    });
    // The total is static and may already hold points from elsewhere, so the test checks the
    // difference of 7000000, the population of a level-24 building.
    const uint64_t before = Board::Building24LevelScore;
    std::vector<float> starDelays;
    UISideGameplay::ScoreFxWithDelay().Add([&starDelays](float delay) { starDelays.push_back(delay); });
    piece->Destroy24LevelBuild(At(0, 0));
    // The building is still in flight here: it has moved to the popup layer, but nothing has been
    // reported yet.
    Advance(0.35f);
    EXPECT_TRUE(starDelays.empty()) << "the score's star waits for the building's arrival";
    EXPECT_EQ(piece->TileSprite->gameObject()->layer(), engine::LayerMask::NameToLayer("Popup"))
        << "it flies on the popup layer";
    Advance(1);
    EXPECT_EQ(pieceEvents, 1);
    EXPECT_EQ(boardEvents, 1);
    EXPECT_EQ(Board::Building24LevelScore, before + 7000000);
    EXPECT_EQ(starDelays, std::vector<float>{0.3f}) << "on arrival the score's star is asked for in 0.3 s";
    EXPECT_EQ(piece->transform()->parent(), PoolContent::Instance()->transform());
    // Layer, scale and opacity are changed for the flight and must be back to normal in the pool,
    // because whoever takes this piece next gets it as it was left.
    EXPECT_EQ(piece->TileSprite->gameObject()->layer(), Marvolt::LayerHelper::Default());
    EXPECT_FLOAT_EQ(piece->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(piece->TileSprite->color.a, 1);
    EXPECT_EQ(Content::GetContentBuild24LevelScore(), 7000000u);
}

TEST_F(ContentTest, MovesTakeTheirTimeAndReportTheirStart) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Tile(2, 1), __, __}});
    Content* piece = PieceAt(0, 0);
    int starts = 0, arrived = 0;
    piece->StartMoveToCell.Add([&] { ++starts; });
    // The target is two cells up, but the flight time does not grow with the distance: not arrived
    // after 0.1 s, arrived by 0.25 s. The start is reported inside this call, before any frame
    // runs.
    At(0, 0)->SendContentToCell(
        At(0, 2), [&] { ++arrived; }, true);
    EXPECT_EQ(starts, 1);
    Advance(0.1f);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(piece->IsFlying());
    Advance(0.15f);
    EXPECT_EQ(arrived, 1) << "every flight lasts 0.2 s";
    EXPECT_NEAR(piece->transform()->position().y, At(0, 2)->Position().y, 1e-4f);

    Content* other = PieceAt(1, 0);
    int returned = 0;
    other->MoveToPool(At(1, 0)->index, [&] { ++returned; });
    Advance(0.25f);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(other->transform()->parent(), PoolContent::Instance()->transform());
}

TEST_F(ContentTest, AMergeWhoseTappedCellLostItsPieceIsReported) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Tile(1, 1), __, __}});
    Content* member = PieceAt(1, 0);
    // The piece at (1, 0) flies to the tapped cell as the single member of the merge. Emptying
    // that cell during the flight means that on arrival there is no piece to raise; this must end
    // in a logged error, with the member still gone from its own cell.
    member->Matching(At(0, 0), 0, 0, {At(1, 0)}, 1);
    EXPECT_FALSE(member->Build->Visible()) << "only the tile is seen flying";
    At(0, 0)->SetContent(nullptr);
    Advance(0.3f);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Content is missing"));
    EXPECT_EQ(PieceAt(1, 0), nullptr);
}

TEST_F(ContentTest, TheGroupsOfTheLiveBoardShowTheirLevelOnTheirAnchorPiece) {
    // In coordinates, the yellow pair holds (0, 2) and (0, 3), the buildings (0, 1) and (1, 1),
    // the green pair (0, 0) and (1, 0), and the lone tile (2, 0).
    Fill({{Tile(2, 1), __, __, __},
          {Tile(2, 1), __, __, __},
          {Building(13), Building(13), __, __},
          {Tile(1, 3), Tile(1, 3), Tile(3, 5), __}});
    auto shown = [](Content* piece) {
        return piece->LevelIndicator->spriteMark->enabled();
    };
    EXPECT_TRUE(shown(PieceAt(1, 0))) << "the rightmost, topmost cell of the green pair";
    EXPECT_FALSE(shown(PieceAt(0, 0)));
    // The badge shows the level that merging the group would give, not the level of its pieces.
    EXPECT_EQ(PieceAt(1, 0)->LevelIndicator->Level(), 4) << "8 + 8 points";
    EXPECT_EQ(PieceAt(1, 1)->LevelIndicator->Level(), 14) << "two level-13 buildings";
    EXPECT_EQ(PieceAt(0, 3)->LevelIndicator->Level(), 2) << "the yellow pair's top cell";
    EXPECT_EQ(PieceAt(2, 0)->LevelIndicator->Level(), 5) << "a lone piece shows its own level";
    EXPECT_EQ(board->Containers.GetMaxContainerLevel(), 14);
    // The board's score adds up the population of each group at the level it would merge to: 10 +
    // 72000 + 1 + 25 = 72036.
    EXPECT_EQ(board->Score(),
              static_cast<uint64_t>(LevelInfo::GetPopulationByLevel(4) + LevelInfo::GetPopulationByLevel(14) +
                                    LevelInfo::GetPopulationByLevel(2) + LevelInfo::GetPopulationByLevel(5)));
    // Moving to the cell the piece already occupies still counts as a move, so the badge goes off
    // at once, before any frame runs.
    PieceAt(1, 0)->MoveToCell(At(1, 0), nullptr);
    EXPECT_FALSE(shown(PieceAt(1, 0))) << "a moving piece hides its badge";
}

} // namespace
