/*
 * Keeps the pieces that are off the board on a static stack and deals them into cells. A dealt
 * piece is popped, given to its cell, filled with tile data, placed at a starting point and then
 * set moving; SetContent later puts it back on the stack. What a refill or a new board shows is
 * recorded in Progress, so a step can be played again with the same tiles. Beside this, the move
 * counter, the league and a retry feed the static spawn caps. CreateContents has to run before
 * dealing, as it makes the pieces.
 */
#include "board/PoolContent.h"

#include "board/Board.h"
#include "board/BoardTemplates.h"
#include "board/BoardWorld.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"

#include <algorithm>

PoolContent::PoolContent() { engine::Resettable::Register(&PoolContent::ResetStatics); }

// The values repeat the initialisers in the header, so a changed default has to be changed in both
// places.
void PoolContent::ResetStatics() {
    MaxType = 2;
    MaxLevel = 2;
    EasyMatching = false;
    EasyMatchingFromDealer = false;
    HighBuildingFromDealer = false;
    _easyMatchingCount = 30;
    _leagueType = LeagueType::Bootcamp;
}

// Hands out the static stack itself, so callers push and pop on the real one. The reset callback
// also clears the flag, so the next call after a reset registers it again.
std::vector<engine::Ref<Content>>& PoolContent::Contents() {
    static std::vector<engine::Ref<Content>> contents;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            contents.clear();
            registered = false;
        });
    }
    // The references are weak: entries whose piece is gone are dropped on each access, so the
    // count and the top of the stack cover live pieces only.
    std::erase_if(contents, [](const engine::Ref<Content>& c) { return !c; });
    return contents;
}

// ---- Start-up ----------------------------------------------------------------------------

engine::Routine PoolContent::CreateContents() {
    // Removing the earlier hook first keeps a second run of this routine from updating the caps
    // twice per move.
    SessionController::StepComplete().Remove(capsHandler_);
    capsHandler_ = SessionController::StepComplete().Add([](int moves) { UpdateCaps(moves); });
    // The saved game's count may have been set before this hook: start from it.
    UpdateCaps(SessionController::Instance().Moves());
    // The pool is moved before the pieces are made, because each of them is placed at Position()
    // below.
    SetPosition(StartPosition);

    BoardTemplates::Register();
    engine::GameObject* piece = Marvolt::PoolObjects::LoadTemplate(BoardTemplates::ContentName);
    co_await engine::WaitForNextFrame(); // the template has arrived
    if (!piece || !piece->GetComponent<Content>()) {
        engine::Log::Error(std::string("The piece template ") + BoardTemplates::ContentName + " is missing");
        co_return;
    }
    for (int i = 0; i < ContentsCount; ++i) {
        engine::GameObject* go = engine::Instantiate(piece, transform());
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalEulerZ(0);
        go->transform()->SetPosition(Position());
        // The waits fall at i = 0, 3, 6, 9, 12 and 15. The piece just made joins the stack only
        // after its wait, so Count() does not include it until then.
        if (i % 3 == 0)
            co_await engine::WaitForNextFrame();
        SetContent(go->GetComponent<Content>());
    }
}

void PoolContent::Start() {
    _leagueType = BoardWorld::Current().League();
    // Runs for the first game start only: the handler removes itself and zeroes its id, which
    // leaves OnDestroy no live id to remove.
    gameStartHandler_ = Board::GameStart().Add([this](Board&, const GameStartEventArgs&) {
        Board::GameStart().Remove(gameStartHandler_);
        gameStartHandler_ = 0;
        _easyMatchingCount =
            SpawnCaps::EasyMatchingCountFor(static_cast<int>(BoardWorld::Current().League()));
    });
    leagueHandler_ = BoardWorld::Current().AddLeagueChanged([this] { OnLeagueChanged(); });
}

// Stores the new league and its count but does not recompute the caps; they follow at the next
// UpdateCaps.
void PoolContent::OnLeagueChanged() {
    BoardWorld& world = BoardWorld::Current();
    _easyMatchingCount = SpawnCaps::EasyMatchingCountFor(static_cast<int>(world.League()));
    _leagueType = world.League();
}

