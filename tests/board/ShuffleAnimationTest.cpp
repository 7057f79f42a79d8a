// The shuffle on the live board: random pairs that cover every cell once, pieces traded pair
// by pair and the pairs recorded as a step, the undo that trades them back and the shuffle
// played again after it, the vanish and drop on the stepped clock, the completion raised
// once, and the shuffles that are refused.

#include "board/ShuffleAnimation.h"

#include "board/GameBoard.h"
#include "board/Progress.h"
#include "board/ProgressData.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"
#include "support/PlayedSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using board_testing::Building;
using board_testing::P;
using board_testing::Tile;
using Brickmoor::Progress;
using Cell = Board::Cell;
using engine::LogLevel;
using Pair = ShuffleAnimation::Pair;

// Sixteen pieces that all differ, a level-12 building at (3, 0).
const std::vector<std::vector<P>> AllApart{{Tile(1, 1), Tile(2, 2), Tile(3, 3), Tile(1, 4)},
                                           {Tile(2, 5), Tile(3, 1), Tile(1, 2), Tile(2, 3)},
                                           {Tile(3, 4), Tile(1, 5), Tile(2, 1), Tile(3, 2)},
                                           {Tile(1, 3), Tile(2, 4), Tile(3, 5), Building(12)}};

// Row by row with x running fastest, so an index's position in the list equals its Place: (3, 0)
// is 3 and (0, 1) is 4.
std::vector<Index> BoardOrder() {
    std::vector<Index> all;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            all.emplace_back(x, y);
    return all;
}

IndexMap MapOf(const std::vector<Pair>& pairs) { return ShuffleAnimation::ToIndexMap(pairs); }

// A position as one number, for sets and maps: 4 * y + x, its place in the board's order.
int Place(const Index& i) { return 4 * i.y + i.x; }

// Each test starts from the settled AllApart board with an empty event list. Because no two pieces
// look alike, any trade that is missing or wrong changes the board's picture.
class ShuffleAnimationTest : public board_testing::GameBoard {
protected:
    void SetUp() override {
        GameBoard::SetUp();
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Settle());
        Arrange(AllApart);
        ASSERT_TRUE(Settle());
        animator = board->Animator();
        // The recorders are added after the board has settled, so loading and arranging leave
        // nothing in the list. Ids are kept for the two static events, which need them for
        // removal.
        undoHandler_ = Board::UndoStarting().Add([this](Board&, const UndoEventArgs& e) {
            events.push_back(std::string("UndoStarting ") +
                             (e.operationType == ProgressOperationType::Shuffle ? "Shuffle" : "other"));
        });
        board->OnShuffleStarted.Add([this] { events.push_back("OnShuffleStarted"); });
        board->OnShuffleFinished.Add([this] { events.push_back("OnShuffleFinished"); });
        board->OnUnShuffleStarted.Add([this] { events.push_back("OnUnShuffleStarted"); });
        board->OnUnShuffleFinished.Add([this] { events.push_back("OnUnShuffleFinished"); });
        stepHandler_ = Board::StepComplete().Add([this](const StepEventArgs& e) {
            events.push_back(e.FromUndo ? "StepComplete from undo" : "StepComplete");
        });
    }
    // The static events do not belong to the board object and their handlers capture this fixture,
    // so they are removed before it goes; left in place they would be called on a dead object.
    void TearDown() override {
        Board::UndoStarting().Remove(undoHandler_);
        Board::StepComplete().Remove(stepHandler_);
        GameBoard::TearDown();
    }

    // The piece object in each cell, by the cell's place.
    std::map<int, Content*> Pieces() {
        // Compares objects and not looks: a piece replaced by an equal one would show up as a
        // different pointer.
        std::map<int, Content*> at;
        for (Cell* cell : board->cells)
            at[Place(cell->index)] = cell->GetContent();
        return at;
    }
    int StepLaunch() { return Progress::Instance().Info().stepLaunch; }

    ShuffleAnimation* animator = nullptr;
    std::vector<std::string> events;

