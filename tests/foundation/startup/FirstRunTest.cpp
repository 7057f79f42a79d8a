// The first run as a new player meets it, headless and seeded: the intro comics, then the
// first game. The comics end the first run the way the tutorials end it, so the first game
// already plays by the rules of every later game: the third tile colour from its move on, the
// no-moves dialog for a board without a group, paid boosters and the game menu's back key.
// A record saved before the comics ended the first run gets the same rules at its next start
// and keeps its saved board.

#include "StartupFixture.h"

#include "board/Content.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/PoolContent.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "chests/FreeGift.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "foundation/Storage.h"
#include "missions/Missions.h"
#include "screens/UISideGameplay.h"
#include "settings/Settings.h"
#include "store/ConsumableButton.h"
#include "store/SpecialOffers.h"
#include "store/SpecialOffersPack.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialData.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

using Marvolt::Brickmoor::Settings;
using Marvolt::Brickmoor::Tutorials::Tutorial;

constexpr uint64_t Seed = 7;

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack;

class FirstRunTest : public startup_testing::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        engine::Random::InitState(Seed);
    }
    // Frames until the board rests with no popup or window over it; a no-moves dialog on the
    // way counts as resting too (its own test looks at it).
    bool Settle() {
        return RunUntil(
            [] {
                return Board::CanTap && WindowManager::IsStackEmpty() &&
                       (PopupManager::IsQueueEmpty() || PopupManager::Opened() == PopupID::GameOverDialog);
            },
            10);
    }
    static int TilesOfColour(int colour) {
        int count = 0;
        for (Board::Cell* cell : Board::Instance()->cells)
            if (Content* piece = cell->GetContent(); piece && piece->Type() == colour)
                ++count;
        return count;
    }
    static bool Stuck() { return PopupManager::IsExistOnQueue(PopupID::GameOverDialog); }
    // The pieces become a chequer of green and yellow tiles, and the board checks itself.
    static void MakeStuck() {
        Board* board = Board::Instance();
        for (Board::Cell* cell : board->cells) {
            const int colour = 1 + (cell->index.x + cell->index.y) % 2;
            cell->GetContent()->SetData(
                ContentData(colour, 1, LevelInfo::GetScoreByLevel(1), LevelInfo::GetPopulationByLevel(1)));
        }
        board->CheckHeroConverToBuild(false);
    }
    using StartupFixture::Tap;
    static void Tap(ConsumableButton* button) { button->Item->OnClick.SafeInvoke(); }
    int CountOf(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

TEST_F(FirstRunTest, TheComicsEndTheFirstRunWithTheFlagsTheTutorialsLeave) {
    ASSERT_TRUE(FirstStartToBoard()) << testing::PrintToString(journal);
    EXPECT_TRUE(Tutorial::SwipeCompleted());
    EXPECT_EQ(Tutorial::TournamentFlag(), 6) << "the tutorial tournament's last step";
    EXPECT_TRUE(Tutorial::IsGiftGiven());
    EXPECT_FALSE(Tutorial::IsFirstStartGameBeforeTutorials());
    EXPECT_TRUE(Tutorial::IsCompleted());
    EXPECT_TRUE(Tutorial::IsTournamentComplete());
    EXPECT_EQ(CountOf("Board.GameStart New CanTap"), 1) << "the comics' board is the first game";
    EXPECT_TRUE(Missions::Missions::IsRunning()) << "the missions start with the end of the first run";
    EXPECT_NEAR(Missions::Missions::MissionSpecial().ActiveReward()->SecondsLeftUntilAvailable(), 15 * 60, 2)
        << "the first free chest comes a quarter of an hour later";

    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    auto saved = Marvolt::Storage::Load<TutorialData>(Tutorial::Instance().FileName());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsComplete && saved->IsTournamentComplete && saved->IsGiftGiven);
    EXPECT_FALSE(saved->IsFirstStartGameBeforeTutorials);
    EXPECT_EQ(saved->TournamentFlag, 6);
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Warning));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Error));
}

TEST_F(FirstRunTest, TheFirstFreeGiftCountsDownSevenMinutesFromTheFirstBoard) {
    ASSERT_TRUE(FirstStartToBoard()) << testing::PrintToString(journal);
    FreeGift* gift = FreeGift::Instance();
    ASSERT_NE(gift, nullptr) << "the HUD holds the button";
    const double left = SpecialOffers::Offers().DurationFreeGiftSecondsLeft();
    EXPECT_NEAR(left, 7 * 60, 15) << "2 minutes beyond the delay of 5";
    EXPECT_FALSE(gift->Available());
    EXPECT_FALSE(Tutorial::IsMovieTutorialCompleted()) << "the first gift is still guided";
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    const auto saved = Marvolt::Storage::Load<SpecialOffersPack>(SpecialOffersPack::FilePath());
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->DurationFreeGiftSecondsLeft(), left, 1) << "saved at the first run's end";
}

