#pragma once
// One page of the tutorial's page screens (the tutorial window, the intro comics, the booster
// help window): its pictures and labels, which fade in and out together.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

#include <vector>

namespace Marvolt {
class Text;
}

namespace Marvolt::Brickmoor::Tutorials {

class TutorialPage : public engine::Component {
public:
    TutorialPage() = default;
    TutorialPage(const TutorialPage&) = default;

    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteList;
    std::vector<engine::Ref<Marvolt::Text>> TextList;
    // The page's number in its layout.
    int Identificator = 0;

    // Faded out at once, then the page's object made active.
    virtual void Init();
    // Every picture and label to alpha 0 (hide) or 1 (show) over the seconds.
    virtual void MakeHideAnim(float animationDuration);
    virtual void MakeShowAnim(float animationDuration);

private:
    void FadeAll(float alpha, float duration);
};

} // namespace Marvolt::Brickmoor::Tutorials
