/*
 * Runs the game board: builds the grid over several frames, deals or restores a game and carries
 * each step through until the board rests. A merge, a destroyed building or a cleared top-level
 * building leads to SwipeCells; the hero checks follow (CheckHeroConverToBuild,
 * TurnHeroesIntoBuilds, CheckHeroRepaintTiles) and end in Check, which scores the board, announces
 * the step and looks for remaining moves. An undo puts the stored data back and enters the same
 * chain through UseUndo. Animations report back through callbacks that hold a Ref and test it
 * first, since the board may be gone by then.
 */
#include "board/Board.h"

#include "board/BoardTemplates.h"
#include "board/BoardWorld.h"
#include "board/BuildDestroyEventArgs.h"
#include "board/Cell.h"
#include "board/CellAdapter.h"
#include "board/Content.h"
#include "board/ContentAnimation/PaintBoardAnimation.h"
#include "board/ContentAnimation/UnDestroy.h"
#include "board/ContentData.h"
#include "board/IRepaintBoard.h"
#include "board/LevelInfo.h"
#include "board/MatchingData.h"
#include "board/PoolContent.h"
#include "board/Progress.h"
#include "board/ProgressData.h"
#include "board/RepaintData.h"
#include "board/SessionController.h"
#include "board/ShuffleAnimation.h"
#include "common/HeroSprites.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/NumberExtension.h"
#include "foundation/PoolObjects.h"
#include "foundation/TickTimer.h"
#include "localization/Texts.h"
#include "ui/Blur.h"
#include "ui/DialogData.h"
#include "ui/MenuManager.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <set>
#include <utility>

using Marvolt::Brickmoor::AttentionState;
using Marvolt::Brickmoor::BuildDestroyEventArgs;

namespace {

// The board's static events, one set a process (made on first use, forgotten by a reset).
struct BoardEvents {
    Marvolt::Event<const GameStartEventArgs&> gameStarting;
    Marvolt::Event<const NewGameStartingEventArgs&> newGameStarting;
    Marvolt::Event<Board&, const GameStartEventArgs&> gameStart;
    Marvolt::Event<const StepEventArgs&> stepComplete;
    Marvolt::Event<const MatchingCompleteEventArgs&> matchingComplete;
    Marvolt::Event<Board&, const UndoEventArgs&> undoStarting;
    Marvolt::Event<const GameOverEventArgs&> gameFinished;
    Marvolt::Event<const GameOverEventArgs&> resetGameNothigMatch;
    Marvolt::Event<const GameOverEventArgs&> resetGameManually;
    Marvolt::Event<const DropCellsOnBoardEventArgs&> dropCellsOnBoardStarting;
    Marvolt::Event<const DropCellsOnBoardEventArgs&> dropCellsOnTrashStarting;
    Marvolt::Event<bool> destroyAttentionChanged;
    Marvolt::Event<> building24LevelDestroyed;
    Marvolt::Event<const Index&, const std::string&> repaintCompleted;
    Marvolt::Event<> gameOverIgnored;
    Marvolt::Event<> checkHeroIngnored;
};

BoardEvents& StaticEvents() { return engine::ProcessWide<BoardEvents>(); }

} // namespace

// clang-format off
Marvolt::Event<const GameStartEventArgs&>& Board::GameStarting() { return StaticEvents().gameStarting; }
Marvolt::Event<const NewGameStartingEventArgs&>& Board::NewGameStarting() { return StaticEvents().newGameStarting; }
Marvolt::Event<Board&, const GameStartEventArgs&>& Board::GameStart() { return StaticEvents().gameStart; }
Marvolt::Event<const StepEventArgs&>& Board::StepComplete() { return StaticEvents().stepComplete; }
Marvolt::Event<const MatchingCompleteEventArgs&>& Board::MatchingComplete() { return StaticEvents().matchingComplete; }
Marvolt::Event<Board&, const UndoEventArgs&>& Board::UndoStarting() { return StaticEvents().undoStarting; }
Marvolt::Event<const GameOverEventArgs&>& Board::GameFinished() { return StaticEvents().gameFinished; }
Marvolt::Event<const GameOverEventArgs&>& Board::ResetGameNothigMatch() { return StaticEvents().resetGameNothigMatch; }
Marvolt::Event<const GameOverEventArgs&>& Board::ResetGameManually() { return StaticEvents().resetGameManually; }
Marvolt::Event<const DropCellsOnBoardEventArgs&>& Board::DropCellsOnBoardStarting() { return StaticEvents().dropCellsOnBoardStarting; }
Marvolt::Event<const DropCellsOnBoardEventArgs&>& Board::DropCellsOnTrashStarting() { return StaticEvents().dropCellsOnTrashStarting; }
Marvolt::Event<bool>& Board::DestroyAttentionChanged() { return StaticEvents().destroyAttentionChanged; }
Marvolt::Event<>& Board::Building24LevelDestroyed() { return StaticEvents().building24LevelDestroyed; }
Marvolt::Event<const Index&, const std::string&>& Board::RepaintCompleted() { return StaticEvents().repaintCompleted; }
Marvolt::Event<>& Board::GameOverIgnored() { return StaticEvents().gameOverIgnored; }
Marvolt::Event<>& Board::CheckHeroIngnored() { return StaticEvents().checkHeroIngnored; }
// clang-format on

Board::Board()
    : Containers([this] {
          std::vector<IBoardCell*> list;
          for (Cell* cell : cells)
              list.push_back(cell);
          return list;
      }) {
    // The events, the cell map and the last scores are static and outlive a board, so a reset has
    // to empty them separately.
    engine::Resettable::Register(&Board::ClearStaticEvents);
}

void Board::ClearStaticEvents() {
    // Assigning a fresh set drops the handlers of every static event at once.
    StaticEvents() = BoardEvents();
    cellsDictionary.clear();
    EnterPhase(BoardPhase::NotStarted);
    LastScores = 0;
    Building24LevelScore = 0;
    IsNothingMatching = false;
    aspectRatioKoef = 1;
}

