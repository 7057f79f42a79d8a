#pragma once
// The help window of a booster, shown before its first use: the page of the booster named by
// the parameters' "consumable" ("Change", "Shuffle", "Undo" or "Destroy") with its title,
// its picture and two lines of help, and a close button. The parameters' one-shot callbacks
// run as for every window (Closed once it has closed). A missing or unknown name shows the
// page as it was, with a warning.

#include "engine/Ref.h"
#include "ui/Window.h"

#include <string>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}

class ConsumableTutorialWindow : public Marvolt::UI::Window {
public:
    engine::Ref<Marvolt::Text> Title, FirstLine, SecondLine;
    engine::Ref<engine::SpriteRenderer> Picture;

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    // The page shown: the booster's name, or empty before the first open.
    const std::string& Page() const { return page_; }

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("ConsumableTutorialWindow").
    static void Register();

private:
    std::string page_;
};