private:
    Marvolt::HandlerId undoHandler_ = 0, stepHandler_ = 0;
};

// Sixteen cells give 16 * 15 / 2 = 120 possible pairs. A thousand seeds draw 8000 pairs, about 67
// for each possible one, so a pair that never turns up points to a rule that excludes it and not
// to chance.
TEST(ShuffleAnimationPairsTest, RandomPairsCoverEveryCellOnceAndAnyTwoCellsMayBePaired) {
    std::set<std::pair<int, int>> seen; // unordered pairs, the smaller place first
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        engine::Random::InitState(seed);
        const std::vector<Pair> pairs = ShuffleAnimation::RandomPairs(BoardOrder());
        ASSERT_EQ(pairs.size(), 8u) << "seed " << seed;
        std::set<int> cells;
        for (const auto& [a, b] : pairs) {
            EXPECT_FALSE(a == b) << "seed " << seed;
            cells.insert(Place(a));
            cells.insert(Place(b));
            // std::minmax returns references to the two temporaries. They are copied into the set
            // within this statement; kept in an auto variable they would dangle.
            seen.insert(std::minmax(Place(a), Place(b)));
        }
        // Eight pairs hold sixteen places, so sixteen different ones mean that none is missing and
        // none is used twice.
        EXPECT_EQ(cells.size(), 16u) << "seed " << seed << ": every cell is in exactly one pair";
    }
    EXPECT_EQ(seen.size(), 120u) << "every one of the 120 pairs of two cells is drawn, far apart ones too";
}

TEST(ShuffleAnimationPairsTest, TheSameSeedGivesTheSamePairs) {
    engine::Random::InitState(77);
    const std::vector<Pair> first = ShuffleAnimation::RandomPairs(BoardOrder());
    engine::Random::InitState(77);
    EXPECT_EQ(ShuffleAnimation::RandomPairs(BoardOrder()), first);
}

TEST_F(ShuffleAnimationTest, AShuffleTradesThePiecesOfEveryPairAndIsCommittedAsAStep) {
    // Taken before the shuffle, as the reference for which piece each cell should receive.
    const std::map<int, Content*> before = Pieces();
    const int stepBefore = StepLaunch();
    int completions = 0;
    animator->OnComplete.Add([&] { ++completions; });
    // Discards the sounds played so far, so that the next call returns the shuffle's alone.
    testing_support::TakePlayedSounds();

    board->Shuffle();
    const auto& clip = Marvolt::Brickmoor::GameSoundManager::Instance().shuffle;
    ASSERT_TRUE(clip);
    EXPECT_EQ(testing_support::TakePlayedSounds(), clip->name) << "the shuffle sound, once";
    // Checked before any frame is stepped: the block must come from the call itself, or a tap
    // could still reach a piece that is about to move.
    EXPECT_FALSE(Board::CanTap) << "taps are blocked at once";
    EXPECT_TRUE(board->ShuffleAnimationInProgress);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(board->ShuffleAnimationInProgress);
    EXPECT_EQ(events, (std::vector<std::string>{"OnShuffleStarted", "OnShuffleFinished", "StepComplete"}));
    const std::vector<Pair>& pairs = animator->Pairs();
    ASSERT_EQ(pairs.size(), 8u);
    const std::map<int, Content*> after = Pieces();
    // Each pair is checked in both directions. As the eight pairs cover the board, this accounts
    // for all sixteen cells.
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(after.at(Place(a)), before.at(Place(b)))
            << a.ToString() << " holds the piece of " << b.ToString();
        EXPECT_EQ(after.at(Place(b)), before.at(Place(a)))
            << b.ToString() << " holds the piece of " << a.ToString();
    }
    // After the animation each piece hangs under its new cell and has its resting size and angle;
    // a tween cut short would leave the small scale or the tilt behind.
    for (Cell* cell : board->cells) {
        Content* piece = cell->GetContent();
        EXPECT_EQ(piece->transform()->parent(), cell->transform()) << cell->index.ToString();
        EXPECT_NEAR(piece->TileGo->transform()->localScale().x, 1, 1e-4) << cell->index.ToString();
        EXPECT_NEAR(piece->Build->transform()->localScale().y, 1, 1e-4) << cell->index.ToString();
        EXPECT_NEAR(piece->Build->transform()->localEulerZ(), 0, 1e-3) << cell->index.ToString();
    }

    EXPECT_EQ(StepLaunch(), stepBefore + 1) << "the shuffle is a step";
    std::shared_ptr<ProgressData> step = Progress::CurrentStep();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Operation, ProgressOperationType::Shuffle);
    ASSERT_EQ(step->ShuffleIndexes.size(), 8u);
    // The recorded map is walked alongside the animator's pairs, so it has to keep the order in
    // which the pairs were made and not sort them. Its keys and values are pointers, hence the
    // dereferencing.
    size_t i = 0;
    for (const auto& [from, to] : step->ShuffleIndexes) {
        EXPECT_EQ(*from, pairs[i].first) << "pair " << i << " in pairing order";
        EXPECT_EQ(*to, pairs[i].second) << "pair " << i;
        ++i;
    }
    EXPECT_TRUE(Progress::Instance().CanUndo());

    board->Shuffle();
    ASSERT_TRUE(Settle());
    // Completion handlers serve one shuffle. A caller that wants to hear about the next one has to
    // add its handler again.
    EXPECT_EQ(completions, 1) << "a second shuffle needs handlers of its own";
}

