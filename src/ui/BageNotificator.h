#pragma once
// The counter badge of a button: a small sprite with an optional number that punch-bounces
// every few seconds while it is shown. Screens show and hide it directly; it keeps nothing
// between runs.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include <optional>
#include <string>

namespace Marvolt {
class Text;
}

class BageNotificator : public engine::Component {
public:
    // Seconds from the start of one bounce to the next.
    static constexpr float BounceInterval = 5.0f;
    static constexpr float PunchDuration = 0.3f;
    static constexpr int PunchLoops = 2;

    BageNotificator() = default;
    // A copy takes the designer's settings only: it starts hidden, without a bounce.
    BageNotificator(const BageNotificator& other);

    // The badge sprite on the same object, taken on creation.
    engine::Ref<engine::SpriteRenderer> sprite;
    // Optional number label.
    engine::Ref<Marvolt::Text> text;
    bool _needAnimation = false;
    // The running punch of the bounce cycle; empty while no cycle runs.
    engine::Tween _tweener;
    bool show = false;

    // None without a label.
    std::optional<std::string> Text() const;
    // Sets the label's text when there is a label.
    void SetText(const std::string& value);
    bool Show() const { return show; }
    void SetShow(bool value);
    void ShowWithText(const std::string& value);
    // Whether a bounce cycle runs (from the first show until the first check after a hide).
    bool IsBouncing() const { return _tweener.core() != nullptr; }

    void Awake() override;

private:
    // Hosted by the main-thread dispatcher, so it goes on while the badge's object is inactive.
    static engine::Routine Bounce(engine::Ref<BageNotificator> badge);
};
