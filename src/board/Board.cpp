#include "board/Board.h"

#include "board/BoardTemplates.h"
#include "board/Cell.h"
#include "board/CellAdapter.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/MatchingData.h"
#include "board/PoolContent.h"
#include "board/Progress.h"
#include "board/RepaintData.h"
#include "board/SessionController.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "screens/VisualEffect.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "ui/Blur.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <algorithm>
#include <set>

using Marvolt::Brickmoor::AttentionState;

Board::Board()
    : Containers([this] {
          std::vector<IBoardCell*> list;
          for (Cell* cell : cells)
              list.push_back(cell);
          return list;
      }) {
    engine::Resettable::Register(&Board::ClearStaticEvents);
}

void Board::ClearStaticEvents() {
    GameStarting.Clear();
    NewGameStarting.Clear();
    GameStart.Clear();
    StepComplete.Clear();
    MatchingComplete.Clear();
    UndoStarting.Clear();
    GameFinished.Clear();
    ResetGameNothigMatch.Clear();
    ResetGameManually.Clear();
    DropCellsOnBoardStarting.Clear();
    DropCellsOnTrashStarting.Clear();
    DestroyAttentionChanged.Clear();
    Building24LevelDestroyed.Clear();
    RepaintCompleted.Clear();
    GameOverIgnored.Clear();
    CheckHeroIngnored.Clear();
    CanTap = false;
    LastScores = 0;
    Building24LevelScore = 0;
    IsNothingMatching = false;
    aspectRatioKoef = 1;
}

void Board::AddCell(int x, int y) {
    const float k = aspectRatioKoef;
    Index at(x, y);
    auto* go = engine::GameObject::Create("Cell " + at.ToString(), nullptr, false);
    go->AddComponent<TouchItem>();
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = {3.2f, 3.2f, 0};
    auto* cell = go->AddComponent<Cell>();
    cell->index = at;
    go->SetActive(true);
    cells.push_back(cell);
    cellsDictionary_[at] = cell;
    cell->OnSelectedForDestroy.Add(
        [this](Cell& picked) {
            if (IsDestroyAttention)
                for (Cell* other : cells)
                    if (other != &picked) {
                        other->DestroyCancel();
                        other->FindMatchingCells();
                    }
            if (IsDestroyAttention)
                Containers.Refresh();
            IsDestroyAttention = false;
        },
        this);
    go->transform()->SetPosition(
        {-5.46f * k + tileDistance * k * x, center.y - 5.46f * k + tileDistance * k * y, 0});
    go->transform()->SetParent(transform(), true);
    go->transform()->SetLocalScale({1, 1, 1});
}

void Board::AddAdapters(int column) {
    for (int y = 0; y < Size; ++y) {
        Cell* cell = GetCell(Index(column, y));
        if (!cell)
            continue;
        cell->cellsNext = GetCellsNearby(cell);
        auto place = [&](Cell* neighbour, AdapterType type) {
            if (!neighbour)
                return;
            engine::GameObject* go = BoardTemplates::Adapter(type, transform());
            go->transform()->SetPosition((cell->Position() + neighbour->Position()) * 0.5f);
            go->transform()->SetLocalScale({1, 1, 1});
            go->GetComponent<CellAdapter>()->Initialization(cell, neighbour, type);
        };
        place(GetCell(Index(column + 1, y)), AdapterType::Horizontal);
        place(GetCell(Index(column, y + 1)), AdapterType::Vertical);
    }
}

engine::Routine Board::Create() {
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x)
            AddCell(x, y);
        co_await engine::WaitForNextFrame();
    }
    transform()->SetPosition({0, aspectRatioKoef == 1 ? -0.4f : -1.0f, 0});
    for (int column = 0; column < Size; ++column) {
        AddAdapters(column);
        co_await engine::WaitForNextFrame();
    }
    created_ = true;
}

Board::Cell* Board::GetCell(const Index& index) {
    if (index.IsHorizontalOutRange(0, Size) || index.IsVerticalOutRange(0, Size))
        return nullptr;
    Board* board = Instance();
    if (!board)
        return nullptr;
    auto it = board->cellsDictionary_.find(index);
    return it == board->cellsDictionary_.end() ? nullptr : it->second.get();
}

std::vector<Board::Cell*> Board::GetCellsNearby(const Cell* cell) const {
    std::vector<Cell*> list;
    if (!cell)
        return list;
    for (const Index& offset : {Index::down, Index::left, Index::right, Index::up})
        if (Cell* next = GetCell(cell->index + offset))
            list.push_back(next);
    return list;
}

bool Board::IsCellsNearby(const Cell* a, const Cell* b) {
    if (!a || !b)
        return false;
    int dx = std::abs(a->index.x - b->index.x), dy = std::abs(a->index.y - b->index.y);
    return dx + dy == 1;
}

void Board::ActiveCells() {
    for (Cell* cell : cells)
        cell->SetCanTap(true);
}