TEST_F(ShuffleAnimationTest, AnUndoneShuffleRestoresEveryPieceAndTheShufflePlayedAgainGivesTheSameBoard) {
    const std::map<int, Content*> start = Pieces();
    const std::string startPicture = Picture();
    board->Shuffle();
    ASSERT_TRUE(Settle());
    const std::map<int, Content*> shuffled = Pieces();
    const std::string shuffledPicture = Picture();
    const std::vector<Pair> firstPairs = animator->Pairs();
    int replaced = 0;
    // Counts content rewritten in a cell. An undo that rebuilt cells from saved data could produce
    // the same picture, and this counter tells it from one that trades the pieces back.
    for (Cell* cell : board->cells)
        cell->ReplaceContentData.Add([&](Cell&) { ++replaced; });
    // Drops the first shuffle's events, so the list below is the undo's alone.
    events.clear();

    ASSERT_TRUE(Progress::Instance().GetUndo());
    EXPECT_FALSE(Board::CanTap);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Pieces(), start) << "every piece is back in its own cell";
    EXPECT_EQ(Picture(), startPicture);
    EXPECT_EQ(replaced, 0) << "the pairs traded back alone restore the board";
    // An undo starts with the ordinary OnShuffleStarted but ends with OnUnShuffleFinished;
    // OnUnShuffleStarted is not raised on this path.
    EXPECT_EQ(events, (std::vector<std::string>{"UndoStarting Shuffle", "OnShuffleStarted",
                                                "OnUnShuffleFinished", "StepComplete from undo"}));
    EXPECT_FALSE(Progress::Instance().CanUndo())
        << "back on the arranged board, the game's first undoable one";

    engine::Random::InitState(987654321); // a new draw would differ
    board->Shuffle();
    ASSERT_TRUE(Settle());
    // A shuffle without given pairs draws new ones only when there is no undone shuffle to repeat,
    // so undoing and shuffling again cannot be used to look for a better board.
    EXPECT_EQ(animator->Pairs(), firstPairs) << "the undone shuffle's pairs are played again";
    EXPECT_EQ(Pieces(), shuffled);
    EXPECT_EQ(Picture(), shuffledPicture);
}

// One moment of a piece's vanish and drop, seconds after the shuffle started: where its part
// stands (what is not given is under way at that moment). The moments are taken half a
// millisecond before a tween ends or one and a half after the next has begun.
struct Moment {
    const char* name;
    // A function and not a number, because the end of the growing depends on the animator's own
    // scale-up time. It is asked after the shuffle has started.
    std::function<float(const ShuffleAnimation&)> at;
    // An empty value is skipped by the test.
    std::optional<float> y, degrees, scale;
};

