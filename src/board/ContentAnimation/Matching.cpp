#include "board/ContentAnimation/Matching.h"

#include "board/Build.h"
#include "board/Content.h"

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

Matching::Matching(Content& content, int levelCurrent, int levelMax)
    : _content(&content), _animationParam(levelCurrent, levelMax) {}

std::shared_ptr<Matching> Matching::Start(Content& content, int levelCurrent, int levelMax) {
    auto animation = std::make_shared<Matching>(content, levelCurrent, levelMax);
    animation->Bounce();
    return animation;
}

void Matching::Bounce() {
    Content* content = _content.get();
    Build* build = content ? content->Build.get() : nullptr;
    if (!build)
        return;
    auto self = shared_from_this();
    build->AnimationScaleDown([self] {
        Content* c = self->_content.get();
        Build* b = c ? c->Build.get() : nullptr;
        if (!b)
            return;
        b->AnimationScaleUp(
            [self] {
                Content* c2 = self->_content.get();
                Build* b2 = c2 ? c2->Build.get() : nullptr;
                if (!b2)
                    return;
                MatchingAnimationParam& p = self->_animationParam;
                b2->SetLevel(p.levelNext);
                ++p.levelIndex;
                if (p.levelNext < p.levelNeed) {
                    p.GoToNextLevel();
                    self->Bounce();
                    return;
                }
                b2->AnimationScaleNormal(
                    [self] { self->OnComplete.SafeInvoke(self->_animationParam.levelNext); });
            },
            self->_animationParam.IsLevelUp());
    });
}

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
