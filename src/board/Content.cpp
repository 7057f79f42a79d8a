/*
 * Keeps a piece's type, score, level and pictures in step and carries out its movements. A score
 * written through SetScore sets the building's level; the building's ChangeLevel event comes back
 * through OnBuildLevelChanged, which picks the type or the picture. Ordinary flights go through
 * Fly, which keeps one current tween in _moveTween, and the follow-up work hangs on that tween's
 * completion. Completions hold engine::Ref handles and look the piece up again on landing, since
 * it may be gone by then. Pieces are reused, so whatever a flight or animation changes has to be
 * put back, partly in its own completion and partly in Restore.
 */
#include "board/Content.h"

#include "board/AnimationsStore.h"
#include "board/Board.h"
#include "board/BoardWorld.h"
#include "board/Cell.h"
#include "board/ContentAnimation/ConvertHeroToBuild.h"
#include "board/ContentAnimation/Destroy.h"
#include "board/ContentAnimation/Matching.h"
#include "board/LevelInfo.h"
#include "board/LevelProgress.h"
#include "board/PoolContent.h"
#include "board/rules/BoardRules.h"
#include "board/rules/LevelTable.h"
#include "common/HeroSprites.h"
#include "engine/Audio.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/MainThreadHelper.h"
#include "text/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

using Marvolt::Brickmoor::Gameplay::ContentAnimation::Attention;

namespace {

// Catmull-Rom segment from p1 to p2, with p0 and p3 only shaping the tangents. At t = 0 the terms
// leave p1 * 2 * 0.5 = p1, and at t = 1 everything but p2 cancels, so neighbouring segments join
// without a gap.
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                           float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// A point along the path through the three points, with u from 0 to 1 over two equal sections.
engine::Vector3 AlongPath(const std::array<engine::Vector3, 3>& p, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    // The first and last points are doubled because an end section has no outer neighbour. For
    // example u = 0.25 is the middle of the first section and u = 0.75 the middle of the second; u
    // = 0.5 falls to the second at t = 0, which is exactly p[1].
    if (u < 0.5f)
        return CatmullRom(p[0], p[0], p[1], p[2], u * 2);
    return CatmullRom(p[0], p[1], p[2], p[2], (u - 0.5f) * 2);
}

} // namespace

namespace {

// The pieces' static events, one set a process (made on first use, forgotten by a reset).
struct ContentEvents {
    Marvolt::Event<Content&> building24LevelDestroyComplete;
};

ContentEvents& StaticEvents() { return engine::ProcessWide<ContentEvents>(); }

} // namespace

// clang-format off
Marvolt::Event<Content&>& Content::Building24LevelDestroyComplete() { return StaticEvents().building24LevelDestroyComplete; }
// clang-format on

int Content::TypeOfLevel(int level) { return Marvolt::Brickmoor::Rules::TypeOfLevel(level); }

void Content::Awake() { RememberTileOrder(); }

// Takes the order once and keeps the first value, so later calls are harmless. It has to run
// before anything changes the order, or the changed value would be kept as the template's.
void Content::RememberTileOrder() {
    if (!tileSortingOrder_ && TileSprite)
        tileSortingOrder_ = TileSprite->sortingOrder;
}

void Content::Start() {
    if (Build) {
        // Subscribed with this as owner, because the lambda holds a bare pointer; OnDestroy
        // removes it by the same owner.
        Build->ChangeLevel.Add([this](int level) { OnBuildLevelChanged(level); }, this);
        _attentionAnimationController =
            std::make_shared<Attention>(Build->transform(), TileGo ? TileGo->transform() : nullptr);
    }
    if (LevelIndicator)
        LevelIndicator->Initialization(*this);
}

void Content::OnDestroy() {
    _moveTween.Kill();
    if (_attentionAnimationController)
        _attentionAnimationController->Stop();
    if (Build)
        Build->ChangeLevel.RemoveOwner(this);
}

// Out-of-range types are pulled to the nearest end: 0 becomes 1 and 25 becomes 18, so the tile's
// picture name stays within tile_1 to tile_18.
void Content::SetType(int value) {
    _type = std::clamp(value, MinType, MaxType);
    if (TileSprite)
        TileSprite->sprite = "tile_" + std::to_string(_type);
}