// The moments must stand in rising time, since the clock only runs forward. With a scale-up time
// of 0.18 s the first is taken at 0.1795 s. The move from sunk and tilted to raised and upright
// happens while the tile is at scale 0.01, too small for the jump to be noticed.
const Moment kTileMoments[] = {
    {"the tile has grown and tilted", [](const auto& a) { return a.tileScaleUpTime - 0.0005f; }, 0, 5, 1.15f},
    {"the tile has sunk away", [](const auto&) { return 0.4495f; }, -1, -45, 0.01f},
    {"the tile is raised upright, about to drop", [](const auto&) { return 0.4525f; }, 0.24f, 0, 0.01f},
    {"the tile has landed", [](const auto&) { return 0.8005f; }, 0, 0, 1.02f},
    {"the tile is squashed", [](const auto&) { return 0.8505f; }, 0, 0, 0.98f},
    {"the tile rests", [](const auto&) { return 0.9025f; }, 0, 0, 1},
};

// The building's picture runs on times of its own: it finishes growing 0.05 s before the tile and
// is still waiting raised at 0.475 s. Near 0.75 s it has its size but is still falling, so no
// height is given; at 0.7805 s it is down but its scale is changing, so no scale is given.
const Moment kBuildingMoments[] = {
    {"the building has grown", [](const auto& a) { return a.buildScaleUpTime - 0.0005f; }, 0, 0, 1.1f},
    {"the building has sunk away", [](const auto&) { return 0.4495f; }, -1, -45, 0.01f},
    {"the building waits raised", [](const auto&) { return 0.475f; }, 0.7f, 0, 0.01f},
    {"the building has grown back", [](const auto&) { return 0.7505f; }, {}, 0, 1.02f},
    {"the building has landed", [](const auto&) { return 0.7805f; }, 0, 0, {}},
    {"the building is squashed", [](const auto&) { return 0.8255f; }, 0, 0, 0.98f},
    {"the building rests", [](const auto&) { return 0.9025f; }, 0, 0, 1},
};

