#pragma once
// The level-up bounce of a merged piece: one squash and stretch of its picture per level
// gained, the picture stepping up a level with each, and a last return to rest. Plays once
// from its start; OnComplete carries the level shown last.

#include "board/MatchingAnimationParam.h"
#include "engine/Ref.h"
#include "foundation/Event.h"

#include <memory>

class Content;

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

class Matching : public std::enable_shared_from_this<Matching> {
public:
    Marvolt::Event<int> OnComplete;

    // Starts at once; the animation keeps itself alive until it has reported its end.
    static std::shared_ptr<Matching> Start(Content& content, int levelCurrent, int levelMax);

    Matching(Content& content, int levelCurrent, int levelMax);

private:
    void Bounce();

    engine::Ref<Content> _content;
    MatchingAnimationParam _animationParam;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