// The handlers removed here capture this board but hang on static events and on the world, which
// outlive it. One left behind would be called on a destroyed board.
void Board::OnDestroy() {
    Unhook();
    StopAwakeAnim();
    StepComplete().Remove(awakeStepHandler_);
    awakeStepHandler_ = 0;
    _awakeAnimTimer.reset();
    SingletonBehaviour::OnDestroy();
}

// ---- The grid ------------------------------------------------------------------------------

void Board::AddCell(int x, int y) {
    const float k = aspectRatioKoef;
    Index at(x, y);
    // Created inactive, so that the cell has its index before it is switched on.
    auto* go = engine::GameObject::Create("Cell " + at.ToString(), nullptr, false);
    go->AddComponent<TouchItem>();
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = {3.2f, 3.2f, 0};
    auto* cell = go->AddComponent<Cell>();
    cell->index = at;
    go->SetActive(true);
    cells.push_back(cell);
    cellsDictionary[at] = cell;
    cell->OnSelectedForDestroy.Add([this](Cell& picked) { Cell_SelectedForDestroy(picked); }, this);
    // Column 0 stands at x = -5.46 k and row 0 at 5.46 k below the centre; each further column or
    // row adds tileDistance k. Row numbers therefore grow upwards, which is what Index::up and the
    // falls towards row 0 rely on.
    go->transform()->SetPosition(
        {-5.46f * k + tileDistance * k * x, center.y - 5.46f * k + tileDistance * k * y, 0});
    go->transform()->SetParent(transform(), true);
    // Set after the parenting, so that the scale is 1 relative to the board.
    go->transform()->SetLocalScale({1, 1, 1});
}

void Board::AddAdapters(int column) {
    // The distance from a cell's middle to the connector on its right or upper side, scaled by the
    // same factor as the grid.
    const float half = 1.82f * aspectRatioKoef;
    for (int y = 0; y < Size; ++y) {
        Cell* cell = GetCell(Index(column, y));
        if (!cell)
            continue;
        auto place = [&](Cell* neighbour, AdapterType type, engine::Vector3 at) {
            if (!neighbour)
                return;
            engine::GameObject* original = Marvolt::PoolObjects::LoadTemplate(
                type == AdapterType::Horizontal ? BoardTemplates::AdapterHorizontalName
                                                : BoardTemplates::AdapterVerticalName);
            // With no template to copy, the connector is built directly, so a missing template
            // does not leave a gap.
            engine::GameObject* go = original ? engine::Instantiate(original, transform())
                                              : BoardTemplates::Adapter(type, transform());
            go->SetActive(true);
            go->transform()->SetPosition(at);
            go->transform()->SetLocalScale({1, 1, 1});
            go->GetComponent<CellAdapter>()->Initialization(cell, neighbour, type);
        };
        engine::Vector3 p = cell->Position();
        // Only the right and upper neighbours are asked, so a pair gets one connector and not two:
        // (0,0) makes the one to (1,0), and (1,0) does not make it again. At the right and top
        // edges the neighbour is null and nothing is placed.
        place(GetCellRight(cell), AdapterType::Horizontal, {p.x + half, p.y, 0});
        place(GetCellUp(cell), AdapterType::Vertical, {p.x, p.y + half, 0});
    }
}

// Spreads the building over many frames: one for each connector template, each row of cells and
// each column of connectors, so that no single frame carries it all. Code that runs between these
// frames sees a partial grid; created_ is set only at the end.
engine::Routine Board::Create() {
    Animator();
    BoardTemplates::Register();
    Marvolt::PoolObjects::LoadTemplate(BoardTemplates::AdapterHorizontalName);
    co_await engine::WaitForNextFrame();
    Marvolt::PoolObjects::LoadTemplate(BoardTemplates::AdapterVerticalName);
    co_await engine::WaitForNextFrame();
    // Rows are the outer loop, so the cell list runs from the bottom row up and from left to right
    // within a row. Searches that return the first matching cell follow this order.
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x)
            AddCell(x, y);
        co_await engine::WaitForNextFrame();
    }
    // The board moves once the cells are its children, so they move along. The connectors come
    // afterwards because they are placed from the cells' positions.
    transform()->SetPosition({0, aspectRatioKoef == 1 ? -0.4f : -1.0f, 0});
    for (int column = 0; column < Size; ++column) {
        AddAdapters(column);
        co_await engine::WaitForNextFrame();
    }
    // The neighbour lists are taken from the cell map, so they can be filled only when the whole
    // grid exists.
    LinkCells();
    created_ = true;
}

void Board::LinkCells() {
    for (Cell* cell : cells)
        cell->cellsNext = GetCellsNearby(cell);
}

// ---- Start-up ------------------------------------------------------------------------------

void Board::OnGameLoad() {
    // Drops the handlers of an earlier load first; otherwise a second load would have each event
    // handled twice.
    Unhook();
    std::tie(cheatAddHandler_, cheatRemoveHandler_) =
        BoardWorld::Current().AddCheatScore([this](uint64_t amount) { OnCheatsScoreAdded(amount); },
                                            [this](uint64_t amount) { OnCheatsScoreRemoved(amount); });
    destroyAttentionHandler_ = Cell::BuildDestroyAttention().Add(
        [this](const BuildDestroyEventArgs& a) { Cell_BuildDestoryAttention(a); });
    destroyStartHandler_ =
        Cell::BuildDestroyStart().Add([this](const BuildDestroyEventArgs& a) { Cell_BuildDestroyStart(a); });
    destroyCompleteHandler_ = Cell::BuildDestroyComplete().Add(
        [this](const BuildDestroyEventArgs& a) { Cell_BuildDestroyComplete(a); });
    destroyCancelHandler_ = Cell::BuildDestroyCancel().Add(
        [this](const BuildDestroyEventArgs& a) { Cell_BuildDestroyCancel(a); });
    cleared24Handler_ = Building24LevelDestroyed().Add([this] { Cell_24LevelBuildingDestroyed(); });

    // The board hangs under the gameplay side menu, which is looked up only while the main menu is
    // the game's. Without it the error is logged, the board keeps its parent and loading goes on.
    Marvolt::UI::SideMenu* gameplay =
        MenuManager::mainMenuId() == MenuID::Game ? SideMenuManager::Get(SideMenuID::Gameplay) : nullptr;
    if (gameplay)
        transform()->SetParent(gameplay->transform(), true);
    else
        engine::Log::Error("Fail");

    IsGameLoaded = true;
    // An existing timer means an earlier load has already added the step handler, so it is not
    // added a second time.
    if (!_awakeAnimTimer) {
        awakeStepHandler_ = StepComplete().Add([this](const StepEventArgs&) { OnBoardStepComplete(); });
        StartAwakeTimer();
    }
    OnGameLoaded.SafeInvoke();
    BoardWorld& world = BoardWorld::Current();
    // A game starts here for a player who has completed the tutorial, or for one who has neither
    // the gift nor the after-comics mark yet. With the gift given and the tutorial unfinished, for
    // example, nothing starts from here.
    if (world.TutorialCompleted() || (!world.TutorialGiftGiven() && !world.TutorialAfterComics()))
        StartGame();
}

