/*
 * Draws a board piece through a sprite renderer found among its children, and animates it by
 * scaling the view. The animations run through ScaleTo, which feeds SetScale on each tween step,
 * so the position correction there applies to them as well. Raise and Lower bracket an animation:
 * AnimationScaleUp raises at once, and AnimationScaleNormal lowers at its end. Destroy chains
 * squash, explosion and stretch, and lets the explosion decide when the picture hides. Tween
 * callbacks hold weak handles, since a piece can go away while one is running.
 */
#include "board/Build.h"

#include "board/AnimationsStore.h"
#include "board/BoardWorld.h"
#include "board/BuildExplosion.h"
#include "board/BuildScaleParam.h"
#include "common/HeroSprites.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"

engine::SpriteRenderer* Build::Renderer() const {
    // The lookup runs on first use and again whenever the weak handle has gone empty. The result
    // can still be null, which is why the accessors below test it.
    if (!_rendererSprite && gameObject())
        _rendererSprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    return _rendererSprite.get();
}

std::string Build::SpriteName() const {
    engine::SpriteRenderer* r = Renderer();
    return r ? r->sprite : std::string();
}

void Build::SetSpriteName(const std::string& name) {
    if (engine::SpriteRenderer* r = Renderer())
        r->sprite = name;
}

std::string Build::PictureName(int level) {
    // Levels other than 10 map straight to their number, so 7 gives "7" and 12 gives "12".
    if (level != 10)
        return std::to_string(level);
    // The draw gives 0 to 4: 0 stands for the plain name and 3 gives "10.3". Two calls for level
    // 10 can therefore return different names.
    int variant = engine::Random::Range(0, 5);
    return variant == 0 ? "10" : "10." + std::to_string(variant);
}

void Build::SetLevel(int value) {
    LevelValue = value;
    std::string name = PictureName(value);
    ChangeLevel.SafeInvoke(value);
    // Setting level 9 stores the value and raises the event but leaves the sprite alone, while 12
    // also switches the sprite to "12".
    if (value > 9)
        SetSpriteName(name);
}

// Derived from the current sprite name on each call, so changing the sprite can change the answer.
bool Build::IsHero() const { return Marvolt::Brickmoor::HeroOfSprite(SpriteName()).has_value(); }

std::optional<HeroId> Build::HeroName() const { return Marvolt::Brickmoor::HeroOfSprite(SpriteName()); }

engine::Vector3 Build::Position() const { return transform()->position(); }

void Build::SetLayer(int layer) {
    if (engine::SpriteRenderer* r = Renderer())
        r->gameObject()->SetLayer(layer);
}

std::string Build::SortingLayer() const {
    engine::SpriteRenderer* r = Renderer();
    return r ? r->sortingLayerName : std::string();
}

void Build::SetSortingLayer(const std::string& name) {
    if (engine::SpriteRenderer* r = Renderer())
        r->sortingLayerName = name;
}

bool Build::Visible() const {
    engine::SpriteRenderer* r = Renderer();
    return r && r->enabled();
}

void Build::SetVisible(bool visible) {
    if (engine::SpriteRenderer* r = Renderer())
        r->SetEnabled(visible);
}

engine::Vector3 Build::Scale() const { return transform()->localScale(); }

void Build::SetScale(engine::Vector3 value) {
    engine::Vector3 p = transform()->localPosition();
    // Moves the view by the amount the foot would otherwise shift. At y scale 1.96 the local y is
    // 0.6 * 1.96 - 0.6 = 0.576, at 0.61 it is -0.234, and at 1 it is 0. Any other local y set
    // beforehand is overwritten.
    transform()->SetLocalPosition({p.x, FootDepth * value.y - FootDepth, p.z});
    transform()->SetLocalScale(value);
}

void Build::Raise() {
    engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, -10});
    SetSortingLayer(RaisedSortingLayer);
}

void Build::Lower() {
    engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, 0});
    SetSortingLayer(RestingSortingLayer);
}

void Build::Restore() {
    SetVisible(true);
    // This also brings local y back to 0, which Lower then keeps.
    SetScale(BuildScaleParam::normal);
    SetLayer(Marvolt::LayerHelper::Default());
    Lower();
}

engine::Tween Build::ScaleTo(engine::Vector3 end, float duration, Action complete) {
    engine::Ref<Build> self(this);
    return engine::Tweens::ToVector3(
               [self] {
                   // The fallback gives the tween a start value when the piece no longer exists.
                   return self ? self->Scale() : engine::Vector3{1, 1, 1};
               },
               [self](engine::Vector3 v) {
                   if (Build* b = self.get())
                       b->SetScale(v);
               },
               end, duration)
        .SetTarget(this)
        .SetEase(AnimationsStore::Instance()->matchingCurve_2)
        .OnComplete(std::move(complete));
}

engine::Tween Build::AnimationScaleUp(Action complete, bool withEffect) {
    // Raised before the tween starts, so the stretched picture is on top from its first step.
    // Nothing here lowers it again; that is left to AnimationScaleNormal or Restore.
    Raise();
    if (withEffect)
        if (BoardWorld& world = BoardWorld::Current(); world.HasEffects())
            if (engine::SpriteRenderer* r = Renderer())
                world.Dust(r->transform());
    return ScaleTo(BuildScaleParam::up, BuildScaleParam::timeToUp,
                   [complete] { Marvolt::SafeInvoke(complete); });
}

engine::Tween Build::AnimationScaleNormal(Action complete) {
    engine::Ref<Build> self(this);
    return ScaleTo(BuildScaleParam::normal, BuildScaleParam::timeToNormal, [self, complete] {
        // Lowering depends on the piece still existing, but the callback runs either way, so a
        // caller waiting for it is not left hanging.
        if (Build* b = self.get())
            b->Lower();
        Marvolt::SafeInvoke(complete);
    });
}

engine::Tween Build::AnimationScaleNormal(Action complete, bool condition) {
    // A false condition drops the callback only; the tween and the lowering still happen.
    return AnimationScaleNormal(condition ? std::move(complete) : Action());
}

engine::Tween Build::AnimationScaleDown(Action complete) {
    return ScaleTo(BuildScaleParam::down, BuildScaleParam::timeToDown,
                   [complete] { Marvolt::SafeInvoke(complete); });
}

void Build::Destroy(Action complete) {
    engine::Ref<BuildExplosion> explosion = Marvolt::PoolObjects::Get<BuildExplosion>(Position());
    engine::Ref<Build> self(this);
    // The explosion starts once the 0.1 second squash has ended, and the 0.15 second stretch
    // begins right after Play returns.
    AnimationScaleDown([self, explosion, complete] {
        Build* b = self.get();
        if (!b)
            return;
        // The explosion holds the piece only as weak handles: a piece destroyed while the
        // dust still rises is not called afterwards.
        if (BuildExplosion* e = explosion.get())
            e->Play(
                [self] {
                    if (Build* alive = self.get())
                        alive->DustReachMaxSize();
                },
                {[self, complete] {
                    if (self)
                        Marvolt::SafeInvoke(complete);
                }});
        else
            Marvolt::SafeInvoke(complete);
        b->AnimationScaleUp(nullptr, false);
    });
}

void Build::DustReachMaxSize() {
    SetVisible(false);
    // Reset while hidden, so the jump back to normal size does not show.
    SetScale(BuildScaleParam::normal);
}
