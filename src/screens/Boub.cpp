/*
 * Runs four independent keyframe chains on a sprite, each stepping to its next key when the
 * current tween completes. Awake finds the parts and puts them at rest, Play shows the sprite and
 * starts the chains, and Reset stops them.
 */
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
    // The sprite serves as the renderer too; any other renderer on the object is looked up only if
    // there is no sprite.
    if (!boubRenderer)
        boubRenderer = boubSprite ? static_cast<engine::Renderer*>(boubSprite.get())
                                  : gameObject()->GetComponent<engine::Renderer>();
    if (!boubRenderer)
        engine::Log::Warning("Renderer component is missing");
    Reset();
}

void Boub::SetRotate(float rotation) { transform()->SetLocalEulerZ(rotation); }

void Boub::Reset() {
    // The tweens are killed first, or a running one would overwrite the rest values set below.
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

// With three keys it plays 0, 1 and 2, and the call for key 3 ends the chain; an empty list ends
// at once. The list and the slot are passed as member pointers, so the completion callback can
// hold the object weakly and look both up again only if it still exists.
template <class Key, class Make>
void Boub::Chain(std::vector<Key> Boub::*keys, engine::Tween Boub::*slot, size_t key, Make make) {
    const std::vector<Key>& list = this->*keys;
    if (key >= list.size())
        return;
    engine::Ref<Boub> self(this);
    this->*slot = make(list[key]).OnComplete([self, keys, slot, key, make] {
        if (Boub* boub = self.get())
            boub->Chain(keys, slot, key + 1, make);
    });
}

void Boub::Play() {
    if (engine::Renderer* renderer = boubRenderer.get())
        renderer->SetEnabled(true);
    // The chains hold the parts weakly: a part gone ends its chain.
    engine::Ref<engine::Transform> t(transform());
    engine::Ref<engine::SpriteRenderer> sprite = boubSprite;
    Chain(&Boub::moveParams, &Boub::move_, 0, [t](const auto& k) {
        return t ? engine::Tweens::LocalMove(t.get(), k.first, k.second) : engine::Tween();
    });
    Chain(&Boub::rotateParams, &Boub::rotate_, 0, [t](const auto& k) {
        return t ? engine::Tweens::LocalRotate(t.get(), k.first, k.second) : engine::Tween();
    });
    // Scale and fade act on the sprite, while move and rotate act on this object's own transform.
    Chain(&Boub::scaleParams, &Boub::scale_, 0, [sprite](const auto& k) {
        return sprite ? engine::Tweens::Scale(sprite->transform(), k.first, k.second) : engine::Tween();
    });
    Chain(&Boub::fadeParams, &Boub::fade_, 0, [sprite](const auto& k) {
        return sprite ? engine::Tweens::Fade(sprite.get(), k.first, k.second) : engine::Tween();
    });
}