void Board::Unhook() {
    BoardWorld::Current().RemoveCheatScore({cheatAddHandler_, cheatRemoveHandler_});
    Cell::BuildDestroyAttention().Remove(destroyAttentionHandler_);
    Cell::BuildDestroyStart().Remove(destroyStartHandler_);
    Cell::BuildDestroyComplete().Remove(destroyCompleteHandler_);
    Cell::BuildDestroyCancel().Remove(destroyCancelHandler_);
    Building24LevelDestroyed().Remove(cleared24Handler_);
    // Zero stands for not hooked. Clearing the ids keeps a later Unhook, such as the one in
    // OnDestroy, from removing by an outdated id.
    cheatAddHandler_ = cheatRemoveHandler_ = destroyAttentionHandler_ = destroyStartHandler_ =
        destroyCompleteHandler_ = destroyCancelHandler_ = cleared24Handler_ = 0;
}

// Decides how play begins. A saved board comes first: it is resumed if complete, otherwise a new
// game is dealt. With none saved, the hero choice opens unless this is the first game before the
// tutorials; in that case a given gift loads the finger tutorial, a tournament flag above 4 starts
// nothing, and anything else deals a new game.
void Board::StartGame() {
    std::shared_ptr<BoardData> saved = Brickmoor::Progress::Instance().GetLast();
    if (saved) {
        // The saved data must have an entry for each cell of the grid. all_of is also true for an
        // empty list, hence the separate test for cells below.
        bool whole = std::all_of(cells.begin(), cells.end(),
                                 [&](const Cell* cell) { return ContainsIndex(saved->data, cell->index); });
        if (whole && !cells.empty()) {
            // The routine runs on after this call has returned, so it gets a Ref to the board and
            // shares ownership of the saved data.
            Marvolt::MainThreadHelper::StartRoutineFromMainThread(
                ResumeGame(engine::Ref<Board>(this), saved));
            return;
        }
        StartNewGame();
        return;
    }
    BoardWorld& world = BoardWorld::Current();
    if (!world.FirstGameBeforeTutorials()) {
        WindowManager::Open(WindowID::HeroChoose, nullptr);
        return;
    }
    engine::Log::Info("Is first game after tutor");
    if (world.TutorialGiftGiven()) {
        engine::Log::Info("Load tutorial with finger");
        world.LoadTutorialLevelWithFinger();
        return;
    }
    if (world.TutorialTournamentFlag() > 4)
        return;
    StartNewGame();
}

void Board::ResetBonuses() {
    // The old bonuses are cleared before the heroes' own are granted; the other way round the new
    // ones would be wiped as well.
    BoardWorld::Current().ClearAllBonus();
    BoardWorld::Current().RewardHeroesBonus();
}

// The start is announced before the deal. The deal reports its end through FillNewBoardComplete,
// which raises GameStart.
void Board::StartNewGame() {
    IsStartNewGameAwaiting = false;
    Building24LevelScore = 0;
    BeginNewGame();
    DealNewBoard();
    ResetBonuses();
}

// The part of a new start that needs no pieces: it resets the flags and raises the two starting
// events. StartFirstGameAfterTutorial uses it without a deal.
void Board::BeginNewGame() {
    IsGameOver = false;
    RestartInProgress = false;
    IsIgnoreNextCheck = false;
    IsIgnoreGameOverCheck = false;
    // Makes the next Check mark its step as the first one; Check then clears the flag.
    _firstStep = true;
    GameStarting().SafeInvoke(GameStartEventArgs::NewGame());
    NewGameStarting().SafeInvoke(NewGameStartingEventArgs(BoardWorld::Current().EquippedHeroes()));
}

void Board::DealNewBoard() {
    // The callback holds a Ref and not a bare pointer, because the board can be destroyed before
    // the fill has finished.
    engine::Ref<Board> self(this);
    PoolContent::FillBoard(cells, [self] {
        if (Board* board = self.get())
            board->FillNewBoardComplete();
    });
}

void Board::FillNewBoardComplete() {
    LinkCells();
    // Goes before GameStart. When no hero has anything to play, the chain runs through to Check
    // within this call, so the first StepComplete is raised before GameStart.
    CheckHeroConverToBuild(false);
    GameStart().SafeInvoke(*this, GameStartEventArgs::NewGame());
    IsGameOver = false;
    RestartInProgress = false;
}

// The parameters are taken by value, so the routine keeps its own Ref and its share of the saved
// data across the wait. A reference could dangle by the time it resumes.
engine::Routine Board::ResumeGame(engine::Ref<Board> self, std::shared_ptr<BoardData> saved) {
    GameStarting().SafeInvoke(GameStartEventArgs::LastGame());
    co_await engine::WaitForSeconds(0.5f);
    // Half a second has passed, so the board is looked up again; if it is gone, the resume ends
    // quietly.
    Board* board = self.get();
    if (!board)
        co_return;
    PoolContent::FillBoard(
        board->cells, saved->data,
        [self] {
            if (Board* b = self.get())
                b->FillLastBoardComplete();
        },
        [self] {
            if (Board* b = self.get())
                b->FillBoardFailed();
        });
}

