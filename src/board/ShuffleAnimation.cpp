/*
 * Runs a shuffle as a chain of delayed calls and tween sequences that end in one countdown. Play
 * picks the pairs and sets the count of pieces; StartPair then launches one pair and schedules the
 * next, so several pairs can overlap. Each piece goes through Vanish, then Appear, and reports to
 * PieceSettled, while one of the two pieces of a pair also triggers Exchange. The last report
 * writes the pairs into the step record and raises OnComplete. A piece that has no tile must
 * report too, or the count would never reach zero.
 */
#include "board/ShuffleAnimation.h"

#include "board/Board.h"
#include "board/Build.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/Progress.h"
#include "board/ProgressData.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"

#include <memory>
#include <string>

using engine::Tweens;

// Play may run before Start and draw the times itself, so the flag keeps the first draw.
void ShuffleAnimation::Start() {
    if (!timesDrawn_)
        DrawTimes();
}

// Tweens and delayed calls here are given this component as their target, so this one call stops
// them together.
void ShuffleAnimation::OnDestroy() { Tweens::Kill(this); }

// Both halves of a vanish add up to 0.45 s whatever is drawn. With r = 0.18 the tile grows for
// 0.18 s and shrinks for 0.27 s, and the building grows for 0.13 s and shrinks for 0.32 s. Tile
// and building therefore finish vanishing together.
void ShuffleAnimation::DrawTimes() {
    timesDrawn_ = true;
    const float r = engine::Random::Range(0.15f, 0.2f);
    tileScaleUpTime = r;
    buildScaleUpTime = r - 0.05f;
    tileScaleDownTime = disappearTotalAnimationTime - r;
    buildScaleDownTime = disappearTotalAnimationTime - (r - 0.05f);
}

// ---- The pairs ---------------------------------------------------------------------------

std::vector<ShuffleAnimation::Pair> ShuffleAnimation::RandomPairs(std::vector<Index> positions) {
    // Sixteen positions give eight pairs. With an odd number the last position stays unpaired, and
    // fewer than two positions give no pairs.
    std::vector<Pair> pairs;
    while (positions.size() >= 2) {
        if (positions.size() == 2) {
            pairs.emplace_back(positions[0], positions[1]);
            break;
        }
        const int count = static_cast<int>(positions.size());
        int b = 0, a = 0;
        // Draws both places again until they differ, so that a cell is not paired with itself.
        while (a == b) {
            b = engine::Random::Range(0, count);
            a = engine::Random::Range(0, count);
        }
        pairs.emplace_back(positions[static_cast<size_t>(b)], positions[static_cast<size_t>(a)]);
        // The higher place is erased first because erasing shifts the later elements down: with
        // places 2 and 5, removing 2 first would move the other position to place 4.
        positions.erase(positions.begin() + std::max(a, b));
        positions.erase(positions.begin() + std::min(a, b));
    }
    return pairs;
}

IndexMap ShuffleAnimation::ToIndexMap(const std::vector<Pair>& pairs) {
    IndexMap map;
    for (const auto& [first, second] : pairs)
        map.Set(std::make_shared<Index>(first), std::make_shared<Index>(second));
    return map;
}

namespace {

// Dereferences both pointers of an entry, so neither may be null. The pairs come out in the map's
// own order.
std::vector<ShuffleAnimation::Pair> FromIndexMap(const IndexMap& map) {
    std::vector<ShuffleAnimation::Pair> pairs;
    for (const auto& [first, second] : map)
        pairs.emplace_back(*first, *second);
    return pairs;
}

} // namespace

// Pairs passed in are used without a check here, since Play has already tested them against the
// board. Recorded pairs are tested here, and a misfit falls through to a random draw instead of
// refusing the shuffle.
std::vector<ShuffleAnimation::Pair> ShuffleAnimation::ChoosePairs(const IndexMap* shuffleIndexes) const {
    if (shuffleIndexes)
        return FromIndexMap(*shuffleIndexes);
    Brickmoor::Progress& progress = Brickmoor::Progress::Instance();
    if (progress.IsNextStepShuffle()) {
        // The shuffle undone a moment ago is being played again: the same pairs.
        std::string why;
        const IndexMap* recorded = progress.GetShuffleIndexes();
        if (recorded && ProgressData::ShufflePairsFit(*recorded, &why))
            return FromIndexMap(*recorded);
        engine::Log::Warning("The undone shuffle's pairs cannot be played again (" +
                             (recorded ? why : std::string("none are recorded")) + "); new pairs are drawn");
    }
    std::vector<Index> positions;
    if (Board* board = Board::Instance())
        for (const Cell* cell : board->cells)
            positions.push_back(cell->index);
    return RandomPairs(std::move(positions));
}

