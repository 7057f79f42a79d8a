/*
 * Spreads the hero's type over the target cells as a timed wave. Play records the targets with
 * their delays and swells the hero's picture; when the swell ends, StartCells schedules a repaint
 * and the bounces for each target. totalCount holds the targets still running, and each of them
 * leads to exactly one CountDown, the last of which stops the sound and raises OnComplete. The
 * callbacks share ownership of the animation, so Play needs an object held by a shared_ptr.
 * finished_ is never reset, so one object serves one wave.
 */
#include "board/ContentAnimation/PaintBoardAnimation.h"

#include "board/Build.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"

#include <cstdlib>

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

namespace {

using Scales = std::vector<std::pair<float, float>>;

// Uniform scale keyframes one after the other, after a delay; null without a transform.
engine::Sequence Bounce(engine::Transform* t, const Scales& keys, float delay = 0) {
    engine::Sequence s = engine::Tweens::NewSequence();
    if (!t)
        return s;
    if (delay > 0)
        s.AppendInterval(delay);
    for (auto [scale, seconds] : keys)
        s.Append(engine::Tweens::Scale(t, scale, seconds));
    s.SetTarget(t);
    return s;
}

engine::Transform* PictureOf(Content* piece) {
    engine::SpriteRenderer* r = piece && piece->Build ? piece->Build->Renderer() : nullptr;
    return r ? r->transform() : nullptr;
}
engine::Transform* TileOf(Content* piece) {
    return piece && piece->TileGo ? piece->TileGo->transform() : nullptr;
}
engine::Transform* ShadowOf(Content* piece) {
    return piece && piece->ShadowSprite ? piece->ShadowSprite->transform() : nullptr;
}

// The three steps take 0.1 s each, so a target settles 0.3 s after its delay runs out.
const Scales& CellKeys() {
    using A = PaintBoardAnimation;
    static const Scales keys{{A::cellDownScale, A::cellDownScaleTime},
                             {A::cellDownBounceScale, A::bounceTime},
                             {A::cellBounceNormalScale, A::bounceTime}};
    return keys;
}

} // namespace

float PaintBoardAnimation::DelayOf(const Index& hero, const Index& target) {
    return delayCoef * static_cast<float>(std::abs(target.x - hero.x) + std::abs(target.y - hero.y));
}

void PaintBoardAnimation::Play(Cell* cellInstigator, const std::vector<Cell*>& cellsToPaint,
                               std::function<void()> onComplete) {
    if (onComplete)
        OnComplete.Add(std::move(onComplete));
    mainCell = cellInstigator;
    Content* hero = cellInstigator ? cellInstigator->GetContent() : nullptr;
    cellsToPaint_.clear();
    // Null cells are left out here, so totalCount covers only entries that will count down.
    for (Cell* cell : cellsToPaint)
        if (cell)
            cellsToPaint_.emplace_back(cell, hero ? DelayOf(cellInstigator->index, cell->index) : 0.0f);
    totalCount = static_cast<int>(cellsToPaint_.size());
    if (!hero || totalCount == 0) {
        // With the count at 0, CountDown skips the decrement and goes straight to the end.
        totalCount = 0;
        CountDown();
        return;
    }
    // Taken once at the start, so the whole wave paints one type even if the hero's piece changes
    // meanwhile.
    _heroType = hero->Type();

    auto self = shared_from_this();
    engine::Transform* picture = PictureOf(hero);
    Scales tail{{heroBuildScaleUpDown, heroBuildScaleUpDownTime},
                {heroBuildScaleDownBounce, bounceTime},
                {heroBuildScaleBounceNormal, bounceTime}};
    // Runs 0.2 s after Play. The hero is held as a Ref and its picture looked up again, because
    // either may be gone by then.
    auto afterSwell = [self, tail, heroRef = engine::Ref<Content>(hero)] {
        self->StartCells();
        self->audioSource = engine::Audio::PlaySound(GameSoundManager::Instance().repaintTiles);
        Bounce(PictureOf(heroRef.get()), tail);
    };
    // Without a picture a plain delay of the same length stands in, so the targets keep their
    // timing.
    if (picture)
        engine::Tweens::Scale(picture, heroBuildScaleUp, heroBuildScaleUpTime).OnComplete(afterSwell);
    else
        engine::Tweens::DelayedCall(heroBuildScaleUpTime, afterSwell);
    Scales heroTile{{heroTileScaleDown, heroTileScaleDownTime},
                    {heroTileScaleDownBounce, bounceTime},
                    {heroTileScaleBounceNormal, bounceTime}};
    // These start 0.05 s after the swell ends and last 0.25 s, settling 0.5 s after Play. They are
    // not part of totalCount, so OnComplete does not wait for them.
    Bounce(TileOf(hero), heroTile, heroTileScaleDownDelay);
    Bounce(ShadowOf(hero), heroTile, heroTileScaleDownDelay);
}

void PaintBoardAnimation::StartCells() {
    auto self = shared_from_this();
    // Every path through this body must arrange one CountDown and no more: a missing one would
    // keep OnComplete from coming, an extra one would end the wave early.
    for (auto& [ref, delay] : cellsToPaint_) {
        Cell* cell = ref.get();
        Content* piece = cell ? cell->GetContent() : nullptr;
        if (!piece) {
            // Nothing to paint there: the target is done at its time.
            engine::Tweens::DelayedCall(delay, [self] { self->CountDown(); });
            continue;
        }
        engine::Ref<Cell> target = cell;
        // Same delay as the bounces below, so the colour changes as the squash begins. A target 4
        // steps away is painted 0.2 s after the swell and settles at 0.5 s.
        engine::Tweens::DelayedCall(delay, [self, target] { self->Paint(target.get()); });
        Bounce(PictureOf(piece), CellKeys(), delay);
        engine::Sequence tile = Bounce(TileOf(piece), CellKeys(), delay);
        engine::Transform* shadow = ShadowOf(piece);
        // The target is done when its shadow (or, without one, its tile) has settled.
        if (shadow)
            Bounce(shadow, CellKeys(), delay).OnComplete([self] { self->CountDown(); });
        else if (TileOf(piece))
            tile.OnComplete([self] { self->CountDown(); });
        else
            engine::Tweens::DelayedCall(delay + cellDownScaleTime + 2 * bounceTime,
                                        [self] { self->CountDown(); });
    }
}

void PaintBoardAnimation::Paint(Cell* cell) {
    // Looks up the piece standing in the cell now, which may differ from the one StartCells found.
    Content* piece = cell ? cell->GetContent() : nullptr;
    if (!piece)
        return;
    piece->SetType(_heroType);
    // A level 5 target painted by a type 2 hero shows "2.2".
    if (piece->Build)
        // Each target keeps its level, so it shows its own level's picture in the new colour.
        piece->Build->SetSpriteName(
            ContentData::GetSpriteNameByTypeAndLevel(_heroType, piece->Build->LevelValue));
}

void PaintBoardAnimation::CountDown() {
    if (totalCount > 0)
        --totalCount;
    // The flag keeps a further call from raising OnComplete again once the count is at 0.
    if (totalCount > 0 || finished_)
        return;
    finished_ = true;
    // Unset when the wave ended before the swell was over, as it does without a hero or targets.
    if (audioSource)
        audioSource.Stop();
    OnComplete.SafeInvoke();
}

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
