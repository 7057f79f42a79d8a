/*
 * Checks the connectors that bridge neighbouring like pieces on the 4x4 board: where they sit,
 * when they show, which picture they take and how they fade. The board makes them hidden, and a
 * settled step has each compare its two cells and show or hide itself. Merges and shuffles fade
 * them, while attention, leaving, replaced or repainted pieces hide them at once. Several tests
 * raise the board's events by hand, so a reaction can be checked without playing the whole move.
 */
#include "board/CellAdapter.h"

#include "board/LiveBoard.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::Cell;
using board_testing::Tile;

class CellAdapterTest : public board_testing::LiveBoard {
protected:
    // Joins (x, y) with (x + 1, y). In the last column there is no such neighbour, and the result
    // is null.
    CellAdapter* Across(int x, int y) { return Connector(x, y, AdapterType::Horizontal); }
    // Joins (x, y) with (x, y + 1), so the coordinates name the lower cell.
    CellAdapter* Upright(int x, int y) { return Connector(x, y, AdapterType::Vertical); }
    int ShownCount() {
        int n = 0;
        // Searches the whole scene rather than the board's cells, so a surplus connector would be
        // counted too.
        for (CellAdapter* a : engine::FindObjectsOfType<CellAdapter>())
            n += a->IsShown();
        return n;
    }
};

TEST_F(CellAdapterTest, TheBoardJoinsEveryNeighbouringPairOnceAndAllStartHidden) {
    int across = 0, upright = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // A row of four cells has three neighbouring pairs, so four rows give 12 across, and
            // the columns give 12 upright. The scene total of 24 then rules out a second connector
            // on the same pair.
            across += Across(x, y) != nullptr;
            upright += Upright(x, y) != nullptr;
        }
    EXPECT_EQ(across, 12);
    EXPECT_EQ(upright, 12);
    EXPECT_EQ(engine::FindObjectsOfType<CellAdapter>().size(), 24u);
    EXPECT_EQ(ShownCount(), 0);
    CellAdapter* a = Across(1, 2);
    engine::Vector3 mid = (At(1, 2)->Position() + At(2, 2)->Position()) * 0.5f;
    EXPECT_NEAR(a->transform()->position().x, mid.x, 1e-4f) << "halfway between its cells";
    EXPECT_NEAR(a->transform()->position().y, mid.y, 1e-4f);
}

TEST_F(CellAdapterTest, ASettledStepShowsTheConnectorsOfLikePiecesInTheirTypesPicture) {
    // The first row is row 3. Sprite names join the piece's type and the direction, so a level-10
    // building, type 4, gives "tile_4h" across and "tile_4v" upright.
    Fill({{Building(24), Building(24), __, __},
          {Building(10), Building(10), Tile(2, 1), __},
          {Building(10), __, Tile(2, 5), __},
          {Tile(1, 1), Tile(3, 1), __, __}});
    EXPECT_TRUE(Across(0, 2)->IsShown());
    EXPECT_EQ(Across(0, 2)->Sprite()->sprite, "tile_4h") << "two level-10 buildings";
    EXPECT_TRUE(Upright(0, 1)->IsShown());
    EXPECT_EQ(Upright(0, 1)->Sprite()->sprite, "tile_4v");
    EXPECT_TRUE(Upright(2, 1)->IsShown());
    EXPECT_EQ(Upright(2, 1)->Sprite()->sprite, "tile_2v") << "tiles of one colour, whatever their levels";
    EXPECT_FALSE(Across(0, 3)->IsShown()) << "level-24 buildings never join";
    EXPECT_FALSE(Across(0, 0)->IsShown()) << "two colours";
    EXPECT_FALSE(Across(1, 2)->IsShown()) << "a building and a tile";
    EXPECT_FALSE(Upright(1, 2)->IsShown()) << "a piece and an empty cell";
    EXPECT_EQ(ShownCount(), 3);

    Fill({{Building(24), Building(24), __, __}, {__, __, __, __}, {__, __, __, __}, {__, __, __, __}});
    EXPECT_EQ(ShownCount(), 0) << "the next settled step hides connectors whose pieces no longer match";
}

