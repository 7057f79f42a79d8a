/*
 * Pins the default values and small helpers of the board's event arguments, and the raising and
 * clearing of its static events. The argument tests need no board and run without a fixture. The
 * listener test subscribes to events shared by the whole program, so its fixture clears them
 * afterwards.
 */
#include "board/Board.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BoardEventArgsTest, Defaults) {
    StepEventArgs step;
    EXPECT_TRUE(step.Levels.empty());
    EXPECT_TRUE(step.LevelsMatched.empty());
    EXPECT_TRUE(step.CountLevels.empty());
    EXPECT_FALSE(step.FirstStep);
    EXPECT_FALSE(step.FromUndo);
    EXPECT_EQ(GameStartEventArgs().startGameType, StartGameType::Last);
    EXPECT_EQ(ChangeLayerEventArgs().layer, 0);
    EXPECT_EQ(UndoEventArgs(ProgressOperationType::Shuffle).operationType, ProgressOperationType::Shuffle);
    // The number is pinned along with the name, so an operation inserted before this one would
    // fail here.
    EXPECT_EQ(static_cast<int>(ProgressOperationType::Building24LevelDestroy), 5);
    EXPECT_EQ(static_cast<int>(StartGameType::New), 1);
}

TEST(BoardEventArgsTest, HighLevelGroupsAndHeroNames) {
    struct Case {
        const char* name;
        std::vector<int> matched;
        bool high;
    };
    // The limit lies between 9 and 10, and one entry is enough: {0, 9, 3} is not high while {0,
    // 10, 3} is.
    const Case cases[] = {{"none", {}, false},
                          {"all zero", std::vector<int>(16, 0), false},
                          {"a 9", {0, 9, 3}, false},
                          {"a 10", {0, 10, 3}, true}};
    for (const auto& c : cases) {
        StepEventArgs step;
        step.LevelsMatched = c.matched;
        EXPECT_EQ(step.IsCanMatchingHightLevel(), c.high) << c.name;
    }

    NewGameStartingEventArgs starting({HeroId::Hero01, HeroId::Hero12, HeroId::Hero22});
    EXPECT_EQ(starting.HeroesText(), "Hero01, Hero12, Hero22");
    EXPECT_EQ(NewGameStartingEventArgs().HeroesText(), "");
    GameOverEventArgs over;
    over.Heroes = {HeroId::Hero05};
    EXPECT_EQ(over.HeroesText(), "Hero05");
}

class BoardEventsTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The handlers capture locals of the test body by reference, so none may stay subscribed
        // once that body has returned.
        Board::ClearStaticEvents();
        EngineFixture::TearDown();
    }
};

TEST_F(BoardEventsTest, ListenersCompareTheStartTypeNotTheObject) {
    std::vector<std::string> calls;
    Board::GameStarting() += [&](const GameStartEventArgs& e) {
        calls.push_back(e.startGameType == StartGameType::New ? "starting new" : "starting last");
    };
    Board::GameStart() += [&](Board& board, const GameStartEventArgs& e) {
        EXPECT_EQ(&board, Board::Instance());
        calls.push_back(e.startGameType == StartGameType::New ? "start new" : "start last");
    };
    // Each call passes a freshly made argument object, so a listener can recognise the kind of
    // start only by its startGameType value.
    Board::GameStarting()(GameStartEventArgs::NewGame());
    Board::GameStart()(*Board::Instance(), GameStartEventArgs::LastGame());
    EXPECT_EQ(calls, (std::vector<std::string>{"starting new", "start last"}));

    Board::ClearStaticEvents();
    EXPECT_FALSE(Board::GameStarting().HasHandlers());
    EXPECT_FALSE(Board::GameStart().HasHandlers());
}

} // namespace