void Board::DeactiveCells(std::optional<Index> index) {
    for (Cell* cell : cells)
        cell->SetCanTap(index && cell->index == *index);
}

Board::Cell* Board::GetCell24Level() const {
    for (Cell* cell : cells)
        if (cell->ContentBuildingLevel() == 24)
            return cell;
    return nullptr;
}

void Board::StopGlowFX() {
    for (Cell* cell : cells)
        cell->HideGlowFX();
}

void Board::Matching(Cell& cell, const std::vector<Cell*>& cellsMatching) {
    OnMatching.SafeInvoke(cell, cellsMatching);
    StopGlowFX();
}

void Board::OnLevelUpComplete(int levelNew) {
    MatchingCompleteEventArgs args;
    args.Level = levelNew;
    args.Steps = SessionController::Instance().Moves();
    args.Istutorial = !Marvolt::Brickmoor::Tutorials::Tutorial::IsCompleted();
    MatchingComplete.SafeInvoke(args);
    SwipeCells();
}

void Board::SwipeCells() {
    DropCellsOnBoardStarting.SafeInvoke(DropCellsOnBoardEventArgs());
    for (int x = 0; x < Size; ++x)
        if (Cell* bottom = GetCell(Index(x, 0)))
            bottom->SwipeContent();
    std::vector<Cell*> empty;
    for (Cell* cell : cells)
        if (!cell->GetContent())
            empty.push_back(cell);
    if (PoolContent* pool = PoolContent::Instance())
        for (Cell* cell : empty)
            pool->GetContent(cell, *ContentData::NewRandom());
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().SwipeRandom());
}

void Board::CheckHeroConverToBuild(bool fromUndo) {
    Brickmoor::Progress::Instance().SetBoardData(cells, fromUndo);
    OnPreCheck.SafeInvoke();
    Check(fromUndo);
}

void Board::Check(bool fromUndo) {
    StepEventArgs args;
    std::set<int> seen;
    for (Cell* cell : cells) {
        int level = 0;
        cell->FindMatchingCells(level);
        args.LevelsMatched.push_back(level);
        int buildingLevel = cell->ContentBuildingLevel();
        ++args.CountLevels[buildingLevel];
        if (seen.insert(buildingLevel).second)
            args.Levels.push_back(buildingLevel);
        args.MaxLevel = std::max(args.MaxLevel, buildingLevel);
    }
    Containers.Refresh();
    args.Scores = Score();
    args.ScoresWhithoutHeroes = Containers.Scores();
    args.FromUndo = fromUndo;
    LastScores = args.Scores;
    if (_firstStep) {
        args.FirstStep = true;
        _firstStep = false;
    }
    StepComplete.SafeInvoke(args);
    IsNothingMatching = CheckGameOver();
    CanTap = true;
}

bool Board::CheckGameOver() {
    for (Cell* cell : cells)
        if (cell->FindMatchingCells() > 0)
            return false;
    return true;
}

void Board::CheckGameOver2() {
    if (!IsGameOver)
        IsNothingMatching = CheckGameOver();
}

uint64_t Board::Score() {
    LastScores = Containers.Scores() + Building24LevelScore;
    return LastScores;
}

void Board::UnMatching(const std::shared_ptr<MatchingData>& matchedData,
                       const std::shared_ptr<RepaintData>&) {
    UndoStarting.SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Matching));
    if (!matchedData) {
        engine::Log::Warning("Nothing unmatching");
        return;
    }
    UseUndo();
}

void Board::UnDestroy(const std::shared_ptr<CellData>& cellData) {
    UndoStarting.SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Destroy));
    if (!cellData) {
        engine::Log::Warning("Cell data is bad");
        return;
    }
    UseUndo();
}

void Board::UndoShuffle(const IndexMap&) {
    UndoStarting.SafeInvoke(*this, UndoEventArgs(ProgressOperationType::Shuffle));
    OnShuffleStarted.SafeInvoke();
    OnUnShuffleFinished.SafeInvoke();
    UseUndo();
}

void Board::UseUndo() {
    auto current = Brickmoor::Progress::CurrentStep();
    if (cells.empty()) {
        if (current && current->BoardData)
            Brickmoor::Progress::Instance().SetBoardData(std::make_shared<BoardData>(*current->BoardData),
                                                         true);
        return;
    }
    if (current && current->BoardData)
        for (Cell* cell : cells) {
            Content* piece = cell->GetContent();
            std::shared_ptr<CellData> stored = (*current->BoardData)[cell->index];
            if (!piece || !stored || !stored->contentData)
                continue;
            // Same type and picture is not enough: tiles of one stage share a picture.
            ContentData now = piece->Data();
            if (now == *stored->contentData && now.Score == stored->contentData->Score)
                continue;
            piece->SetData(*stored->contentData);
            cell->OnReplaceContentData(cell);
        }
    CheckHeroConverToBuild(true);
}

