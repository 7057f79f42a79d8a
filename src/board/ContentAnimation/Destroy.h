#pragma once
// A destroyed piece's end: its tile jolts through its squash keyframes while its picture
// squashes and explodes in dust; when the dust has settled the tile shrinks away; then
// OnComplete.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Content;

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

class Destroy : public std::enable_shared_from_this<Destroy> {
public:
    using Keys = std::vector<std::pair<engine::Vector3, float>>;
    static constexpr float TileShrinkTime = 0.11f;
    // The tile's squash, each (scale, seconds) tweened after the one before; 0.35 s in all.
    static const Keys& TileKeys();

    Marvolt::Event<> OnComplete;

    // Starts at once. The handlers are taken before anything moves, so they run in order.
    static std::shared_ptr<Destroy> Start(Content& content, std::vector<std::function<void()>> onComplete);

    explicit Destroy(Content& content) : _content(&content) {}

private:
    void Play();

    engine::Ref<Content> _content;
    engine::Tween _tileKeys;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