TEST_F(FirstRunTest, TheFirstGameDealsTheThirdColourFromItsMoveOn) {
    ASSERT_TRUE(FirstStartToBoard()) << testing::PrintToString(journal);
    Tutorial::SetIsEasyMissionCompleted(true); // no first-mission lesson between the moves
    const int threshold = PoolContent::EasyMatchingCount();
    ASSERT_GT(threshold, 3);
    SessionController& session = SessionController::Instance();
    while (session.Moves() < threshold) {
        EXPECT_EQ(PoolContent::MaxType, 2) << "move " << session.Moves() << ": two colours so far";
        EXPECT_EQ(TilesOfColour(3), 0) << "move " << session.Moves();
        ASSERT_TRUE(PlayOneMove()) << "move " << session.Moves();
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(Stuck()) << "seed " << Seed << " plays to the threshold";
    }
    EXPECT_EQ(PoolContent::MaxType, 3) << "the third colour comes at move " << threshold;
    for (int more = 0; more < 40 && TilesOfColour(3) == 0 && !Stuck(); ++more) {
        ASSERT_TRUE(PlayOneMove());
        ASSERT_TRUE(Settle());
    }
    EXPECT_GT(TilesOfColour(3), 0) << "a white tile is dealt";
}

TEST_F(FirstRunTest, AFirstGameBoardWithoutAGroupOpensTheNoMovesDialog) {
    ASSERT_TRUE(FirstStartToBoard()) << testing::PrintToString(journal);
    bool shuffled = false;
    Board::Instance()->OnShuffleStarted.Add([&shuffled] { shuffled = true; });
    MakeStuck();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Opened() == PopupID::GameOverDialog; }, 5));
    EXPECT_FALSE(shuffled) << "the board does not shuffle itself for free";
}

TEST_F(FirstRunTest, InTheFirstGameShuffleAndChangeArePaidLikeDestroy) {
    ASSERT_TRUE(FirstStartToBoard()) << testing::PrintToString(journal);
    Store& store = Store::Instance();
    store.BuyShuffle(1, "test");
    store.BuyChange(1, "test");
    store.BuyDestroy(1, "test");
    for (auto set : {&Tutorial::SetShuffleTutorialCompleted, &Tutorial::SetChangeTutorialCompleted,
                     &Tutorial::SetDestroyTutorialCompleted, &Tutorial::SetIsEasyMissionCompleted})
        set(true);
    Settings::Instance().SetShowDialog(false);
    UISideGameplay* hud = UISideGameplay::Instance();
    Board* board = Board::Instance();
    ASSERT_TRUE(hud && board);

    Tap(hud->ShuffleButton.get());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(store.ShuffleCount(), 0) << "the shuffle is paid";

    Board::Cell* first = nullptr;
    Board::Cell* second = nullptr;
    for (Board::Cell* cell : board->cells)
        for (Board::Cell* next : cell->cellsNext)
            if (!first && cell->GetContent()->Type() != next->GetContent()->Type()) {
                first = cell;
                second = next;
            }
    ASSERT_TRUE(first && second);
    Tap(hud->ChangeButton.get());
    ASSERT_TRUE(board->IsChangeAttention);
    first->OnClickInChangeAttention();
    second->OnClickInChangeAttention();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(store.ChangeCount(), 0) << "the swap is paid";

    Tap(hud->DestroyButton.get());
    ASSERT_TRUE(board->IsDestroyAttention);
    const engine::Vector3 at = board->cells.front()->Position();
    Tap({at.x, at.y});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(store.DestroyCount(), 0) << "the destroy is paid";

    // With none left each booster asks for more instead of acting for free.
    Tap(hud->ShuffleButton.get());
    Step(3);
    EXPECT_TRUE(PopupManager::IsExistOnQueue(PopupID::DialogShuffleExpended));
    EXPECT_FALSE(board->ShuffleAnimationInProgress);
}

TEST_F(FirstRunTest, EscapeOnTheFirstGamesBoardOpensTheExitPopup) {
    ASSERT_TRUE(FirstStartToBoard()) << testing::PrintToString(journal);
    ASSERT_TRUE(Settle());
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsExistOnQueue(PopupID::ExitDialog); }, 2));
}

TEST_F(FirstRunTest, ARecordSavedBeforeTheComicsEndedTheFirstRunKeepsItsBoardAndGetsTheLaterRules) {
    // The record as the game wrote it when the comics only dealt the first board.
    ASSERT_TRUE(FirstStartToBoard());
    ASSERT_TRUE(PlayOneMove());
    ASSERT_TRUE(PlayOneMove());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    auto before = std::make_shared<TutorialData>();
    before->SwipeCompleted = true;
    Marvolt::Storage::Save(before, Tutorial::Instance().FileName());
    const int moves = SessionController::Instance().Moves();
    const uint64_t score = Board::Instance()->Score();

    Launch(true);
    ASSERT_TRUE(RunToPlayableBoard()) << testing::PrintToString(journal);
    EXPECT_EQ(CountOf("Board.GameStart Last CanTap"), 1) << "the saved board resumes";
    EXPECT_EQ(SessionController::Instance().Moves(), moves);
    EXPECT_EQ(Board::Instance()->Score(), score);
    EXPECT_TRUE(Tutorial::IsCompleted());
    EXPECT_TRUE(Tutorial::IsTournamentComplete());
    EXPECT_TRUE(Tutorial::IsGiftGiven());
    EXPECT_FALSE(Tutorial::IsFirstStartGameBeforeTutorials());
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Warning));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Error));
}

} // namespace
