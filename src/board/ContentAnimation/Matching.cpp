/*
 * Runs a merged piece's bounce as a chain of callbacks. Start subscribes the handler, sets off the
 * tile's tween, which nothing waits for, and enters Bounce; Bounce squashes and stretches the
 * picture and hands over to ShowLevel, which either calls Bounce again for the next level or
 * starts the final return to rest. Each callback holds a shared_ptr to the animation, so the
 * caller may drop the one it got. Content and picture are looked up afresh at each stage, and a
 * missing one leads to Finish, which reports once.
 */
#include "board/ContentAnimation/Matching.h"

#include "board/AnimationsStore.h"
#include "board/BoardWorld.h"
#include "board/Build.h"
#include "board/Content.h"
#include "board/ContentAnimation/TileScaleParam.h"
#include "board/ContentData.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

namespace {

// The floating level-up texts, when the effects are in the scene.
bool LevelUpText(const MatchingAnimationParam& p, Content* content, std::function<void()> complete) {
    return BoardWorld::Current().LevelUpText(p, content, std::move(complete));
}

} // namespace

Matching::Matching(Content& content, int levelCurrent, int levelMax)
    : _content(&content), _animationParam(levelCurrent, levelMax) {}

std::shared_ptr<Matching> Matching::Start(Content& content, int levelCurrent, int levelMax,
                                          std::function<void(int)> onComplete) {
    auto animation = std::make_shared<Matching>(content, levelCurrent, levelMax);
    // Subscribed before Bounce, which can finish inside this call when the piece has no picture; a
    // handler added to the returned animation would then miss the event.
    if (onComplete)
        animation->OnComplete.Add(std::move(onComplete));
    animation->BounceTile();
    animation->Bounce();
    return animation;
}

void Matching::BounceTile() {
    Content* content = _content.get();
    engine::GameObject* tile = content ? content->TileGo.get() : nullptr;
    if (!tile)
        return;
    engine::Transform* t = tile->transform();
    // Set directly, not tweened, so the first tween starts from 0.7; 0.15 s up and 0.2 s back make
    // 0.35 s in all.
    t->SetLocalScale(TileScaleParam::down);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(t, TileScaleParam::up, TileScaleParam::timeToUp));
    s.Append(engine::Tweens::Scale(t, TileScaleParam::normal, TileScaleParam::timeToNormal)
                 .SetEase(AnimationsStore::Instance()->matchingCurve_1));
    s.SetTarget(t);
}

void Matching::Bounce() {
    Content* content = _content.get();
    Build* build = content ? content->Build.get() : nullptr;
    if (!build) {
        Finish();
        return;
    }
    // Needs an owning shared_ptr, which Start's make_shared provides before Bounce runs.
    auto self = shared_from_this();
    build->AnimationScaleDown([self] {
        Content* c = self->_content.get();
        Build* b = c ? c->Build.get() : nullptr;
        if (!b) {
            self->Finish();
            return;
        }
        b->AnimationScaleUp([self] { self->ShowLevel(); }, self->_animationParam.IsLevelUp());
    });
}

void Matching::ShowLevel() {
    Content* content = _content.get();
    Build* build = content ? content->Build.get() : nullptr;
    if (!build) {
        Finish();
        return;
    }
    MatchingAnimationParam& p = _animationParam;
    const auto& sounds = GameSoundManager::Instance();
    build->SetLevel(p.levelNext);
    if (!p.IsLevelUp())
        engine::Audio::PlaySound(sounds.level_dont_up);
    // Levels are still owed: advance the parameters first, since the next ShowLevel reads
    // levelNext and levelIndex from them.
    if (p.levelNext < p.levelNeed) {
        sounds.LevelUp(p.levelIndex);
        LevelUpText(p, content, nullptr);
        p.GoToNextLevel();
        ++p.levelIndex;
        Bounce();
        return;
    }
    auto self = shared_from_this();
    bool waitsForText = p.IsHightBonusLevel();
    build->AnimationScaleNormal([self] { self->Finish(); }, !waitsForText);
    if (p.IsTenLevel())
        engine::Audio::PlaySound(sounds.matchedLevel10);
    if (p.IsHightLevel() || p.IsUpLowLevel())
        sounds.LevelUp(p.levelIndex);
    if (waitsForText) {
        // The text takes over the callback only if it is shown; on false nobody would call it.
        if (!LevelUpText(p, content, [self] { self->Finish(); }))
            Finish(); // no texts in the scene: nothing to wait for
    } else {
        LevelUpText(p, content, nullptr);
    }
    // Runs after SetLevel, so the picture follows the new level: type 2 at level 8 gives "2.3".
    if (build->IsHero())
        build->SetSpriteName(
            ContentData(content->Type(), build->LevelValue, content->Score(), content->PopulationScore)
                .SpriteName);
    ++p.levelIndex;
}

void Matching::Finish() {
    // The return to rest and the last text both carry a callback to here; only the first to arrive
    // reports.
    if (_finished)
        return;
    _finished = true;
    OnComplete.SafeInvoke(_animationParam.levelNext);
}

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