TEST_F(ShuffleAnimationTest, ATileAndABuildingVanishAndDropOnTheirTimes) {
    // The first pair joins the level-1 tile at (0, 3) and the level-12 building at (3, 0).
    std::vector<Pair> pairs{{Index(0, 3), Index(3, 0)}, {Index(1, 0), Index(2, 0)},
                            {Index(0, 0), Index(1, 1)}, {Index(2, 1), Index(3, 1)},
                            {Index(0, 1), Index(0, 2)}, {Index(1, 2), Index(2, 2)},
                            {Index(3, 2), Index(1, 3)}, {Index(2, 3), Index(3, 3)}};
    // The hand-made pairs rely on these two pieces standing in these cells.
    ASSERT_EQ(Show(0, 3), "1.1");
    ASSERT_EQ(Show(3, 0), "6.12");
    const IndexMap map = MapOf(pairs);
    // Growing and shrinking together fill 0.45 s for both parts. With r = 0.18 the tile takes 0.18
    // + 0.27 and the building 0.13 + 0.32, so both are gone at the moment the pieces trade cells.
    const float r = animator->tileScaleUpTime;
    EXPECT_GE(r, 0.15f);
    EXPECT_LE(r, 0.2f);
    EXPECT_FLOAT_EQ(animator->buildScaleUpTime, r - 0.05f);
    EXPECT_FLOAT_EQ(animator->tileScaleDownTime, 0.45f - r);
    EXPECT_FLOAT_EQ(animator->buildScaleDownTime, 0.45f - (r - 0.05f));

    // Four runs: each of the two pieces has both a tile and a building picture, and each part is
    // followed separately. Both pieces are in the first pair, which starts without a wait, so the
    // moments count from the call.
    for (bool ofBuilding : {false, true})
        for (bool buildingPart : {false, true}) {
            const std::string which =
                std::string(ofBuilding ? "the level-12 building's " : "the level-1 tile's ") +
                (buildingPart ? "picture: " : "tile: ");
            // The previous run traded the pieces, so the board is laid out afresh.
            Arrange(AllApart);
            ASSERT_TRUE(Settle());
            // The piece is looked up before the shuffle because it changes cells halfway; the
            // transform pointer follows it to the other cell.
            Content* piece = ofBuilding ? PieceAt(3, 0) : PieceAt(0, 3);
            engine::Transform* part = buildingPart ? piece->Build->transform() : piece->TileGo->transform();
            const float start = engine::Time::time();
            board->Shuffle(&map);
            for (const Moment& m : buildingPart ? std::span<const Moment>(kBuildingMoments)
                                                : std::span<const Moment>(kTileMoments)) {
                // Steps of one millisecond stop at most about a millisecond past the wanted
                // moment, fine enough for samples taken this close to a tween's end.
                while (engine::Time::time() - start < m.at(*animator))
                    Step(1, 1.0f / 1000);
                if (m.y) {
                    EXPECT_NEAR(part->localPosition().y, *m.y, 0.03f) << which << m.name;
                }
                if (m.degrees) {
                    EXPECT_NEAR(part->localEulerZ(), *m.degrees, 1.0f) << which << m.name;
                }
                if (m.scale) {
                    EXPECT_NEAR(part->localScale().x, *m.scale, 0.03f) << which << m.name;
                    EXPECT_NEAR(part->localScale().y, *m.scale, 0.03f) << which << m.name;
                }
            }
            // The shuffle has to end before the next run, as one asked for while another runs is
            // refused.
            ASSERT_TRUE(Settle());
        }
}

TEST_F(ShuffleAnimationTest, ThePiecesTradeCellsWhenTheSecondHasVanishedAndTheNextPairWaitsItsTurn) {
    // Drawn here and handed in, so that the test knows which pair goes first and which second
    // before anything moves.
    const std::vector<Pair> pairs = ShuffleAnimation::RandomPairs(BoardOrder());
    const IndexMap map = MapOf(pairs);
    const std::map<int, Content*> pieces = Pieces();
    // Looks a piece up by the cell it had before the shuffle, wherever it is now.
    auto before = [&](const Index& i) {
        return pieces.at(Place(i));
    };
    const auto [a, b] = pairs.front();
    const auto [c, d] = pairs[1];
    const float start = engine::Time::time();
    board->Shuffle(&map);
    auto advanceTo = [&](float t) {
        while (engine::Time::time() - start < t)
            Step(1, 1.0f / 1000);
    };
    // The wait between two pairs is somewhere from 0.03 to 0.1 s. At 0.028 s the second pair must
    // be untouched, and at 0.103 s it must have begun to grow.
    advanceTo(0.03f - 0.002f);
    EXPECT_FLOAT_EQ(before(c)->TileGo->transform()->localScale().x, 1)
        << "the second pair waits 0.03 s at least";
    advanceTo(0.1f + 0.003f);
    EXPECT_NE(before(c)->TileGo->transform()->localScale().x, 1) << "and 0.1 s at most";
    // The trade falls between these two samples, around 0.45 s, when both pieces of the first pair
    // have shrunk away.
    advanceTo(0.449f);
    EXPECT_EQ(At(a.x, a.y)->GetContent(), before(a)) << "not yet";
    advanceTo(0.4525f);
    EXPECT_EQ(At(a.x, a.y)->GetContent(), before(b));
    EXPECT_EQ(At(b.x, b.y)->GetContent(), before(a));
    // The piece moves in space along with the change of cell; depth is not compared.
    engine::Vector3 moved = before(a)->transform()->position(), cell = At(b.x, b.y)->Position();
    EXPECT_NEAR(moved.x, cell.x, 1e-4);
    EXPECT_NEAR(moved.y, cell.y, 1e-4);
    // With its wait of at least 0.03 s the second pair cannot trade before about 0.48 s, so at
    // 0.4525 s it still holds its own pieces.
    EXPECT_EQ(At(c.x, c.y)->GetContent(), before(c)) << "the second pair trades later";
    EXPECT_EQ(At(d.x, d.y)->GetContent(), before(d));
    ASSERT_TRUE(Settle());
}

