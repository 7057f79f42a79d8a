#pragma once
// The help window of a booster, shown before its first use: on its own paper, the one page
// named by the parameters' "consumable" ("Change", "Shuffle", "Undo" or "Destroy": the
// booster's picture, its name and two lines of help), and a continue button that goes back
// like the close button. The parameters' one-shot callbacks run as for every window (Closed
// once it has closed, when the caller marks the help as seen). A missing or unknown name
// opens the window with no page, with a warning.

#include "engine/Ref.h"
#include "tutorials/TutorialPage.h"
#include "ui/Window.h"

#include <vector>

namespace engine {
class Transform;
} // namespace engine

class ConsumableTutorialWindow : public Marvolt::UI::Window {
public:
    // The help pages, each page's object named by its booster; every page inactive but the shown one.
    std::vector<engine::Ref<Marvolt::Brickmoor::Tutorials::TutorialPage>> _pageList;
    engine::Ref<TouchItem> _continueButton;

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;
    // The page shown, or null.
    Marvolt::Brickmoor::Tutorials::TutorialPage* CurrentPage() const { return _currentPage.get(); }

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("ConsumableTutorialWindow").
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    engine::Ref<Marvolt::Brickmoor::Tutorials::TutorialPage> _currentPage;
};
