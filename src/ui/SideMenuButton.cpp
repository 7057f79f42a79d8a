/*
 * Cross-fades a tab button between its opened and closed pictures, while the opened one also
 * slides up or back to local height 0. Open and Close are mirror images built on FadeTo and
 * RaiseTo, and a click plays a sound.
 */
#include "ui/SideMenuButton.h"

#include "engine/Audio.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "ui/TouchItem.h"

void SideMenuButton::Start() {
    if (TouchItem* item = UiItem.get())
        item->OnClick.Add(
            [] { engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().ClickBig); },
            this);
}

void SideMenuButton::OnDestroy() {
    if (TouchItem* item = UiItem.get())
        item->OnClick.RemoveOwner(this);
}

void SideMenuButton::FadeTo(engine::SpriteRenderer* sprite, bool shown) {
    if (!sprite)
        return;
    // Stops a running fade first, so that a quick switch does not leave two pulling on the same
    // sprite.
    engine::Tweens::Kill(sprite);
    if (shown) {
        // An earlier hide may have disabled the sprite, and a fade alone would not show it.
        sprite->SetEnabled(true);
        engine::Tweens::Fade(sprite, 1, transitionDuration);
        return;
    }
    // The sprite can be destroyed before the fade ends, so the callback holds a weak handle and
    // checks it.
    engine::Ref<engine::SpriteRenderer> hidden(sprite);
    engine::Tweens::Fade(sprite, 0, transitionDuration).OnComplete([hidden] {
        if (hidden)
            hidden->SetEnabled(false);
    });
}

void SideMenuButton::RaiseTo(float y) {
    engine::SpriteRenderer* opened = openedSprite.get();
    if (!opened)
        return;
    engine::Tweens::Kill(opened->transform());
    engine::Tweens::LocalMoveY(opened->transform(), y, transitionDuration);
}

void SideMenuButton::Open() {
    FadeTo(openedSprite.get(), true);
    FadeTo(closedSprite.get(), false);
    RaiseTo(RaisedY);
}

void SideMenuButton::Close() {
    FadeTo(closedSprite.get(), true);
    FadeTo(openedSprite.get(), false);
    RaiseTo(0);
}
