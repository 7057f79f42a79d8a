#pragma once
// The continue button of the intro comics: a pressable button whose sprites and labels fade
// in and out together.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "ui/PressableButton.h"

#include <functional>
#include <vector>

namespace Marvolt {
class Text;
}

class TutorialContinueButton : public PressableButton {
public:
    using Callback = std::function<void()>;

    TutorialContinueButton() = default;
    TutorialContinueButton(const TutorialContinueButton& other) = default;

    std::vector<engine::Ref<engine::SpriteRenderer>> Sprites;
    std::vector<engine::Ref<Marvolt::Text>> Texts;

    // Fades every sprite and label in (or out) over the seconds; complete runs when the
    // last label's fade ends, so never without labels.
    void MakeShowAnim(float animationDuration, Callback complete);
    void MakeHideAnim(float animationDuration, Callback complete);

private:
    void FadeAll(float alpha, float duration, Callback complete);
};