// ---- The shuffle -------------------------------------------------------------------------

bool ShuffleAnimation::Play(const IndexMap* shuffleIndexes) {
    if (playing_) {
        engine::Log::Warning("A shuffle is already running; another one is not started");
        return false;
    }
    std::string why;
    // Tested before any state changes, so a refused call leaves the previous pairs and the count
    // as they were.
    if (shuffleIndexes && !ProgressData::ShufflePairsFit(*shuffleIndexes, &why)) {
        engine::Log::Warning("The shuffle's pairs do not fit the board: " + why);
        return false;
    }
    if (!timesDrawn_)
        DrawTimes();
    contentPairs = ChoosePairs(shuffleIndexes);
    // Counts pieces, not pairs: eight pairs make 16 reports to wait for.
    pairsCount = 2 * static_cast<int>(contentPairs.size());
    // Must be set before the first piece can report, because PieceSettled ignores reports while no
    // shuffle is playing.
    playing_ = true;
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().shuffle);
    if (contentPairs.empty()) {
        // A board without cells: the shuffle ends on the next frame, as a played one would.
        engine::Ref<ShuffleAnimation> self(this);
        // The count is 0 here, so the single report takes it to -1, which passes the test in
        // PieceSettled and ends the shuffle.
        Tweens::DelayedCall(0, [self] {
            if (ShuffleAnimation* me = self.get())
                me->PieceSettled();
        }).SetTarget(this);
        return true;
    }
    StartPair(0);
    return true;
}

// The call scheduled after the last pair finds the index past the end and stops the chain.
void ShuffleAnimation::StartPair(size_t index) {
    if (index >= contentPairs.size())
        return;
    const Pair pair = contentPairs[index];
    // Only the second piece carries the switch. If both did, the second exchange would undo the
    // first.
    Vanish(pair.first, pair.second, false);
    Vanish(pair.second, pair.first, true);
    engine::Ref<ShuffleAnimation> self(this);
    Tweens::DelayedCall(engine::Random::Range(PairWaitMin, PairWaitMax), [self, index] {
        if (ShuffleAnimation* me = self.get())
            me->StartPair(index + 1);
    }).SetTarget(this);
}

void ShuffleAnimation::Vanish(const Index& from, const Index& to, bool withSwitch) {
    Cell* cell = Board::GetCell(from);
    Content* piece = cell ? cell->GetContent() : nullptr;
    engine::Ref<ShuffleAnimation> self(this);
    // The piece is remembered by itself rather than looked up again through its cell, because the
    // exchange changes what the cell holds. The reference also lets the callback find out that the
    // piece is gone.
    engine::Ref<Content> pieceRef(piece);
    auto vanished = [self, pieceRef, from, to, withSwitch] {
        ShuffleAnimation* me = self.get();
        if (!me)
            return;
        me->Appear(pieceRef.get());
        if (withSwitch)
            Exchange(from, to);
    };
    engine::GameObject* tileGo = piece ? piece->TileGo.get() : nullptr;
    if (!tileGo) {
        // Nothing to show for this cell: the pair still trades what it holds, a frame later.
        Tweens::DelayedCall(0, vanished).SetTarget(this);
        return;
    }
    engine::Transform* tile = tileGo->transform();
    engine::Sequence tileVanish = Tweens::NewSequence();
    tileVanish.Append(Tweens::LocalRotate(tile, 5, tileScaleUpTime))
        .Join(Tweens::Scale(tile, 1.15f, tileScaleUpTime))
        .Append(Tweens::LocalRotate(tile, -45, tileScaleDownTime))
        .Join(Tweens::LocalMove(tile, {0, -1, 0}, tileScaleDownTime))
        .Join(Tweens::Scale(tile, 0.01f, tileScaleDownTime))
        .Append(Tweens::LocalRotate(tile, 0, RotationResetTime));
    // Only the tile's sequence continues to Appear. The building's sequence below has no callback,
    // so a piece is counted once whether or not it has a building.
    tileVanish.SetDelay(disappearDelayTimeTile).SetTarget(this).OnComplete(vanished);

    if (::Build* build = piece->Build.get()) {
        engine::Transform* view = build->transform();
        engine::Sequence buildVanish = Tweens::NewSequence();
        buildVanish.Append(Tweens::Scale(view, 1.1f, buildScaleUpTime))
            .Append(Tweens::LocalMove(view, {0, -1, 0}, buildScaleDownTime))
            .Join(Tweens::LocalRotate(view, -45, buildScaleDownTime))
            .Join(Tweens::Scale(view, 0.01f, buildScaleDownTime))
            .Append(Tweens::LocalRotate(view, 0, RotationResetTime));
        buildVanish.SetDelay(disappearDelayTimeBuild).SetTarget(this);
    }
}