void Board::FillLastBoardComplete() {
    LinkCells();
    _firstStep = true;
    CheckHeroConverToBuild(false);
    IsGameOver = false;
    RestartInProgress = false;
    // A board saved with a top-level building still standing has to clear it first. GameStart is
    // then held back until the monolog closes and the clearing begins.
    if (Cell* cell24 = GetCell24Level()) {
        engine::Ref<Board> self(this);
        ShowBuilding24Monolog(cell24, [self] {
            if (Board* board = self.get())
                GameStart().SafeInvoke(*board, GameStartEventArgs::LastGame());
        });
        return;
    }
    GameStart().SafeInvoke(*this, GameStartEventArgs::LastGame());
}

void Board::FillBoardFailed() {
    // Only the board's own files go: wallets, heroes and every other record stay.
    engine::Log::Error(
        "The saved board could not be restored: its progress is discarded and a new game starts");
    // The progress must go before the new game starts, or the same unusable board would be found
    // again on the next start.
    Brickmoor::Progress::Instance().ClearProgress();
    StartNewGame();
}

// Prepares the flags, events and bonuses only; the pieces come from DealNewBoard, which
// FillBoardAfterTutorial calls.
void Board::StartFirstGameAfterTutorial() {
    BeginNewGame();
    ResetBonuses();
}

void Board::FillBoardAfterTutorial() {
    // The world's marks are set whether or not a board exists; only the deal needs one.
    BoardWorld& world = BoardWorld::Current();
    world.CreateTutorialLeague();
    world.SetFirstGameBeforeTutorials(true);
    world.SetSwipeCompleted(true);
    if (Board* board = Instance())
        board->DealNewBoard();
}

// ---- Cell queries --------------------------------------------------------------------------

Board::Cell* Board::GetCell(const Index& index) {
    // Gives null for a place outside the grid, for one not yet built and for a cell that is gone.
    // Neighbour searches rely on this at the edges.
    if (index.IsHorizontalOutRange(0, Size) || index.IsVerticalOutRange(0, Size))
        return nullptr;
    auto it = cellsDictionary.find(index);
    return it == cellsDictionary.end() ? nullptr : it->second.get();
}

Marvolt::Brickmoor::Rules::State Board::RuleState() {
    namespace Rules = Marvolt::Brickmoor::Rules;
    Rules::State state;
    // Copies the pieces into the plain state that the rules work on. The range test protects the
    // array index, and a place without a live cell keeps the state's default.
    for (const auto& [at, cell] : cellsDictionary)
        if (const Cell* c = cell.get();
            c && !at.IsHorizontalOutRange(0, Size) && !at.IsVerticalOutRange(0, Size))
            state.cells[static_cast<size_t>(Rules::CellAt(at.x, at.y))] = c->RulePiece();
    return state;
}

// The result has one entry for each index, in the same order, with null where there is no cell.
// Callers must test the entries, as SetLayer does.
std::vector<Board::Cell*> Board::GetCells(const std::vector<Index>& indexes) {
    std::vector<Cell*> found;
    found.reserve(indexes.size());
    for (const Index& index : indexes)
        found.push_back(GetCell(index));
    return found;
}

namespace {
// A null cell gives null, so the neighbour functions can be chained without a test between them.
Board::Cell* Next(const Board::Cell* cell, const Index& offset) {
    return cell ? Board::GetCell(cell->index + offset) : nullptr;
}
} // namespace

Board::Cell* Board::GetCellUp(const Cell* cell) { return Next(cell, Index::up); }
Board::Cell* Board::GetCellDown(const Cell* cell) { return Next(cell, Index::down); }
Board::Cell* Board::GetCellRight(const Cell* cell) { return Next(cell, Index::right); }
Board::Cell* Board::GetCellLeft(const Cell* cell) { return Next(cell, Index::left); }
Board::Cell* Board::GetCellUpperLeft(const Cell* cell) { return Next(cell, Index::upperLeft); }
Board::Cell* Board::GetCellUpperRight(const Cell* cell) { return Next(cell, Index::upperRight); }
Board::Cell* Board::GetCellBottomLeft(const Cell* cell) { return Next(cell, Index::bottomLeft); }
Board::Cell* Board::GetCellBottomRight(const Cell* cell) { return Next(cell, Index::bottomRight); }

// True when the first cell lies directly above the second: (1,2) against (1,1), for example. The
// three functions below likewise say where the first cell stands as seen from the second.
bool Board::IsCellUp(const Cell* cell, const Cell* target) {
    return cell && target && cell->index.y == target->index.y + 1 && cell->index.x == target->index.x;
}
bool Board::IsCellDown(const Cell* cell, const Cell* target) {
    return cell && target && target->index.y == cell->index.y + 1 && cell->index.x == target->index.x;
}
bool Board::IsCellLeft(const Cell* cell, const Cell* target) {
    return cell && target && cell->index.y == target->index.y && target->index.x == cell->index.x + 1;
}
bool Board::IsCellRight(const Cell* cell, const Cell* target) {
    return cell && target && cell->index.y == target->index.y && cell->index.x == target->index.x + 1;
}

// Counts only cells that share a side: (0,0) and (0,1) are neighbours, (0,0) and (1,1) are not.
bool Board::IsCellsNearby(const Cell* a, const Cell* b) {
    return IsCellUp(a, b) || IsCellDown(a, b) || IsCellLeft(a, b) || IsCellRight(a, b);
}

std::vector<Board::Cell*> Board::GetCellsNearby(const Cell* cell) const {
    std::vector<Cell*> list;
    if (!cell)
        return list;
    // The order is fixed as down, left, right, up, and places outside the grid are left out, so a
    // cell at the edge has a shorter list.
    for (const Index& offset : {Index::down, Index::left, Index::right, Index::up})
        if (Cell* next = GetCell(cell->index + offset))
            list.push_back(next);
    return list;
}

