#pragma once
// The floating "Level N!" texts over merged pieces. The texts are made once, one per child
// of this object (each child a label, with a darker copy of it under it as its shadow), and
// are never made or destroyed after that: a text waits hidden in the queue under this object,
// flies up from a piece and fades (shown, under the board), and goes back to the tail of the
// queue at the end of its flight, as it was. A text starts wholly inside the screen and
// below the texts still rising that it would cover. While every text is in flight a request
// shows nothing; one that waits for its completion gets it at once.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

class Content;
class MatchingAnimationParam;
namespace Marvolt {
class Text;
}

namespace Marvolt::Brickmoor::FX {

struct TextLevelUpItem {
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    engine::Ref<Marvolt::Text> TextMesh;
    // The darker copy drawn under the text; none when the child has no second label.
    engine::Ref<Marvolt::Text> Shadow;
    engine::Vector3 PositionStart;
};

class TextLevelUp : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr engine::Color ColorStart{0.4f, 0.4f, 0.4f, 1};
    static constexpr engine::Color ColorEnd{0.99f, 0.99f, 0.99f, 1};
    // A merge that waits for its text goes on this long after the text starts.
    static constexpr float CompleteDelay = 0.3f;
    // A text shown in flight stands this far in front of the board.
    static constexpr float FlightZ = -9;
    // A text starts at least this far inside the screen's left and right edges.
    static constexpr float ScreenMargin = 0.15f;

    // A text's place: its centre in the world and half its width and height.
    struct Placed {
        engine::Vector3 centre;
        engine::Vector2 halfExtent;
    };
    // Where a text of the half extent starts that would start at position: moved sideways to
    // stand wholly inside the main camera's view (centred on a view narrower than it), then
    // below every text in flight that it would cover.
    static engine::Vector3 PlaceInView(engine::Vector3 position, engine::Vector2 halfExtent,
                                       const std::vector<Placed>& inFlight);

    // The texts waiting to fly, oldest first.
    std::deque<TextLevelUpItem> textsQueue;

    // The text of a merge's step: "Level {levelNext}!" in the step's colour at the piece.
    // With complete the text rises 3 units in 0.7 s and then fades in 0.3 s, and complete
    // runs 0.3 s after the start; without, it rises 2.5 units and fades over 1 s.
    // Without a free text (or a piece) nothing shows and complete runs at once.
    void Play(const MatchingAnimationParam& param, Content* content, Action complete);
    // A hero turned into a building of the level: "Level {level}!" in ColorEnd, as a merge's
    // text without completion.
    void Play(int level, Content* content);

    // The colour of step currentStep of a level-up of steps steps: from ColorStart to
    // ColorEnd; ColorEnd when steps is 1 or less.
    static engine::Color GetCurrentColor(int steps, int currentStep);

    // The texts there are, and those waiting in the queue.
    int TextCount() const { return textCount_; }
    int FreeCount() const { return static_cast<int>(textsQueue.size()); }

    void Awake() override;

private:
    // Takes the head of the queue, shows the text in the colour at the world position.
    TextLevelUpItem Dequeue(const std::string& text, engine::Color color, engine::Vector3 position,
                            engine::Transform* board);
    // Back to the tail of the queue, hidden, under this object as it was at start.
    void Enqueue(TextLevelUpItem item);
    // The flight: for a merge that waits, rise 3 units in 0.7 s, then fade in 0.3 s; else
    // rise 2.5 units and fade (the design's fade curve) over 1 s; then back to the queue.
    void Fly(TextLevelUpItem item, bool waited);

    int textCount_ = 0;
    // The texts shown and not yet back in the queue.
    std::vector<engine::Ref<Marvolt::Text>> inFlight_;
};

} // namespace Marvolt::Brickmoor::FX