TEST_F(ShuffleAnimationTest, TheWholeShuffleLastsItsPairWaitsAndOnePiecesTime) {
    // The -1 stands for not finished. If the completion does not come within three seconds the
    // loop ends and the negative duration fails the lower bound.
    float finished = -1;
    animator->OnComplete.Add([&] { finished = engine::Time::time(); });
    const float start = engine::Time::time();
    board->Shuffle();
    while (finished < 0 && engine::Time::time() - start < 3)
        Step(1, 1.0f / 1000);
    const float lasted = finished - start;
    // The bounds come to 0.21 + 0.9 = 1.11 s and 0.7 + 0.91 = 1.61 s; the upper one leaves 0.01 s
    // for the steps.
    EXPECT_GE(lasted, 7 * 0.03f + 0.9f) << "seven waits between eight pairs, then one piece's 0.9 s";
    EXPECT_LE(lasted, 7 * 0.1f + 0.91f);
}

struct RefusedShuffle {
    const char* name;
    std::vector<std::pair<Index, Index>> pairs;
    const char* logLine;
};

// The board is four cells wide, so x = 4 is the first column off it. A cell paired with itself
// counts as used twice and gets the same message as one shared by two pairs.
const RefusedShuffle kRefusedShuffles[] = {
    {"a pair off the board", {{Index(0, 0), Index(4, 0)}}, "a pair of the shuffle lies off the board"},
    {"a cell in two pairs",
     {{Index(0, 0), Index(1, 0)}, {Index(2, 0), Index(0, 0)}},
     "a cell of the shuffle is in two pairs"},
    {"a cell with itself", {{Index(2, 2), Index(2, 2)}}, "a cell of the shuffle is in two pairs"},
    {"no pair", {}, "the shuffle's pairs are not recorded"},
};

TEST_F(ShuffleAnimationTest, PairsThatDoNotFitTheBoardAreRefusedAndChangeNothing) {
    const std::string picture = Picture();
    const int step = StepLaunch();
    for (const RefusedShuffle& c : kRefusedShuffles) {
        SCOPED_TRACE(c.name);
        // Two of the cases expect the same line, so one left from the case before would satisfy
        // the check.
        logs->Clear();
        const IndexMap map = MapOf(c.pairs);
        board->Shuffle(&map);
        // A refused shuffle must leave taps allowed: with no animation to finish, nothing would
        // allow them again.
        EXPECT_TRUE(Board::CanTap);
        EXPECT_FALSE(board->ShuffleAnimationInProgress);
        EXPECT_FALSE(animator->IsPlaying());
        EXPECT_TRUE(logs->Has(LogLevel::Warning, c.logLine));
        // Longer than the roughly 1 s that two pairs would need, so a shuffle that had started
        // after all would have changed the picture or recorded a step by now.
        Advance(1.5f);
        EXPECT_EQ(Picture(), picture);
        EXPECT_EQ(StepLaunch(), step);
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(ShuffleAnimationTest, AShuffleAskedForWhileOneRunsIsRefused) {
    board->Shuffle();
    // A full shuffle lasts at least 1.11 s, so at 0.2 s the first is still under way.
    Advance(0.2f);
    logs->Clear();
    board->Shuffle();
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "A shuffle is already running"));
    ASSERT_TRUE(Settle());
    // The second call neither restarts the first shuffle nor queues behind it: one start, one
    // finish and one step remain.
    EXPECT_EQ(events, (std::vector<std::string>{"OnShuffleStarted", "OnShuffleFinished", "StepComplete"}))
        << "one shuffle, one step";
}

} // namespace