void Board::ActiveCells() {
    for (Cell* cell : cells)
        cell->SetCanTap(true);
}

void Board::DeactiveCells(std::optional<Index> index) {
    // Without an index every cell is locked; with one, that cell alone can still be tapped.
    for (Cell* cell : cells)
        cell->SetCanTap(index && cell->index == *index);
}

// Searches the cell list from startPos, where a negative start counts as 0 and one past the end
// finds nothing. Starting after the last hit therefore gives the next one.
Board::Cell* Board::GetCellForMatching(int startPos) const {
    for (size_t i = static_cast<size_t>(std::max(startPos, 0)); i < cells.size(); ++i)
        if (cells[i]->FindMatchingCells() > 0)
            return cells[i];
    return nullptr;
}

Board::Cell* Board::GetCell24Level() const {
    for (Cell* cell : cells)
        if (cell->ContentBuildingLevel() == LevelInfo::MaxLevel)
            return cell;
    return nullptr;
}

std::optional<Index> Board::GetFirstIndexWithCellLevel(int level) const {
    for (Cell* cell : cells)
        if (cell->ContentBuildingLevel() == level)
            return cell->index;
    return std::nullopt;
}

void Board::SetLayer(int layer, const std::vector<Index>& indexes) {
    for (Cell* cell : GetCells(indexes))
        if (cell)
            cell->SetLayer(layer);
}

// An empty cell counts as level 1, so a board with holes never gives less than 1; a board without
// cells gives 0.
int Board::MaxLevel() const {
    int best = 0;
    for (Cell* cell : cells)
        best = std::max(best, cell->GetContent() ? cell->ContentBuildingLevel() : 1);
    return best;
}

bool Board::HeroOnBoard() {
    return std::any_of(cells.begin(), cells.end(), [](const Cell* cell) {
        Content* piece = cell->GetContent();
        return piece && piece->Build && piece->Build->IsHero();
    });
}

bool Board::IsHeroIntoStory() { return Brickmoor::Progress::Instance().IsHeroIntoStory(); }

void Board::StopGlowFX() {
    for (Cell* cell : cells)
        cell->HideGlowFX();
}

// ---- The step ------------------------------------------------------------------------------

void Board::Matching(Cell& cell, const std::vector<Cell*>& cellsMatching) {
    OnMatching.SafeInvoke(cell, cellsMatching);
    StopGlowFX();
}

bool Board::CanShowHighLevelOpenedPopup() const {
    // The popup must not cover anything: the dealer neither waits nor runs a boost, no window is
    // open and no popup is queued.
    return !BoardWorld::Current().DealerWaiting() && WindowManager::IsStackEmpty() &&
           PopupManager::IsQueueEmpty() && !BoardWorld::Current().DealerBoostRunning();
}

// Follows a finished merge. MatchingComplete goes out before SwipeCells, so its listeners hear of
// the merge before the pieces are told to fall.
void Board::OnLevelUpComplete(int levelNew) {
    MatchingComplete().SafeInvoke(MatchingCompleteEventArgs(levelNew, SessionController::Instance().Moves(),
                                                            !BoardWorld::Current().TutorialCompleted()));
    SwipeCells();
    BoardWorld::Current().ReportLevelUp(levelNew);
    // Buildings from level 11 up are reported with the score; the popup is added only if the
    // screen is free, and is not made up for later.
    if (levelNew > 10) {
        BoardWorld::Current().ReportHighBuilding(levelNew, Score());
        if (CanShowHighLevelOpenedPopup())
            PopupManager::Open(PopupID::HighLevelOpened,
                               std::make_shared<Marvolt::UI::ViewParam>("level", levelNew));
    }
    // The building is looked up on the board again, since SwipeCells has just set the columns
    // falling and it may stand in another cell.
    if (levelNew == LevelInfo::MaxLevel)
        if (Cell* cell24 = GetCell24Level())
            ShowBuilding24Monolog(cell24, nullptr);
}

void Board::ShowBuilding24Monolog(Cell* cell, std::function<void()> afterClearingStarted) {
    using Marvolt::UI::MonologData;
    auto monolog = std::make_shared<MonologData>(
        Marvolt::Localization::Texts::Monolog_reward_destroys_for_build24Level(
            Marvolt::UlongExtension::ToStringKilloFormat(Content::GetContentBuild24LevelScore())),
        MentorEmotion::Cunning, MentorAlign::Center);
    monolog->SoundUp = Marvolt::Brickmoor::GameSoundManager::Instance().bonus;
    // However the monolog closes (a tap on it, the back key, a tap outside), the building is
    // cleared once: a board left waiting for it would hold the building for good.
    auto done = std::make_shared<bool>(false);
    // A monolog can stay open for long, so the cell is held by a Ref and may turn out null when it
    // closes.
    engine::Ref<Cell> target(cell);
    monolog->OnClose = [done, target, afterClearingStarted] {
        // exchange sets the flag and returns its old value: the first close gets false and goes
        // on, a second gets true and leaves.
        if (std::exchange(*done, true))
            return;
        EnterPhase(BoardPhase::Stepping);
        Cell* at = target.get();
        // The piece is tested afresh at closing time, so that no other piece which has since taken
        // the cell is cleared in its place.
        if (Content* piece = at ? at->GetContent() : nullptr;
            piece && at->ContentBuildingLevel() == LevelInfo::MaxLevel)
            piece->Destroy24LevelBuild(at);
        else
            engine::Log::Warning("The level-24 building has left its cell before its clearing");
        // Runs even when there was nothing to clear; a resumed game waits for this call to raise
        // its GameStart.
        Marvolt::SafeInvoke(afterClearingStarted);
    };
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
}

