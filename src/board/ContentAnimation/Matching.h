#pragma once
// The level-up bounce of a merged piece. The tile pops from 0.7 to 1.1 and settles; the
// picture squashes and stretches once per level shown, stepping up a level with each (with a
// dust puff, the level-up clip and a floating "Level N!" for every level gained), and
// settles back on the last. A merge that gains no level bounces once with the sound
// "level_dont_up". The end, OnComplete with the level shown last, comes when the picture is
// back at rest, or for a merge to level 15 or more when its last floating text lets it go on.

#include "board/MatchingAnimationParam.h"
#include "engine/Ref.h"
#include "foundation/Event.h"

#include <functional>
#include <memory>

class Content;

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

class Matching : public std::enable_shared_from_this<Matching> {
public:
    Marvolt::Event<int> OnComplete;

    // Subscribes onComplete, then starts; the animation keeps itself alive until it has
    // reported its end (at once when the piece has no picture).
    static std::shared_ptr<Matching> Start(Content& content, int levelCurrent, int levelMax,
                                           std::function<void(int)> onComplete = nullptr);

    Matching(Content& content, int levelCurrent, int levelMax);

    const MatchingAnimationParam& Param() const { return _animationParam; }

private:
    void BounceTile();
    void Bounce();
    // The picture is up at the shown level: the next bounce, or the last return to rest.
    void ShowLevel();
    void Finish();

    engine::Ref<Content> _content;
    MatchingAnimationParam _animationParam;
    bool _finished = false;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