void Board::SetAttentionLayer(bool state, engine::GameObject* button, bool withoutCancelBlur,
                              bool withoutCancelButton) {
    IsGlobalAttention = state;
    OnAttentionLayerChanged.SafeInvoke();
    engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, state ? -3.0f : 0.0f});
    int layer = state ? Marvolt::LayerHelper::Popup() : Marvolt::LayerHelper::Default();
    if (!withoutCancelBlur) {
        if (Marvolt::UI::Blur* blur = VisualEffect::Blur()) {
            if (state)
                blur->FadeInElastic(1);
            else
                blur->FadeOutGameOverAndConsumable();
        }
        if (button)
            Marvolt::LayerHelper::SetLayerRecursively(button, layer);
        Marvolt::LayerHelper::SetLayerRecursively(gameObject(), layer);
    } else if (button) {
        Marvolt::LayerHelper::SetLayerRecursively(button, Marvolt::LayerHelper::Default());
    }
}

bool Board::CanSelectedToChange(const Cell* cell) const {
    if (_changeCells.empty() || !_changeCells.front())
        return true;
    return IsCellsNearby(cell, _changeCells.front().get());
}

void Board::SetCellToChange(Cell* cell) {
    if (!cell)
        return;
    if (_changeCells.empty() || !_changeCells.front()) {
        _changeCells = {engine::Ref<Cell>(cell)};
        return;
    }
    _changeInProgress = true;
    auto dialog = std::make_shared<Marvolt::UI::DialogData>(MentorEmotion::Normal);
    engine::Ref<Board> self(this);
    engine::Ref<Cell> second(cell);
    dialog->ClickPositive = [self, second] {
        if (Board* board = self.get())
            board->UsingChange(second.get());
    };
    dialog->ClickNegative = [self, second] {
        if (Board* board = self.get())
            board->CancelChange(false, second.get());
    };
    PopupManager::Open(PopupID::UseChangeDialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
}

void Board::UsingChange(Cell* second) {
    Cell* first = _changeCells.empty() ? nullptr : _changeCells.front().get();
    Content* b = first ? first->GetContent() : nullptr;
    Content* a = second ? second->GetContent() : nullptr;
    if (!a || !b) {
        CancelChange(false, second);
        return;
    }
    CanTap = false;
    SetAttentionLayer(false, nullptr, false, false);
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().bonus_change);
    // The first cell's piece passes in front.
    a->SpriteAndTextOrder(1);
    b->SpriteAndTextOrder(20);
    engine::Ref<Board> self(this);
    engine::Ref<Cell> toFirst(first), toSecond(second);
    engine::Ref<Content> pieceA(a), pieceB(b);
    engine::Tweens::Move(a->transform(), first->Position(), 0.3f).OnComplete([toFirst, pieceA] {
        Cell* cell = toFirst.get();
        Content* piece = pieceA.get();
        if (!cell || !piece)
            return;
        cell->SetContent(piece);
        piece->SpriteAndTextOrder(-1);
    });
    engine::Tweens::Move(b->transform(), second->Position(), 0.31f).OnComplete([self, toSecond, pieceB] {
        Cell* cell = toSecond.get();
        Content* piece = pieceB.get();
        Board* board = self.get();
        if (!cell || !piece || !board)
            return;
        cell->SetContent(piece);
        piece->SpriteAndTextOrder(-20);
        board->_changeCells.clear();
        board->CellsChangeFinish();
        UsedChangeEventArgs used;
        used.Steps = SessionController::Instance().Moves();
        used.IsCanMatching = !IsNothingMatching;
        used.IsTutorial = !Marvolt::Brickmoor::Tutorials::Tutorial::IsCompleted();
        Store::Instance().UseChange(used);
        board->UseChangeComplete.SafeInvoke();
        CanTap = true;
        board->Check(false);
    });
    first->SelectedToChange = false;
    second->SelectedToChange = false;
}

void Board::CellsChangeFinish() {
    if (IsChangeAttention) {
        for (Cell* c : cells) {
            c->ChangeCancel();
            c->FindMatchingCells();
        }
        Containers.Refresh();
    }
    IsChangeAttention = false;
    _changeInProgress = false;
}

void Board::CancelChange(bool withoutCheck, Cell* cell) {
    SetAttentionLayer(false, nullptr, withoutCheck, false);
    if (IsChangeAttention) {
        for (Cell* c : cells) {
            c->ChangeCancel();
            c->FindMatchingCells();
        }
        Containers.Refresh();
    }
    if (!_changeCells.empty())
        if (Cell* first = _changeCells.front().get())
            first->SelectedToChange = false;
    if (cell)
        cell->SelectedToChange = false;
    IsChangeAttention = false;
    _changeInProgress = false;
    _changeCells.clear();
    UseChangeComplete.SafeInvoke();
    if (!withoutCheck)
        CheckGameOver2();
}
