#include "board/ContentAnimation/Destroy.h"

#include "board/Build.h"
#include "board/Content.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

std::shared_ptr<Destroy> Destroy::Start(Content& content, std::vector<std::function<void()>> onComplete) {
    auto animation = std::make_shared<Destroy>(content);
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
    auto self = shared_from_this();
    content->Build->Destroy([self] {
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
