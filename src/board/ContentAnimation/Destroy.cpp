/*
 * Plays the tile's squash keys alongside the building's own destroy animation, then shrinks the
 * tile to nothing and raises OnComplete. A missing piece, building or tile skips the remaining
 * steps but still completes.
 */
#include "board/ContentAnimation/Destroy.h"

#include "board/Build.h"
#include "board/Content.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

const Destroy::Keys& Destroy::TileKeys() {
    static const Keys keys{{{0.96f, 1, 1}, 0.01f},
                           {{1.05f, 0.7f, 0.8f}, 0.05f},
                           {{1.08f, 1.1f, 1.1f}, 0.05f},
                           {{0.96f, 1, 1}, 0.24f}};
    return keys;
}

std::shared_ptr<Destroy> Destroy::Start(Content& content, std::vector<std::function<void()>> onComplete) {
    auto animation = std::make_shared<Destroy>(content);
    // Handlers keep the order of the list and are added before Play, which can complete at once.
    for (auto& handler : onComplete)
        animation->OnComplete.Add(std::move(handler));
    animation->Play();
    return animation;
}

void Destroy::Play() {
    Content* content = _content.get();
    if (!content || !content->Build) {
        OnComplete.SafeInvoke();
        return;
    }
    if (engine::GameObject* tile = content->TileGo.get()) {
        engine::Transform* t = tile->transform();
        engine::Sequence keys = engine::Tweens::NewSequence();
        for (const auto& [scale, seconds] : TileKeys())
            keys.Append(engine::Tweens::Scale(t, scale, seconds));
        keys.SetTarget(t);
        _tileKeys = keys;
    }
    // The callbacks hold the animation alive until the tile has shrunk, whether or not the caller
    // keeps the pointer.
    auto self = shared_from_this();
    content->Build->Destroy([self] {
        // The keys run for 0.35 s in all; killing them here keeps them from working against the
        // shrink that follows.
        self->_tileKeys.Kill();
        Content* c = self->_content.get();
        engine::GameObject* tile = c ? c->TileGo.get() : nullptr;
        if (!tile) {
            self->OnComplete.SafeInvoke();
            return;
        }
        engine::Tweens::Scale(tile->transform(), {0, 0, 0}, TileShrinkTime).OnComplete([self] {
            self->OnComplete.SafeInvoke();
        });
    });
}

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