TEST_F(CellAdapterTest, AMergeFadesItsConnectorsAndAShuffleFadesThemAll) {
    Fill({{__, __, __, __},
          {__, __, __, __},
          {Tile(2, 1), Tile(2, 1), __, __},
          {Tile(1, 2), Tile(1, 2), __, __}});
    // The connector belongs to the pair of cells and not to the pieces, so this pointer can be
    // followed through the merge.
    CellAdapter* green = Across(0, 0);
    ASSERT_TRUE(green->IsShown());
    At(0, 0)->OnClick();
    Step(2); // 0.033 s: the fade waits 0.05 s
    EXPECT_FLOAT_EQ(green->Sprite()->color.a, 1);
    // Now 0.083 s after the tap: past the wait of 0.05 s and before the end at 0.1 s, so the alpha
    // has to lie strictly between 1 and 0.
    Advance(0.05f);
    EXPECT_GT(green->Sprite()->color.a, 0);
    EXPECT_LT(green->Sprite()->color.a, 1) << "fading";
    Advance(0.05f);
    EXPECT_FLOAT_EQ(green->Sprite()->color.a, 0) << "gone 0.1 s after the merge began";
    // Lets the merge and its refill finish, so that they do not disturb the board filled next.
    Advance(2);

    Fill({{__, __, __, __},
          {__, __, __, __},
          {Tile(2, 1), Tile(2, 1), __, __},
          {Tile(1, 2), Tile(1, 2), __, __}});
    ASSERT_EQ(ShownCount(), 2);
    // Raises the event without moving a piece. The pairs stay the same, which is why two
    // connectors are expected again afterwards. This fade starts without the wait a merge has, so
    // 0.05 s is its middle.
    board->OnShuffleStarted.SafeInvoke();
    Advance(0.05f);
    EXPECT_GT(Across(0, 1)->Sprite()->color.a, 0.2f);
    EXPECT_LT(Across(0, 1)->Sprite()->color.a, 0.8f) << "half way through the 0.1 s fade";
    Advance(0.06f);
    EXPECT_EQ(ShownCount(), 0);
    board->OnShuffleFinished.SafeInvoke();
    EXPECT_EQ(ShownCount(), 2) << "recomputed when the shuffle has finished";
}

TEST_F(CellAdapterTest, AConnectorShownAgainBeforeItsFadeBeganStaysShown) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Tile(1, 1), __, __}});
    CellAdapter* a = Across(0, 0);
    a->Fade();
    // Refresh has to cancel the waiting fade. If it merely showed the connector, the fade would
    // still run and have brought the alpha to 0 well within the 0.2 s below.
    a->Refresh(); // the board settles before the fade's delay is over
    Advance(0.2f);
    EXPECT_TRUE(a->IsShown());
    EXPECT_FLOAT_EQ(a->Sprite()->color.a, 1);
}

TEST_F(CellAdapterTest, AttentionHidesTheConnectorsOfItsCellAndCancellingShowsThemAgain) {
    Fill({{__, __, __, __}, {__, __, __, __}, {Tile(1, 1), __, __, __}, {Tile(1, 1), Tile(1, 1), __, __}});
    ASSERT_EQ(ShownCount(), 2);
    At(0, 0)->DestroyAttention();
    EXPECT_EQ(ShownCount(), 0) << "both connectors touch the cell in attention";
    At(0, 0)->DestroyCancel();
    EXPECT_EQ(ShownCount(), 2);
    // Cell (1, 0) touches just the connector across. The upright one between (0, 0) and (0, 1)
    // stays, which leaves 1.
    At(1, 0)->ChangeAttention();
    EXPECT_EQ(ShownCount(), 1);
    At(1, 0)->ChangeAttention();
    EXPECT_EQ(ShownCount(), 2);
    At(0, 1)->OnSwipeEvent();
    EXPECT_FALSE(Upright(0, 0)->IsShown()) << "a piece leaving hides at once";
    At(1, 0)->OnReplaceContentData(At(1, 0));
    EXPECT_FALSE(Across(0, 0)->IsShown()) << "an undo's replacement hides at once";
    // Neither event took a piece away for good, so the recompute finds both pairs again and shows
    // them.
    board->OnPreCheck.SafeInvoke();
    EXPECT_EQ(ShownCount(), 2);
    // The list names the repainted cells. (0, 1) touches the upright connector alone, so the one
    // across stays shown.
    board->OnConverTiles.SafeInvoke(*At(3, 3), std::vector<Cell*>{At(0, 1)});
    EXPECT_FALSE(Upright(0, 0)->IsShown()) << "a repainted cell hides its connectors";
    EXPECT_TRUE(Across(0, 0)->IsShown());
}

TEST_F(CellAdapterTest, AConnectorWithoutItsPartsOrPictureSaysSoAndStaysAsItIs) {
    // Created inactive, so that the connector wakes at SetActive, when its components are in place
    // and its shadow sprite is still unset.
    auto* go = engine::GameObject::Create("Loose", nullptr, false);
    go->AddComponent<engine::SpriteRenderer>();
    auto* loose = go->AddComponent<CellAdapter>();
    go->SetActive(true);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Shadow sprite is missing"));
    loose->Initialization(At(0, 0), nullptr, AdapterType::Horizontal);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Cell is missing"));
    // With the second cell absent, Enable reports the problem and leaves the connector hidden.
    loose->Enable();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Bad parameters"));
    EXPECT_FALSE(loose->IsShown());

    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 1), Tile(1, 1), __, __}});
    CellAdapter* a = Across(0, 0);
    ASSERT_EQ(a->Sprite()->sprite, "tile_1h");
    PieceAt(0, 0)->SetType(7); // no connector picture exists for a level-24 building
    // Enable is called directly, because Refresh would first compare the two pieces. The picture's
    // name is built from the first cell's type, here "7h", and a failed lookup keeps the old
    // sprite.
    a->Enable();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Sprite collection not exist 7h sprite: "));
    EXPECT_EQ(a->Sprite()->sprite, "tile_1h") << "the last picture stays";
}

} // namespace