void Board::SwipeCells() {
    namespace Rules = Marvolt::Brickmoor::Rules;
    DropCellsOnBoardStarting().SafeInvoke(DropCellsOnBoardEventArgs());
    // The falls (Rules::Drop) and the refill with its hero roll (Rules::RollRefill) are the
    // rule's; the cells and the pool play them.
    for (int x = 0; x < Size; ++x)
        if (Cell* bottom = GetCell(Index(x, 0)))
            bottom->SwipeContent();
    // What the roll for an arriving hero needs: whether one is already in the story, the equipped
    // heroes' chances and the highest piece type.
    Rules::HeroRoll roll;
    roll.replayedHero = IsHeroIntoStory();
    roll.equipped = BoardWorld::Current().SpawnChances();
    roll.maxType = PoolContent::MaxType;
    engine::Random random;
    // The state is read after every column has been told to fall, so the roll works on the places
    // that are then empty.
    const Rules::Refill refill = Rules::RollRefill(RuleState(), roll, random);
    PlayRefill(refill);
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().SwipeRandom());
    if (refill.cells.empty()) {
        // Nothing fell and nothing comes: the step settles here instead of on a landing.
        engine::Log::Warning("A drop without an empty cell");
        CheckHeroConverToBuild(false);
    }
}

void Board::PlayRefill(const Marvolt::Brickmoor::Rules::Refill& refill) {
    namespace Rules = Marvolt::Brickmoor::Rules;
    PoolContent* pool = PoolContent::Instance();
    if (!pool)
        return;
    for (size_t i = 0; i < refill.cells.size(); ++i) {
        // A cell's number is y * Size + x, taken apart here by remainder and quotient. Were Size
        // 4, number 6 would be x = 2, y = 1.
        Cell* cell = GetCell(Index(refill.cells[i] % Rules::Size, refill.cells[i] / Rules::Size));
        // Only the first cell of the refill can receive the hero. If no hero was rolled, or it has
        // no picture name, that cell gets a random piece like the others.
        std::optional<std::string> sprite =
            i == 0 && refill.hero ? Marvolt::Brickmoor::HeroSpriteName(*refill.hero) : std::nullopt;
        if (sprite)
            pool->GetContent(cell, ContentData::OfHero(refill.heroPiece.type, *sprite));
        else
            pool->GetContent(cell, *ContentData::NewRandom());
    }
}

namespace {

// The hero whose picture the cell's piece shows.
std::optional<HeroId> HeroOf(const Board::Cell* cell) {
    // Empty for a null cell, for a cell without a piece and for a piece without a building, so
    // callers need only one test.
    Content* piece = cell ? cell->GetContent() : nullptr;
    return piece && piece->Build ? piece->Build->HeroName() : std::nullopt;
}

// The board as a repainting hero sees it, for the length of one repaint call.
class RepaintSide : public IRepaintBoard {
public:
    // Keeps a plain reference, so it must not outlive the board or the call it is made for.
    explicit RepaintSide(Board& board) : board_(board) {}
    IBoardCell* GetCell(const Index& index) override { return Board::GetCell(index); }
    std::vector<IBoardCell*> Cells() override {
        return std::vector<IBoardCell*>(board_.cells.begin(), board_.cells.end());
    }
    void PlayPaintWave(IBoardCell& hero, const std::vector<IBoardCell*>& targets,
                       std::function<void()> complete) override {
        // The interface hands over general cells; those that are not the board's own type are
        // dropped, because the wave plays only on real ones.
        std::vector<Board::Cell*> cells;
        for (IBoardCell* target : targets)
            if (auto* cell = dynamic_cast<Board::Cell*>(target))
                cells.push_back(cell);
        auto wave = std::make_shared<Marvolt::Brickmoor::Gameplay::ContentAnimation::PaintBoardAnimation>();
        wave->Play(dynamic_cast<Board::Cell*>(&hero), cells, std::move(complete));
    }

private:
    Board& board_;
};

} // namespace

void Board::CheckHeroConverToBuild(bool fromUndo) {
    // The flag skips exactly one check and is used up by it. The skipped check saves nothing and
    // completes no step; CheckHeroIngnored is raised instead.
    if (IsIgnoreNextCheck) {
        IsIgnoreNextCheck = false;
        CheckHeroIngnored().SafeInvoke();
        return;
    }
    // Saved before the heroes act, so the stored board is the one they start from. RepaintComplete
    // saves again after their changes.
    Brickmoor::Progress::Instance().SetBoardData(cells, fromUndo);
    OnPreCheck.SafeInvoke();
    TurnHeroesIntoBuilds(fromUndo);
}

void Board::TurnHeroesIntoBuilds(bool fromUndo) {
    // All conversions are collected before the first is played, so a converted piece cannot change
    // which heroes are found. A hero with the levels 5 and 8 adds two entries for the same cell.
    std::vector<std::pair<engine::Ref<Cell>, int>> conversions;
    for (Cell* cell : cells)
        if (std::optional<HeroId> hero = HeroOf(cell))
            for (int level : BoardWorld::Current().TurnIntoBuildLevels(*hero))
                conversions.emplace_back(cell, level);
    if (conversions.empty()) {
        // With nothing to convert, no completion would ever come, so the chain goes on directly.
        CheckHeroRepaintTiles(fromUndo);
        return;
    }
    engine::Ref<Board> self(this);
    for (size_t i = 0; i < conversions.size(); ++i) {
        Content* piece = conversions[i].first ? conversions[i].first->GetContent() : nullptr;
        if (!piece)
            continue;
        // Only the last conversion carries the completion (and so the sound).
        Content::Action next;
        if (i + 1 == conversions.size())
            next = [self, fromUndo] {
                if (Board* board = self.get())
                    board->CheckHeroRepaintTiles(fromUndo);
            };
        piece->HeroConvertToBuild(conversions[i].second, std::move(next));
    }
}

