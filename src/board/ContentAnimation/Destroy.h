#pragma once
// A destroyed piece's end: its picture squashes and explodes in dust, and when the dust has
// settled the tile shrinks away; then OnComplete.

#include "engine/Ref.h"
#include "foundation/Event.h"

#include <memory>

class Content;

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

class Destroy : public std::enable_shared_from_this<Destroy> {
public:
    static constexpr float TileShrinkTime = 0.11f;

    Marvolt::Event<> OnComplete;

    // Starts at once. The handlers are taken before anything moves, so they run in order.
    static std::shared_ptr<Destroy> Start(Content& content, std::vector<std::function<void()>> onComplete);

    explicit Destroy(Content& content) : _content(&content) {}

private:
    void Play();

    engine::Ref<Content> _content;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
