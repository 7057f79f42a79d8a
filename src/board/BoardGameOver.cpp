// The end of a game: the no-moves entry, the two endings with their report and windows, the
// immediate promotion, the clearing of the board and the way back to a new game.

#include "board/Board.h"

#include "board/BoardWorld.h"
#include "board/Cell.h"
#include "board/SessionController.h"
#include "engine/Log.h"
#include "foundation/ActionExtension.h"
#include "foundation/Application.h"
#include "localization/Texts.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <memory>
#include <utility>

namespace {

// How far below its cell a piece falls when the board is cleared.
constexpr float ClearFall = 15.4f;

// The tournament result window, whose continuation leads on to the hero choice.
void OpenTournamentResult(engine::Ref<Board> board) {
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    param->Action = [board] {
        if (Board* b = board.get())
            b->OpenHeroesChoose();
    };
    WindowManager::Open(WindowID::TournamentResult, param);
}

} // namespace

void Board::GameOverDialog() {
    if (!BoardWorld::Current().TutorialGiftGiven()) {
        Shuffle();
        return;
    }
    if (BoardWorld::Current().TournamentEnded())
        return;
    PopupManager::Open(PopupID::GameOverDialog, nullptr);
}

void Board::GameOver() { EndGame(false); }

void Board::GameOverManually() { EndGame(true); }

void Board::EndGame(bool manually) {
    IsGameOver = true;
    clearedSinceGameOver_ = false;
    if (manually)
        RestartInProgress = true;
    GameOverEventArgs args;
    args.Scores = Score();
    args.ScoresWithoutHeroes = ScoreCalculateWith24LevelBuildings(Containers.Scores());
    args.MaxLevel = MaxLevel();
    args.Steps = SessionController::Instance().Moves();
    args.Heroes = BoardWorld::Current().EquippedHeroes();
    // The results window must exist to hear GameFinished.
    WindowManager::Get(WindowID::GameOverResult);
    GameFinished().SafeInvoke(args);
    if (!manually)
        ResetGameNothigMatch().SafeInvoke(args);
    else if (!BoardWorld::Current().TournamentEnded())
        ResetGameManually().SafeInvoke(args);
    SwipeCellsDownComplete();
    EnterPhase(BoardPhase::GameOver);
}

bool Board::IsPromotionDue() {
    if (!BoardWorld::Current().PromotionScoreReached())
        return false;
    return Marvolt::Brickmoor::App::Application::CheckInternetConnection();
}

void Board::SwipeCellsDownComplete() {
    EnterPhase(BoardPhase::GameOver);
    engine::Ref<Board> self(this);
    BoardWorld& world = BoardWorld::Current();
    if (world.TournamentEnded()) {
        OpenTournamentResult(self);
    } else {
        if (IsPromotionDue()) {
            OpenTournamentResult(self);
            // Its time is up: it ends now, and the results' close clears the board.
            world.EndTournamentNow();
        }
        world.PlayConfetti();
        WindowManager::Open(WindowID::GameOverResult, nullptr);
    }
    OnGameRetry.SafeInvoke(*this, GameRetryEventArgs());
}

void Board::RetryDialog() {
    auto dialog = std::make_shared<Marvolt::UI::DialogData>(Marvolt::Localization::Texts::Dialog_restart(),
                                                            MentorEmotion::Panic, MentorAlign::Center);
    engine::Ref<Board> self(this);
    dialog->ClickPositive = [self] {
        if (Board* board = self.get())
            board->GameOverManually();
    };
    dialog->ClickNegative = [self] {
        if (Board* board = self.get())
            board->CheckGameOver2();
    };
    PopupManager::Open(PopupID::Dialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
}

void Board::DropAllPieces(std::function<void()> lastGone) {
    if (cells.empty()) {
        Marvolt::SafeInvoke(lastGone);
        return;
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell* cell = cells[i];
        engine::Vector3 below = cell->Position();
        below.y -= ClearFall;
        const bool last = i + 1 == cells.size();
        cell->SendContentToPosition(below, last ? lastGone : nullptr, last);
    }
}

void Board::Clear() {
    clearedSinceGameOver_ = true;
    DropCellsOnTrashStarting().SafeInvoke(DropCellsOnBoardEventArgs());
    engine::Ref<Board> self(this);
    DropAllPieces([self] {
        if (Board* board = self.get())
            board->Retry();
    });
}

void Board::SwipeCellsDown(std::function<void()> complete) {
    EnterPhase(BoardPhase::Clearing);
    DropAllPieces(std::move(complete));
}

void Board::Retry() {
    BoardWorld& world = BoardWorld::Current();
    world.StopConfetti();
    if (!world.FirstGameBeforeTutorials()) {
        WindowManager::Open(WindowID::HeroChoose, nullptr);
        return;
    }
    world.LoadTutorialLevelWithFinger();
}

void Board::OpenHeroesChoose() {
    if (!WindowManager::IsStackEmpty())
        engine::Log::Info("Not Closed Window: " + WindowManager::TopName());
    if (clearedSinceGameOver_ && IsGameOver) {
        // The results' close has cleared the board and the hero choice is on its way.
        engine::Log::Info("The board was cleared already after this game");
        return;
    }
    Clear();
}

void Board::GameOverAfterTutorialTournament() {
    IsGameOver = true;
    clearedSinceGameOver_ = false;
    OnGameRetry.SafeInvoke(*this, GameRetryEventArgs());
    Clear();
}
