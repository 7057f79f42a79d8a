#include "screens/Boub.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

void Boub::Awake() {
    if (!boubSprite)
        boubSprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!boubSprite)
        engine::Log::Warning("Sprite is missing");
    if (!boubRenderer)
        boubRenderer = boubSprite ? static_cast<engine::Renderer*>(boubSprite.get())
                                  : gameObject()->GetComponent<engine::Renderer>();
    if (!boubRenderer)
        engine::Log::Warning("Renderer component is missing");
    Reset();
}

void Boub::SetRotate(float rotation) { transform()->SetLocalEulerZ(rotation); }

void Boub::Reset() {
    for (engine::Tween* t : {&move_, &rotate_, &scale_, &fade_})
        t->Kill();
    transform()->SetLocalPosition({0, 0, 0});
    if (engine::SpriteRenderer* sprite = boubSprite.get()) {
        sprite->transform()->SetLocalScale({0, 0, 0});
        sprite->color = startColor;
    }
    if (engine::Renderer* renderer = boubRenderer.get())
        renderer->SetEnabled(false);
}

void Boub::Play() {
    if (engine::Renderer* renderer = boubRenderer.get())
        renderer->SetEnabled(true);
    Move(0);
    Rotate(0);
    Scale(0);
    Fade(0);
}

void Boub::Move(size_t key) {
    if (key >= moveParams.size())
        return;
    engine::Ref<Boub> self(this);
    auto [target, seconds] = moveParams[key];
    move_ = engine::Tweens::LocalMove(transform(), target, seconds).OnComplete([self, key] {
        if (self)
            self->Move(key + 1);
    });
}

void Boub::Rotate(size_t key) {
    if (key >= rotateParams.size())
        return;
    engine::Ref<Boub> self(this);
    auto [target, seconds] = rotateParams[key];
    rotate_ = engine::Tweens::LocalRotate(transform(), target, seconds).OnComplete([self, key] {
        if (self)
            self->Rotate(key + 1);
    });
}

void Boub::Scale(size_t key) {
    engine::SpriteRenderer* sprite = boubSprite.get();
    if (!sprite || key >= scaleParams.size())
        return;
    engine::Ref<Boub> self(this);
    auto [target, seconds] = scaleParams[key];
    scale_ = engine::Tweens::Scale(sprite->transform(), target, seconds).OnComplete([self, key] {
        if (self)
            self->Scale(key + 1);
    });
}

void Boub::Fade(size_t key) {
    engine::SpriteRenderer* sprite = boubSprite.get();
    if (!sprite || key >= fadeParams.size())
        return;
    engine::Ref<Boub> self(this);
    auto [target, seconds] = fadeParams[key];
    fade_ = engine::Tweens::Fade(sprite, target, seconds).OnComplete([self, key] {
        if (self)
            self->Fade(key + 1);
    });
}