// Offers the repaint to the heroes in cell order. The first that starts one ends the search, and
// the step then goes on from its callbacks; if none starts, it goes straight to Check.
void Board::CheckHeroRepaintTiles(bool fromUndo) {
    for (Cell* cell : cells) {
        std::optional<HeroId> hero = HeroOf(cell);
        if (!hero)
            continue;
        engine::Ref<Board> self(this);
        // Lives only for this turn of the loop. The callbacks use the Ref instead, because they
        // may be called later.
        RepaintSide side(*this);
        const bool started = BoardWorld::Current().Repaint(
            *hero, *cell, side,
            [self](IBoardCell& hero, const std::vector<IBoardCell*>& targets, bool undo) {
                std::vector<Cell*> list;
                for (IBoardCell* target : targets)
                    if (auto* c = dynamic_cast<Cell*>(target))
                        list.push_back(c);
                if (Board* board = self.get(); board && dynamic_cast<Cell*>(&hero))
                    board->RepaintStart(*dynamic_cast<Cell*>(&hero), list, undo);
            },
            [self](bool undo, IBoardCell& hero) {
                if (Board* board = self.get(); board && dynamic_cast<Cell*>(&hero))
                    board->RepaintComplete(undo, *dynamic_cast<Cell*>(&hero));
            },
            [self](bool undo) {
                if (Board* board = self.get())
                    board->RepaintSkip(undo);
            },
            fromUndo);
        if (started)
            return;
    }
    Check(fromUndo);
}

void Board::RepaintStart(Cell& cell, const std::vector<Cell*>& targets, bool) {
    EnterPhase(BoardPhase::Repainting);
    StopGlowFX();
    OnConverTiles.SafeInvoke(cell, targets);
}

void Board::RepaintComplete(bool fromUndo, Cell& cell) {
    Content* piece = cell.GetContent();
    RepaintCompleted().SafeInvoke(cell.index,
                                  piece && piece->Build ? piece->Build->SpriteName() : std::string());
    // The repaint has changed tiles since the save in CheckHeroConverToBuild, so the board is
    // stored once more.
    Brickmoor::Progress::Instance().SetBoardData(cells, false);
    Check(fromUndo);
}

void Board::RepaintSkip(bool fromUndo) { Check(fromUndo); }

// Ends each step. It gathers the figures of the board, raises StepComplete, opens the board for
// taps and then reacts if no move is left.
void Board::Check(bool fromUndo) {
    IsMatchingInProgress = false;
    StepEventArgs args;
    std::set<int> seen;
    for (Cell* cell : cells) {
        int level = 0;
        // LevelsMatched has one entry for each cell, while Levels holds each building level once.
        // Buildings of levels 1, 1 and 3 give Levels 1 and 3, counts of 2 and 1, and a MaxLevel of
        // 3.
        cell->FindMatchingCells(level);
        args.LevelsMatched.push_back(level);
        int buildingLevel = cell->ContentBuildingLevel();
        ++args.CountLevels[buildingLevel];
        if (seen.insert(buildingLevel).second)
            args.Levels.push_back(buildingLevel);
        args.MaxLevel = std::max(args.MaxLevel, buildingLevel);
    }
    // The containers must be brought up to date before either score is read, or the step would
    // report the board as it was.
    Containers.Refresh();
    args.Scores = Score();
    args.ScoresWhithoutHeroes = Containers.Scores();
    args.FromUndo = fromUndo;
    LastScores = args.Scores;
    if (_firstStep) {
        args.FirstStep = true;
        _firstStep = false;
    }
    // Raised while the step's phase still holds, so the listeners run before the board goes idle.
    StepComplete().SafeInvoke(args);
    IsNothingMatching = CheckGameOver();
    // Taps open before the no-moves entry, so that the shuffle it may start keeps them
    // blocked while it plays.
    EnterPhase(BoardPhase::Idle);
    if (IsNothingMatching)
        GameOverDialog();
}

uint64_t Board::ScoreCalculateWhithHeroes(double population) const {
    // The heroes' share is worked out on the whole part of the population and added to it: 1000.9
    // counts as 1000, and a share of 50 makes it 1050.
    uint64_t score = static_cast<uint64_t>(population);
    return score + BoardWorld::Current().HeroesScoreShare(score);
}

// The order matters. The heroes' share is taken from a score that includes the level-24 buildings,
// while the cheats come last and so do not enlarge that share. LastScores also holds the values in
// between.
uint64_t Board::Score() {
    LastScores = ScoreCalculateWith24LevelBuildings(static_cast<uint64_t>(Containers.Score()));
    LastScores = ScoreCalculateWhithHeroes(static_cast<double>(LastScores));
    LastScores = ScoreCalculateWithCheats(LastScores);
    return LastScores;
}

// The game is over when no cell has a match. A board without cells counts as over too.
bool Board::CheckGameOver() {
    for (Cell* cell : cells)
        if (cell->FindMatchingCells() > 0)
            return false;
    return true;
}

void Board::CheckGameOver2() {
    // A game that has already ended does not open its dialog a second time.
    if (IsGameOver)
        return;
    IsNothingMatching = CheckGameOver();
    if (IsNothingMatching)
        GameOverDialog();
}

// ---- The cells' destroy events and the level-24 clearing -----------------------------------

void Board::Cell_BuildDestoryAttention(const BuildDestroyEventArgs&) { EnterPhase(BoardPhase::Destroying); }

void Board::Cell_BuildDestroyStart(const BuildDestroyEventArgs&) { StopGlowFX(); }

// The destroyed building leaves a hole, so the step goes on as after a merge: falls, refill and
// checks.
void Board::Cell_BuildDestroyComplete(const BuildDestroyEventArgs&) { SwipeCells(); }

void Board::Cell_BuildDestroyCancel(const BuildDestroyEventArgs&) {
    EnterPhase(BoardPhase::Idle);
    DestroyCancel(nullptr);
}

void Board::Cell_24LevelBuildingDestroyed() {
    SwipeCells();
    StopGlowFX();
    ActiveCells();
}

// ---- Undo ----------------------------------------------------------------------------------

void Board::UnMatching(const std::shared_ptr<MatchingData>& matchedData,
                       const std::shared_ptr<RepaintData>& repaintData) {
    // The event goes out before the data is tested, so listeners also hear of an undo that then
    // has nothing to play.
    UndoStarting().SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Matching));
    if (!matchedData) {
        engine::Log::Warning("Nothing unmatching");
        return;
    }
    // Without cells there is nothing to animate; UseUndo then brings only the stored board in line
    // with the step.
    if (cells.empty()) {
        UseUndo();
        return;
    }
    EnterPhase(BoardPhase::Undoing);
    StopGlowFX();
    unmatcher.Unmatch(matchedData, repaintData);
}