void Content::SetScore(uint64_t value) {
    // The parameter is 64 bits wide so that a large sum is capped before it is narrowed:
    // 5000000000 is stored as 2147483648 and does not wrap round.
    _scoreCur = static_cast<uint32_t>(std::min<uint64_t>(value, MaxScore));
    int level = LevelInfo::WhichLevelByScore(_scoreCur);
    if (Build)
        Build->LevelValue = level;
    // The cap is one more than an int can hold, so the bar gets at most 2147483647.
    if (ProgressBar)
        ProgressBar->SetProgress(
            LevelProgress(level, level + 1, static_cast<int>(std::min<uint32_t>(_scoreCur, INT32_MAX))));
}

// The value is added to the current orders, not set, so a caller that raises a piece by 10 must
// later pass -10 to bring it back. The shadow keeps its order.
void Content::SpriteAndTextOrder(int value) {
    if (Build)
        if (engine::SpriteRenderer* r = Build->Renderer())
            r->sortingOrder += value;
    if (TileSprite)
        TileSprite->sortingOrder += value;
    if (ProgressBar) {
        if (ProgressBar->spriteBackground)
            ProgressBar->spriteBackground->sortingOrder += value;
        if (ProgressBar->spriteProgress)
            ProgressBar->spriteProgress->sortingOrder += value;
    }
    if (LevelIndicator && LevelIndicator->text)
        if (auto* r = LevelIndicator->text->MeshRender())
            r->sortingOrder += value;
}

void Content::SetLayer(int layer) {
    if (TileSprite)
        TileSprite->gameObject()->SetLayer(layer);
    if (Build)
        Build->SetLayer(layer);
    if (ShadowSprite)
        ShadowSprite->gameObject()->SetLayer(layer);
    // Raised after the views have moved, so listeners find them on the new layer already.
    ChangeLayer.SafeInvoke(ChangeLayerEventArgs(layer));
}

ContentData Content::Data() const {
    return ContentData(_type, Build ? Build->SpriteName() : std::string(), _scoreCur);
}

void Content::SetData(const ContentData& data) {
    // The score goes first because a level change can set the type through OnBuildLevelChanged;
    // writing the type afterwards lets the one in data win.
    SetScore(data.Score);
    SetType(data._type);
    PopulationScore = data.PopulationScore;
    int level = LevelInfo::WhichLevelByScore(_scoreCur);
    if (!Build)
        return;
    // Buildings and heroes keep the picture named in the data. For a plain tile the name is worked
    // out again: type 2 at level 5 gets the picture for that pair, whatever name was passed in.
    if (level > 9 || _type > 3 || Marvolt::Brickmoor::HeroOfSprite(data.SpriteName).has_value())
        Build->SetSpriteName(data.SpriteName);
    else
        Build->SetSpriteName(ContentData::GetSpriteNameByTypeAndLevel(_type, level));
}

void Content::SetContentLayer(const std::string& layerName) {
    Marvolt::LayerHelper::SetLayerRecursively(gameObject(), engine::LayerMask::NameToLayer(layerName));
}

uint64_t Content::GetContentBuild24LevelScore() {
    return static_cast<uint64_t>(LevelInfo::GetPopulationByLevel(LevelInfo::MaxLevel));
}

void Content::OnBuildLevelChanged(int level) {
    if (level > LevelInfo::MaxLevel)
        return;
    // From level 10 the level decides the type, and the picture is left to whoever changed the
    // level. Below 10 the type stays and the picture follows type and level.
    if (level >= 10) {
        SetType(TypeOfLevel(level));
        return;
    }
    std::string name = ContentData::GetSpriteNameByTypeAndLevel(_type, level);
    if (Build && Build->SpriteName() != name)
        Build->SetSpriteName(name);
}

void Content::LevelUp(uint32_t scoreUnion, int countUnion) {
    // The new score and level are the rule's (Rules::LevelUp); the piece takes them.
    const Marvolt::Brickmoor::Rules::Piece levelled = Marvolt::Brickmoor::Rules::LevelUp(
        {_type, LevelInfo::WhichLevelByScore(_scoreCur), _scoreCur, HeroId::None}, scoreUnion, countUnion);
    // Worked out before SetScore, since the new level can change _type and with it the upper
    // limit. A plain tile that reaches level 12 counts the population of level 10, while a
    // building is limited at 24.
    PopulationScore = LevelInfo::GetPopulationByLevel(std::clamp(levelled.level, 1, _type < 4 ? 10 : 24));
    SetScore(levelled.score);
}

