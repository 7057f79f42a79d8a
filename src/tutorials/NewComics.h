#pragma once
// The intro comics of the very first launch: the splash opens them instead of going on to
// loading. Three full-screen comic pages (TutorialPage) follow one another, each advanced by
// the continue button, above a four-segment progress bar (25 %, 50 %, 75 %). Creating them
// marks this run as the one that showed the comics (Tutorial::AfterComics); each continue is
// a tutorial step (1 to 3) for analytics; a tap while a page changes is ignored until the new
// page and the button have faded in. The last continue closes them: the first launch is
// saved as done (Tutorial::SwipeCompleted), the comics go, Closed is raised (start-up resumes
// loading on it), and once start-up is complete the first board is dealt
// (Board::FillBoardAfterTutorial), on which the tutorial tournament begins. On a tall screen
// the page texts stand 2 lower, the panel 2 lower and the bar in it 1 higher.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "tutorials/ComicsProgressBar.h"
#include "tutorials/TutorialPage.h"
#include "ui/TutorialContinueButton.h"
#include "ui/ViewItem.h"

#include <vector>

namespace Marvolt::Brickmoor::Tutorials {

class NewComics : public Marvolt::UI::ViewItem {
public:
    static constexpr const char* TemplateName = "NewComics";
    static constexpr float AnimationDuration = 0.25f;
    static constexpr int SegmentCount = 4;

    // The comics on screen; null before they are created and once they are gone.
    static NewComics* Instance();

    engine::Ref<TutorialContinueButton> _continueButton;
    std::vector<engine::Ref<TutorialPage>> _tutorialPageList;
    engine::Ref<engine::SpriteRenderer> _globalBg;
    engine::Ref<engine::SpriteRenderer> _pageBg;
    engine::Ref<engine::SpriteRenderer> _panelBottomSprite;
    engine::Ref<engine::SpriteRenderer> _panelGradient;
    engine::Ref<engine::GameObject> _panelGameObject;
    engine::Ref<ComicsProgressBar> _comicsProgressBar;
    // Moved down on tall screens.
    std::vector<engine::Ref<engine::Transform>> MovingObjects;
    float _animationDuration = AnimationDuration;

    // Run-time state.
    int _pageID = 0;
    bool _canClick = true;
    // The page background's alpha as laid out, taken on creation.
    float _defaultPageBGFade = 1;

    // Raised once by Close, after the first launch was saved as done.
    Marvolt::Event<> Closed;

    NewComics() = default;
    // A copy takes the template's parts only: no listeners, a fresh run.
    NewComics(const NewComics& other);

    // Analytics hear the tutorial start; the backgrounds fade in, then the bar, the panel,
    // the first page and the continue button.
    void Open();
    // The first launch is done (saved); the comics go; Closed.
    void Close();

    // The comics' scene object under the parent (the pool's template holder), not yet awake.
    static engine::GameObject* Build(engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnContinue();
    void ShowPage();
    void PlaceForTallScreen();
};

} // namespace Marvolt::Brickmoor::Tutorials
