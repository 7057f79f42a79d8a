#pragma once
// A hero piece turning into a building: the picture squashes and stretches (the conversion
// that carries the batch's completion plays the conversion sound), a floating "Level N!"
// and a dust puff come up, the picture takes the building of the level and settles; then
// OnComplete with the level.

#include "engine/Ref.h"
#include "foundation/Event.h"

#include <functional>
#include <memory>

class Content;

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

class ConvertHeroToBuild : public std::enable_shared_from_this<ConvertHeroToBuild> {
public:
    Marvolt::Event<int> OnComplete;

    // Subscribes onComplete, then starts. test: this conversion plays the conversion sound.
    static std::shared_ptr<ConvertHeroToBuild> Start(Content& content, int level,
                                                     std::function<void(int)> onComplete, bool test = false);

    ConvertHeroToBuild(Content& content, int level, bool test)
        : _content(&content), _level(level), _test(test) {}

private:
    void Play();

    engine::Ref<Content> _content;
    int _level;
    bool _test;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