void ShuffleAnimation::Appear(Content* piece) {
    engine::GameObject* tileGo = piece ? piece->TileGo.get() : nullptr;
    if (!tileGo) {
        PieceSettled();
        return;
    }
    engine::Ref<ShuffleAnimation> self(this);
    engine::Transform* tile = tileGo->transform();
    // The vanish left the tile at local height -1, so adding 1.24 starts the drop 0.24 above its
    // resting place. The building, raised by 1.7, starts at 0.7.
    tile->SetLocalPosition(tile->localPosition() + engine::Vector3{0, TileRise, 0});
    engine::Sequence tileDrop = Tweens::NewSequence();
    tileDrop.Append(Tweens::LocalMove(tile, {0, 0, 0}, appearTotalAnimationTime - tileShakeTime))
        .Join(Tweens::Scale(tile, 1.02f, tileAppearScaleUpTime))
        .Append(Tweens::Scale(tile, 0.98f, tileShakeTime / 2))
        .Append(Tweens::Scale(tile, 1.0f, tileShakeTime / 2));
    tileDrop.SetDelay(appearDelayTimeTile).SetTarget(this).OnComplete([self] {
        if (ShuffleAnimation* me = self.get())
            me->PieceSettled();
    });

    if (::Build* build = piece->Build.get()) {
        engine::Transform* view = build->transform();
        view->SetLocalPosition(view->localPosition() + engine::Vector3{0, BuildRise, 0});
        engine::Sequence buildDrop = Tweens::NewSequence();
        // Steps are inserted at fixed times because the fall lasts 0.30 s but the growth only 0.27
        // s; appended shakes would wait for the fall. The shakes end at 0.42 s, and with the 0.03
        // s delay that matches the tile's 0.45 s.
        buildDrop.Insert(0, Tweens::LocalMove(view, {0, 0, 0}, appearTotalAnimationTime - buildShakeTime))
            .Insert(0, Tweens::Scale(view, 1.02f, buildAppearScaleUpTime))
            .Insert(buildAppearScaleUpTime, Tweens::Scale(view, 0.98f, buildShakeTime / 2))
            .Insert(buildAppearScaleUpTime + buildShakeTime / 2,
                    Tweens::Scale(view, 1.0f, buildShakeTime / 2));
        buildDrop.SetDelay(appearDelayTimeBuild).SetTarget(this);
        buildDrops_.push_back(buildDrop);
    }
}

void ShuffleAnimation::Exchange(const Index& a, const Index& b) {
    Cell* first = Board::GetCell(a);
    Cell* second = Board::GetCell(b);
    if (!first || !second)
        return;
    Content* fromFirst = first->GetContent();
    Content* fromSecond = second->GetContent();
    // A null content is handed over like any other, so an empty cell and a filled one trade places
    // too. Both contents are read beforehand, since the first assignment overwrites one side.
    first->SetContent(fromSecond);
    second->SetContent(fromFirst);
    if (fromFirst)
        fromFirst->transform()->SetPosition(second->Position());
    if (fromSecond)
        fromSecond->transform()->SetPosition(first->Position());
}

void ShuffleAnimation::PieceSettled() {
    // The playing test comes first, so a stray report does not lower the count.
    if (!playing_ || --pairsCount > 0)
        return;
    pairsCount = 0;
    playing_ = false;
    // A building's last shake ends with its tile's, in the same frame or the next: every
    // piece is at rest when the shuffle reports its end.
    for (engine::Tween& drop : buildDrops_)
        drop.Complete();
    // Emptied so that the next shuffle does not complete drops from this one.
    buildDrops_.clear();
    Brickmoor::Progress& progress = Brickmoor::Progress::Instance();
    progress.SetOperation(ProgressOperationType::Shuffle);
    progress.SetShuffleIndexes(ToIndexMap(contentPairs));
    // The step record is written and the playing flag cleared before the handlers run, so a
    // handler can read the finished step or call Play. Clearing the event before the calls keeps
    // handlers added meanwhile for the next shuffle.
    Marvolt::Event<> handlers = OnComplete;
    OnComplete.Clear();
    handlers.SafeInvoke();
}