void PoolContent::OnGameLoad() {
    // The hook is taken off the board remembered from an earlier call before the current board is
    // remembered, so one board never carries two of them.
    if (Board* board = board_.get())
        board->OnGameRetry.Remove(retryHandler_);
    board_ = Board::Instance();
    if (Board* board = board_.get())
        retryHandler_ = board->OnGameRetry.Add([](Board&, const GameRetryEventArgs&) {
            SpawnCaps caps = SpawnCaps::AfterRetry();
            MaxType = caps.maxType;
            MaxLevel = caps.maxLevel;
        });
}

// The game start and league handlers capture this object, so they must be gone before it is. A
// board that no longer exists reads as null and is skipped.
void PoolContent::OnDestroy() {
    SessionController::StepComplete().Remove(capsHandler_);
    Board::GameStart().Remove(gameStartHandler_);
    BoardWorld::Current().RemoveLeagueChanged(leagueHandler_);
    if (Board* board = board_.get())
        board->OnGameRetry.Remove(retryHandler_);
    SingletonBehaviour::OnDestroy();
}

// ---- Caps --------------------------------------------------------------------------------

void PoolContent::UpdateCaps(int moves) {
    SpawnCaps::Rules rules;
    rules.moves = moves;
    rules.tutorialComplete = BoardWorld::Current().TutorialTournamentComplete();
    rules.league = _leagueType;
    Board* board = Board::Instance();
    // Without a board or its cells the group level keeps the default of Rules.
    if (board && !board->cells.empty())
        rules.maxGroupLevel = board->Containers.GetMaxContainerLevel();
    rules.easyMatching = EasyMatching;
    rules.easyMatchingFromDealer = EasyMatchingFromDealer;
    rules.highBuildingFromDealer = HighBuildingFromDealer;
    rules.easyMatchingCount = _easyMatchingCount;
    // The level cap is both input and result: the value in force goes in and is then replaced, so
    // a repeated call may start from a different cap.
    rules.maxLevel = MaxLevel;
    SpawnCaps caps = SpawnCaps::After(rules);
    MaxType = caps.maxType;
    MaxLevel = caps.maxLevel;
}

// ---- The stack ---------------------------------------------------------------------------

engine::Vector3 PoolContent::Position() {
    PoolContent* pool = Instance();
    return pool ? pool->transform()->position() : engine::Vector3{};
}

void PoolContent::SetPosition(engine::Vector3 position) {
    if (PoolContent* pool = Instance())
        pool->transform()->SetPosition(position);
}

int PoolContent::Count() { return static_cast<int>(Contents().size()); }

bool PoolContent::IsEmpty() {
    if (!Contents().empty())
        return false;
    engine::Log::Warning("Pool content is empty");
    return true;
}

void PoolContent::SetContent(Content* content) {
    if (!content)
        return;
    auto& contents = Contents();
    // A piece returned twice must stay on the stack once, or it would be dealt to two cells.
    if (std::find(contents.begin(), contents.end(), engine::Ref<Content>(content)) != contents.end())
        return;
    PoolContent* pool = Instance();
    if (pool)
        content->transform()->SetParent(pool->transform(), true);
    contents.emplace_back(content);
    content->Restore();
    // Placed last, so the pool's position stands whatever reparenting and Restore did to the
    // transform.
    content->transform()->SetPosition(Position());
}

Content* PoolContent::TakeContent() {
    auto& contents = Contents();
    if (contents.empty())
        return nullptr;
    // Last in, first out: the piece returned most recently is dealt next.
    Content* piece = contents.back().get();
    contents.pop_back();
    return piece;
}

engine::Vector3 PoolContent::GetSnapingPosition(const Index& index) {
    Cell* cell = Board::GetCell(index);
    engine::Vector3 at = cell ? cell->Position() : engine::Vector3{};
    PoolContent* pool = Instance();
    float rowScale = pool ? pool->transform()->lossyScale().y : 1.0f;
    // Higher rows start higher, so pieces of one column keep their spacing. With the pool at 15.5
    // and a scale of 1, row 0 gives 15.5 and row 2 gives 15.5 + 3.64 * 2 = 22.78.
    return {at.x, Position().y + RowDistance * rowScale * static_cast<float>(index.y), at.z};
}