// Callers attach their landing work to the returned handle. The same tween is kept in _moveTween,
// which is what IsFlying reads and OnDestroy kills.
engine::Tween Content::Fly(engine::Vector3 target, const engine::AnimationCurve& curve) {
    // A new flight replaces the one under way, so the piece heads for its latest target.
    _moveTween.Kill();
    _moveTween = engine::Tweens::Move(transform(), target, TimeMatchingMove).SetEase(curve);
    return _moveTween;
}

void Content::Matching(Cell* cell, int maxIndex, int currentIndex, const std::vector<Cell*>& cellsUnion,
                       int levelMaxUnion) {
    // Raised before the cell is checked, so listeners hear of the merge even when there is no cell
    // to fly to.
    StartMatching.SafeInvoke();
    RememberTileOrder();
    // Turning the sign round sends a tile with a positive order behind those at zero and above: 5
    // becomes -5. A second merge would turn it back, which is why Restore writes the remembered
    // order and does not negate again.
    if (TileSprite)
        TileSprite->sortingOrder = -TileSprite->sortingOrder;
    if (!cell)
        return;
    engine::Ref<Content> self(this);
    engine::Ref<Cell> tapped(cell);
    std::vector<engine::Ref<Cell>> group(cellsUnion.begin(), cellsUnion.end());
    // Members land separately, and only the one whose index equals maxIndex clears the group and
    // starts the level-up, so this happens once for each merge.
    bool last = currentIndex == maxIndex;
    Fly(cell->Position(), AnimationsStore::Instance()->MatchingCurve())
        .OnComplete([self, tapped, group, last, levelMaxUnion] {
            if (Content* piece = self.get())
                PoolContent::SetContent(piece);
            if (!last)
                return;
            Cell* target = tapped.get();
            // The tapped cell is skipped because its content is the merged piece, looked up right
            // after this loop.
            for (const engine::Ref<Cell>& member : group)
                if (Cell* c = member.get(); c && c != target)
                    c->SetContent(nullptr);
            Content* merged = target ? target->GetContent() : nullptr;
            if (!merged) {
                engine::Log::Error("Content is missing");
                return;
            }
            // The level is read from the merged piece's score at landing, so a LevelUp applied
            // while the others were flying is the one shown.
            Marvolt::Brickmoor::Gameplay::ContentAnimation::Matching::Start(
                *merged, LevelInfo::WhichLevelByScore(merged->Score()), levelMaxUnion, [](int level) {
                    if (Board* board = Board::Instance())
                        board->OnLevelUpComplete(level);
                });
        });
    // With the picture hidden, only the tile is seen flying into the tapped cell.
    if (Build)
        Build->SetVisible(false);
}

void Content::MoveToBoard(Cell* cell, int countInPool) {
    if (!cell)
        return;
    if (Build)
        Build->SetVisible(true);
    // Every piece of a refill gets its own countInPool, and the landing that carries 0 makes the
    // board look for heroes to convert.
    Fly(cell->Position(), AnimationsStore::Instance()->matchingCurve_1).OnComplete([countInPool] {
        if (countInPool == 0)
            if (Board* board = Board::Instance())
                board->CheckHeroConverToBuild(false);
    });
}

// The picture stays hidden during the flight and appears on landing. The landing with countInPool
// 0 finishes the undo on the board, even if this piece has gone meanwhile.
void Content::MoveToBoardUndo(Cell* cell, int countInPool) {
    if (!cell)
        return;
    if (Build)
        Build->SetVisible(false);
    engine::Ref<Content> self(this);
    Fly(cell->Position(), AnimationsStore::Instance()->MatchingCurve()).OnComplete([self, countInPool] {
        if (Content* piece = self.get(); piece && piece->Build)
            piece->Build->SetVisible(true);
        if (countInPool == 0)
            if (Board* board = Board::Instance())
                board->UseUndo();
    });
}

// A null cell means no flight and no callback, so a caller that waits for complete must pass a
// cell. MoveToCell keeps the same rule.
void Content::MoveFromContentPoolToCell(Cell* cell, Action complete) {
    if (!cell)
        return;
    if (Build)
        Build->SetVisible(true);
    Fly(cell->Position(), AnimationsStore::Instance()->matchingCurve_1).OnComplete([complete] {
        Marvolt::SafeInvoke(complete);
    });
}

