/*
 * Builds and drives the prestige plate of the league map. Build makes the parts and wires them but
 * does not call Init, which has to run before the state methods: it stores the lock's resting
 * scale and fetches the hero that they draw. SetOpenState and SetCloseState put the plate into a
 * state at once, while MakeOpen gets to the open look by animation. Whether the plate is open
 * decides the lock and the frame colour; whether the hero is greyed depends on the player's
 * prestige alone.
 */
#include "tournament/PrestigeLeagueContent.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "heroes/Hero.h"
#include "tournament/MapLeagueContent.h"
#include "tournament/ResetWindow.h"
#include "tournament/RestLeaderboard.h"
#include "ui/TemplateParts.h"

#include <string>

namespace {

void Shown(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown)
        go->SetActive(shown);
}

// Keeps the sprite's own alpha, so recolouring the frame does not undo a fade.
void Tint(engine::SpriteRenderer* sprite, engine::Color color) {
    if (sprite)
        sprite->color = {color.r, color.g, color.b, sprite->color.a};
}

} // namespace

void PrestigeLeagueContent::Init() {
    // Read while the lock is at rest. Taken during the shrink of MakeOpen, a smaller scale would
    // become the one every later state restores.
    if (engine::Transform* lock = LockAnimation.get())
        _defaultLockAnimationScale = lock->localScale();
    _hero = ResetWindow::ResetHero();
    if (engine::SpriteRenderer* tick = HeroCheckBox.get())
        Shown(tick->gameObject(), false);
}

void PrestigeLeagueContent::SetHeroIcons() {
    Shown(BonusHeroGO.get(), _hero != nullptr);
    if (!_hero)
        return;
    const std::string sprite = _hero->SpriteName().value_or(std::string());
    if (engine::SpriteRenderer* active = ActiveHeroIcon.get())
        active->sprite = sprite;
    engine::SpriteRenderer* icon = HeroIcon.get();
    // The grey "_lock" picture lies exactly over the coloured one, at the same scale and one
    // sorting step higher. Before the first reset it covers the coloured hero; from prestige 1 on
    // it is hidden, which uncovers that hero, and the tick appears.
    if (RestLeaderboard::Instance().PlayerPrestigeValue() <= 0) {
        if (icon) {
            Shown(icon->gameObject(), true);
            icon->sprite = sprite + "_lock";
            engine::Tweens::Fade(icon, 1, 0.1f);
        }
        if (engine::SpriteRenderer* tick = HeroCheckBox.get())
            Shown(tick->gameObject(), false);
    } else {
        if (icon)
            Shown(icon->gameObject(), false);
        if (engine::SpriteRenderer* tick = HeroCheckBox.get())
            Shown(tick->gameObject(), true);
    }
}

void PrestigeLeagueContent::SetOpenState() {
    open_ = true;
    if (engine::Transform* lock = LockAnimation.get()) {
        engine::Tweens::Kill(lock);
        lock->SetLocalScale(_defaultLockAnimationScale);
        Shown(lock->gameObject(), false);
    }
    Tint(FrameSprite.get(), engine::Color::White());
    SetHeroIcons();
}

void PrestigeLeagueContent::SetCloseState() {
    open_ = false;
    if (engine::Transform* lock = LockAnimation.get()) {
        // Stops a shrink that MakeOpen may have left running, which would otherwise go on
        // shrinking the lock shown here and hide it at its end.
        engine::Tweens::Kill(lock);
        lock->SetLocalScale(_defaultLockAnimationScale);
        Shown(lock->gameObject(), true);
    }
    Tint(FrameSprite.get(), MapLeagueContent::LockedColor());
    SetHeroIcons();
}

void PrestigeLeagueContent::MakeOpen() {
    open_ = true;
    if (engine::Transform* lock = LockAnimation.get()) {
        // The callback holds a reference and a copy of the scale instead of the plate itself, so
        // it does nothing if the lock is gone after the 0.4 seconds. It restores the scale only
        // once the lock is hidden, so the full size does not flash up.
        engine::Ref<engine::Transform> held(lock);
        const engine::Vector3 scale = _defaultLockAnimationScale;
        engine::Tweens::Scale(lock, engine::Vector3{0, 0, 0}, 0.4f).OnComplete([held, scale] {
            if (engine::Transform* l = held.get()) {
                Shown(l->gameObject(), false);
                l->SetLocalScale(scale);
            }
        });
    }
    if (engine::SpriteRenderer* frame = FrameSprite.get())
        engine::Tweens::ColorTo(frame, {1, 1, 1, frame->color.a}, 0.5f);
}

PrestigeLeagueContent* PrestigeLeagueContent::Build(engine::Transform* parent, engine::Vector3 at,
                                                    const char* layer) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("PrestigeLeagueContent", parent, false);
    root->transform()->SetLocalPosition(at);
    auto* plate = root->AddComponent<PrestigeLeagueContent>();
    Picture(Child(root, "FrameBG", {0, 0, 0.02f}), "League/Map/frame_prestige", 11, layer);
    plate->FrameSprite = Picture(Child(root, "FrameSprite", {0, 0, 0.01f}), "League/Map/Prestige", 12, layer);
    auto* heroGo = Child(root, "BonusHero", {2.55f, -0.15f, -0.02f});
    auto* active = Child(heroGo, "ActiveHeroIcon", {0, 0, 0.01f});
    active->transform()->SetLocalScale({0.6f, 0.6f, 1});
    // The hero pictures given here last only until SetHeroIcons puts in those of the actual hero.
    plate->ActiveHeroIcon = Picture(active, "1.10", 14, layer);
    auto* icon = Child(heroGo, "HeroIcon", {0, 0, 0});
    icon->transform()->SetLocalScale({0.6f, 0.6f, 1});
    plate->HeroIcon = Picture(icon, "1.10_lock", 15, layer);
    plate->HeroCheckBox =
        Picture(Child(heroGo, "HeroCheckBox", {0.65f, -0.7f, -0.01f}), "League/Map/check", 16, layer);
    plate->BonusHeroGO = heroGo;
    auto* lock = Child(root, "Lock", {0, -0.35f, -0.05f});
    Picture(lock, "League/Map/lock", 19, layer);
    plate->LockAnimation = lock->transform();
    // Activation comes last, when all references are set.
    root->SetActive(true);
    return plate;
}