// The caller must have checked the cell and that the pool is not empty, since the popped piece is
// used without a test.
Content* PoolContent::Deal(Cell* cell, const ContentData& data) {
    Content* piece = TakeContent();
    cell->SetContent(piece);
    piece->SetData(data);
    piece->transform()->SetPosition(GetSnapingPosition(cell->index));
    return piece;
}

void PoolContent::DropIn(const std::vector<std::pair<Cell*, Content*>>& dealt, Action complete) {
    // The completion goes with the last piece dealt (every cell's, unless the pool ran out).
    for (size_t i = 0; i < dealt.size(); ++i)
        dealt[i].second->MoveFromContentPoolToCell(dealt[i].first,
                                                   i + 1 == dealt.size() ? complete : Action());
    // With nothing dealt there is no piece to carry the completion, so it runs at once and the
    // caller is not left waiting.
    if (dealt.empty())
        Marvolt::SafeInvoke(complete);
}

// ---- Dealing -----------------------------------------------------------------------------

void PoolContent::GetContent(Cell* cell, const ContentData& contentData) {
    if (!cell || IsEmpty())
        return;
    Brickmoor::Progress& progress = Brickmoor::Progress::Instance();
    const ContentMap::Entry* stored = FindEntry(progress.GetPool(), cell->index);
    Content* piece;
    // An entry without a piece counts as not stored: contentData is dealt and takes its place in
    // the record.
    if (stored && stored->second) {
        piece = Deal(cell, *stored->second);
    } else {
        piece = Deal(cell, contentData);
        progress.SetPool(cell->index, std::make_shared<ContentData>(contentData));
    }
    // Count() is read after the pop, so it is the number of pieces left: dealing from 3 passes 2.
    piece->MoveToBoard(cell, Count());
}

void PoolContent::GetContent(Cell* cellInstigator, Cell* cell, const ContentData& contentData) {
    if (!cellInstigator || !cell || IsEmpty())
        return;
    // Deal is not used here because it would place the piece above its own cell instead of at the
    // instigator.
    Content* piece = TakeContent();
    cell->SetContent(piece);
    piece->SetData(contentData);
    piece->transform()->SetPosition(cellInstigator->Position());
    piece->MoveToBoardUndo(cell, Count());
}

void PoolContent::FillBoard(const std::vector<Cell*>& cells, Action fillBoardComplete) {
    Brickmoor::Progress& progress = Brickmoor::Progress::Instance();
    std::vector<std::pair<Cell*, Content*>> dealt;
    for (Cell* cell : cells) {
        // A null cell or an empty pool ends the deal instead of skipping one cell; the pieces
        // dealt so far still drop and the completion still runs.
        if (!cell || IsEmpty())
            break;
        auto data = ContentData::NewRandom();
        dealt.emplace_back(cell, Deal(cell, *data));
        progress.SetPool(cell->index, data);
    }
    DropIn(dealt, std::move(fillBoardComplete));
}

void PoolContent::FillBoard(const std::vector<Cell*>& cells, const ContentMap& contentsData, Action complete,
                            Action failed) {
    // Checked before the first pop, so a refusal leaves the stack and the cells untouched: 15
    // pieces for 16 cells fail, 16 for 16 go on.
    if (cells.empty() || Count() < static_cast<int>(cells.size())) {
        // Fewer pieces than cells: the saved board cannot stand whole, so none of it is dealt.
        engine::Log::Warning("Pool content is short of the saved board: " + std::to_string(Count()) + " of " +
                             std::to_string(cells.size()) + " pieces");
        Marvolt::SafeInvoke(failed);
        return;
    }
    Brickmoor::Progress& progress = Brickmoor::Progress::Instance();
    std::vector<std::pair<Cell*, Content*>> dealt;
    for (Cell* cell : cells) {
        if (!cell || IsEmpty())
            break;
        const ContentMap::Entry* stored = FindEntry(contentsData, cell->index);
        if (stored && stored->second) {
            dealt.emplace_back(cell, Deal(cell, *stored->second));
            // A stored piece is not written to the step's pool; only the random replacement below
            // is, since it differs from the saved data.
            continue;
        }
        engine::Log::Warning("Bad progress data");
        auto data = ContentData::NewRandom();
        dealt.emplace_back(cell, Deal(cell, *data));
        progress.SetPool(cell->index, data);
    }
    // The drops start only after the loop, when the dealt cells already hold their pieces.
    DropIn(dealt, std::move(complete));
}