void Content::MoveToCell(Cell* cell, Action moveComplete) {
    if (!cell)
        return;
    Fly(cell->Position(), AnimationsStore::Instance()->matchingCurve_1).OnComplete([moveComplete] {
        Marvolt::SafeInvoke(moveComplete);
    });
    StartMoveToCell.SafeInvoke();
}

void Content::MoveToPosition(engine::Vector3 position, Action complete) {
    engine::Ref<Content> self(this);
    Fly(position, AnimationsStore::Instance()->matchingCurve_1).OnComplete([self, complete] {
        // The piece goes back to the pool before the callback runs, so the callback must not count
        // on it still being in play. MoveToPool uses the same order.
        if (Content* piece = self.get())
            PoolContent::SetContent(piece);
        Marvolt::SafeInvoke(complete);
    });
    StartMoveToCell.SafeInvoke();
}

void Content::MoveToPool(const Index& index, Action moveComplete) {
    StartMoveToCell.SafeInvoke();
    engine::Ref<Content> self(this);
    Fly(PoolContent::GetSnapingPosition(index), AnimationsStore::Instance()->matchingCurve_1)
        .OnComplete([self, moveComplete] {
            if (Content* piece = self.get())
                PoolContent::SetContent(piece);
            Marvolt::SafeInvoke(moveComplete);
        });
}

void Content::HeroConvertToBuild(int level, Action onComplete) {
    engine::Ref<Content> self(this);
    // Only a conversion given a callback plays the sound, so a batch that hands its callback to
    // one piece is heard once.
    bool withSound = static_cast<bool>(onComplete);
    Marvolt::Brickmoor::Gameplay::ContentAnimation::ConvertHeroToBuild::Start(
        *this, level,
        [self, onComplete](int reached) {
            if (Content* piece = self.get()) {
                // A building made from a level gets the score that reads back as that level.
                piece->SetScore(LevelInfo::GetBuildingScoreByLevel(reached));
                piece->PopulationScore = LevelInfo::GetPopulationByLevel(reached);
            }
            Marvolt::SafeInvoke(onComplete);
        },
        withSound);
}

void Content::BuildDestroySuccess(Action destroyCompleteCallback) {
    Destroying.SafeInvoke();
    // The attention loop also scales the tile and the building, so it must end before the destroy
    // animation starts scaling them.
    if (_attentionAnimationController)
        _attentionAnimationController->Stop();
    engine::Ref<Content> self(this);
    // The handlers are added in this order: the piece is pooled and taken off the booster's layer
    // first, then the caller is told.
    Marvolt::Brickmoor::Gameplay::ContentAnimation::Destroy::Start(
        *this, {[self] {
                    if (Content* piece = self.get()) {
                        PoolContent::SetContent(piece);
                        piece->SetLayer(Marvolt::LayerHelper::Default());
                    }
                },
                [destroyCompleteCallback] {
                    Marvolt::SafeInvoke(destroyCompleteCallback);
                }});
}

void Content::Destroy24LevelBuild(Cell* cell) {
    Marvolt::MainThreadHelper::StartRoutineFromMainThread(
        Clear24Level(engine::Ref<Content>(this), engine::Ref<Cell>(cell)));
}

// Static, with handles passed by value: the coroutine keeps its own copies across the 0.1 s wait,
// during which the piece may disappear.
engine::Routine Content::Clear24Level(engine::Ref<Content> self, engine::Ref<Cell> cell) {
    if (Board* board = Board::Instance())
        board->DeactiveCells(std::nullopt);
    co_await engine::WaitForSeconds(0.1f);
    if (Content* piece = self.get())
        piece->Fly24ToScore(cell);
}