void Board::UnDestroy(const std::shared_ptr<CellData>& cellData) {
    UndoStarting().SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Destroy));
    if (!cellData) {
        engine::Log::Warning("Cell data is bad");
        return;
    }
    // With no place or piece to play back, the animation is left out and UseUndo sets the pieces
    // at once.
    if (cells.empty() || !cellData->index || !cellData->contentData) {
        UseUndo();
        return;
    }
    EnterPhase(BoardPhase::Undoing);
    StopGlowFX();
    engine::Ref<Board> self(this);
    Marvolt::Brickmoor::Gameplay::ContentAnimation::UnDestroy::Start(*cellData->index, *cellData->contentData,
                                                                     [self] {
                                                                         if (Board* board = self.get())
                                                                             board->UseUndo();
                                                                     });
}

void Board::UndoShuffle(const IndexMap& shuffleData) {
    UndoStarting().SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Shuffle));
    if (cells.empty()) {
        UseUndo();
        return;
    }
    ShuffleAnimation* animator = Animator();
    std::string why;
    // Pairs that do not fit are refused before the phase changes. An empty reason can only mean
    // that the first test stopped it, which the warning uses to tell the two cases apart.
    if (animator->IsPlaying() || !ProgressData::ShufflePairsFit(shuffleData, &why)) {
        // The timeline has gone back already: the board goes back with it at once.
        engine::Log::Warning("The shuffle cannot be played back (" +
                             (why.empty() ? std::string("a shuffle is running") : why) +
                             "); the board takes the step before at once");
        UseUndo();
        return;
    }
    EnterPhase(BoardPhase::Undoing);
    StopGlowFX();
    OnShuffleStarted.SafeInvoke();
    animator->Play(&shuffleData);
    engine::Ref<Board> self(this);
    animator->OnComplete.Add([self] {
        if (Board* board = self.get())
            board->OnUnShuffleFinished.SafeInvoke();
    });
    animator->OnComplete.Add([self] {
        if (Board* board = self.get())
            board->UseUndo();
    });
}

// Tells whether an undo may start now and, if why is given, the reason when it may not. It changes
// nothing.
bool Board::IsReadyForUndo(std::string* why) const {
    auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    // A board that is not built yet has nothing in motion, and UseUndo handles it on the data
    // alone.
    if (cells.empty())
        return true;
    // Looks the component up without Animator(), which would add one; a missing component simply
    // means no shuffle is playing.
    const ShuffleAnimation* animator =
        gameObject() ? gameObject()->GetComponent<ShuffleAnimation>() : nullptr;
    if (ShuffleAnimationInProgress || (animator && animator->IsPlaying()))
        return refuse("a shuffle is running");
    if (unmatcher.IsPlaying())
        return refuse("a merge is being taken back");
    if (!CanTap)
        return refuse("the board is not at rest");
    // A cell without a piece is still waiting for a fall or a refill, and an undo would skip it.
    for (const Cell* cell : cells)
        if (!cell->GetContent())
            return refuse("the board is not whole");
    return true;
}

// Brings the pieces in line with the timeline's current step, then runs the usual checks marked as
// an undo.
void Board::UseUndo() {
    auto current = Brickmoor::Progress::CurrentStep();
    if (cells.empty()) {
        // A copy is stored, so that later changes to the saved board do not reach into the
        // timeline's step.
        if (current && current->BoardData)
            Brickmoor::Progress::Instance().SetBoardData(std::make_shared<BoardData>(*current->BoardData),
                                                         true);
        return;
    }
    if (current && current->BoardData)
        for (Cell* cell : cells) {
            Content* piece = cell->GetContent();
            std::shared_ptr<CellData> stored = (*current->BoardData)[cell->index];
            // A cell with no piece, or with nothing stored for it, is left as it is.
            if (!piece || !stored || !stored->contentData)
                continue;
            // Same type and picture is not enough: tiles of one stage share a picture.
            ContentData now = piece->Data();
            // The score is compared as well, so a piece that looks the same but is worth a
            // different amount is still replaced. Pieces that match fully are not touched.
            if (now == *stored->contentData && now.Score == stored->contentData->Score)
                continue;
            piece->SetData(*stored->contentData);
            cell->OnReplaceContentData(cell);
        }
    // The flag travels down to Check and reaches the listeners as FromUndo.
    CheckHeroConverToBuild(true);
}

// Gives the board's one shuffle component and adds it on first use; Create asks for it early, so
// that it is there before play.
ShuffleAnimation* Board::Animator() {
    if (auto* animator = gameObject()->GetComponent<ShuffleAnimation>())
        return animator;
    return gameObject()->AddComponent<ShuffleAnimation>();
}

void Board::Shuffle(const IndexMap* shuffleData) {
    ShuffleAnimation* animator = Animator();
    std::string why;
    // Both tests come before the phase changes, so a refused shuffle leaves the board as it was.
    if (animator->IsPlaying() || ShuffleAnimationInProgress) {
        engine::Log::Warning("A shuffle is already running; another one is not started");
        return;
    }
    // Given pairs must fit the board; with null the check is skipped and the animation gets no
    // pairs.
    if (shuffleData && !ProgressData::ShufflePairsFit(*shuffleData, &why)) {
        engine::Log::Warning("The shuffle's pairs do not fit the board: " + why);
        return;
    }
    EnterPhase(BoardPhase::Shuffling);
    StopGlowFX();
    ShuffleAnimationInProgress = true;
    CancelAwakeFx(nullptr);
    OnShuffleStarted.SafeInvoke();
    animator->Play(shuffleData);
    engine::Ref<Board> self(this);
    animator->OnComplete.Add([self] {
        Board* board = self.get();
        if (!board)
            return;
        board->OnShuffleFinished.SafeInvoke();
        // The flag falls only after this call has returned, so IsReadyForUndo still refuses while
        // the check runs.
        board->CheckHeroConverToBuild(false);
        board->ShuffleAnimationInProgress = false;
    });
}
