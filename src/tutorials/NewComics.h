#pragma once
// The intro comics of the very first launch: the splash opens them instead of going on to
// loading. What stands of them is one full-screen page under a continue button. Creating
// them marks this run as the one that showed the comics (Tutorial::AfterComics); the
// continue button closes them: the first launch is saved as done (Tutorial::SwipeCompleted),
// the comics go, Closed is raised (start-up resumes loading on it), and once start-up is
// complete the first board is dealt (Board::FillBoardAfterTutorial) and the first run ends
// (FirstRunStandIn). A second tap while they close is ignored.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "ui/TutorialContinueButton.h"
#include "ui/ViewItem.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Marvolt::Brickmoor::Tutorials {

class NewComics : public Marvolt::UI::ViewItem {
public:
    static constexpr const char* TemplateName = "NewComics";
    static constexpr float AnimationDuration = 0.25f;

    // The comics on screen; null before they are created and once they are gone.
    static NewComics* Instance();

    engine::Ref<TutorialContinueButton> _continueButton;
    engine::Ref<engine::SpriteRenderer> _globalBg;
    engine::Ref<engine::SpriteRenderer> _pageBg;
    float _animationDuration = AnimationDuration;
    bool _canClick = true;

    // Raised once by Close, after the first launch was saved as done.
    Marvolt::Event<> Closed;

    NewComics() = default;
    // A copy takes the template's parts only: no listeners.
    NewComics(const NewComics& other);

    // The background and the page fade in, then the continue button.
    void Open();
    // The first launch is done (saved); the comics go; Closed.
    void Close();

    // The comics' scene object under the parent (the pool's template holder), not yet awake.
    static engine::GameObject* Build(engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnContinue();
};

} // namespace Marvolt::Brickmoor::Tutorials