// Runs in two stages: 0.5 s along the curve while shrinking to 0.8, then 0.3 s of two full turns
// while shrinking to nothing and fading. The last completion undoes all of that and frees the
// cell.
void Content::Fly24ToScore(engine::Ref<Cell> cell) {
    engine::Vector3 start = transform()->position();
    engine::Vector3 end = BoardWorld::Current().ScoreIndicatorPosition();
    float dx = end.x - start.x, dy = end.y - start.y;
    std::array<engine::Vector3, 3> path{start, {dy != 0 ? dx / dy : dx, dy * 0.5f, 0}, end};
    SetContentLayer("Popup");
    engine::Transform* t = transform();
    engine::Tweens::Scale(t, 0.8f, 0.5f).SetEase(engine::Ease::Linear);
    engine::Ref<Content> self(this);
    _moveTween.Kill();
    // Animates the path parameter from 0 to 1 instead of the position, because a plain move would
    // go straight. Keeping it in _moveTween makes IsFlying cover this flight too.
    _moveTween =
        engine::Tweens::ToFloat([] { return 0.0f; },
                                [self, path](float u) {
                                    if (Content* piece = self.get())
                                        piece->transform()->SetPosition(AlongPath(path, u));
                                },
                                1.0f, 0.5f)
            .SetEase(engine::Ease::Linear)
            .SetTarget(this)
            .OnComplete([self, cell] {
                Content* piece = self.get();
                if (!piece)
                    return;
                engine::Vector3 at = piece->transform()->position();
                BoardWorld& world = BoardWorld::Current();
                world.ScoreFxWithDelay(0.3f);
                if (world.HasEffects())
                    world.DestroyBuilding(at);
                engine::Tweens::Scale(piece->transform(), 0.0f, 0.3f).SetEase(engine::Ease::Linear);
                if (piece->Build)
                    if (engine::SpriteRenderer* r = piece->Build->Renderer())
                        engine::Tweens::Fade(r, 0, 0.3f);
                if (piece->TileSprite)
                    engine::Tweens::Fade(piece->TileSprite.get(), 0, 0.3f);
                engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().chestCoinsGain);
                engine::Tweens::RotateBy(piece->transform(), 720, 0.3f)
                    .SetEase(engine::Ease::OutQuad)
                    .OnComplete([self, cell] {
                        Content* p = self.get();
                        if (!p)
                            return;
                        if (p->Build)
                            p->Build->SetVisible(false);
                        // The piece will be used again, so layer, scale and alpha are put back
                        // before it enters the pool; otherwise it would return invisible.
                        p->SetContentLayer("Default");
                        p->transform()->SetLocalScale({1, 1, 1});
                        if (p->Build)
                            if (engine::SpriteRenderer* r = p->Build->Renderer())
                                r->color.a = 1;
                        if (p->TileSprite)
                            p->TileSprite->color.a = 1;
                        if (Cell* c = cell.get())
                            c->SetContent(nullptr);
                        // Added before the two events, so their listeners read a total that
                        // includes this building.
                        Board::Building24LevelScore += GetContentBuild24LevelScore();
                        PoolContent::SetContent(p);
                        Building24LevelDestroyComplete().SafeInvoke(*p);
                        Board::Building24LevelDestroyed().SafeInvoke();
                    });
            });
}

void Content::ShowLevel() {
    if (LevelIndicator && Build)
        LevelIndicator->Show(Build->LevelValue);
}

void Content::BuildDestroyAttention(bool forAll) {
    if (_attentionAnimationController) {
        if (forAll)
            _attentionAnimationController->Play2();
        else
            _attentionAnimationController->Play();
    }
    ShowLevel();
    // The piece stays on this layer until BuildDestoryCancel or the end of BuildDestroySuccess
    // returns it to the default one.
    SetLayer(Marvolt::LayerHelper::Mentor());
}

void Content::BuildChangeAttention() {
    if (_attentionAnimationController)
        _attentionAnimationController->Play();
    ShowLevel();
    SetLayer(Marvolt::LayerHelper::Mentor());
}

void Content::BuildLevelShow() { ShowLevel(); }

void Content::BuildDestoryCancel() {
    if (_attentionAnimationController)
        _attentionAnimationController->Stop();
    SetLayer(Marvolt::LayerHelper::Default());
}

void Content::Restore() {
    // The destroy animation leaves the tile at scale 0, so it is shown and scaled up again here.
    if (engine::GameObject* tile = TileGo.get()) {
        tile->SetActive(true);
        tile->transform()->SetLocalScale({1, 1, 1});
        tile->transform()->SetLocalPosition({0, 0, 0});
    }
    // A merge flight turns the tile's order round; a piece back in the pool starts over.
    RememberTileOrder();
    if (TileSprite && tileSortingOrder_)
        TileSprite->sortingOrder = *tileSortingOrder_;
    if (Build)
        Build->Restore();
    // Raised last, so listeners see the piece fully reset.
    Restored.SafeInvoke();
}
