#pragma once
// The developers' cheat window (reachable only on a developer's device): switches easy
// matching on, switches the on-screen analytics log on and off, moves the last visit ten hours
// back, and adds score to the board (100K or 10M a press) or takes some of it off again, never
// more than it added. ScoreAdd and ScoreRemove carry those amounts to the board. The version
// line shows the application's version and the build number.

#include "engine/Clock.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
class TouchItem;

class UICheats : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "Cheats";

    static Marvolt::Event<uint64_t>& ScoreAdd();
    static Marvolt::Event<uint64_t>& ScoreRemove();

    engine::Ref<Marvolt::Text> Version;
    engine::Ref<Marvolt::Text> totalAddedScoreText;
    engine::Ref<Marvolt::Text> NowLastVisitTime;
    engine::Ref<TouchItem> EasyMatching;
    engine::Ref<TouchItem> EnableDebug;
    engine::Ref<TouchItem> Remove10Hour;
    engine::Ref<TouchItem> add100kButton, add1mButton;
    engine::Ref<TouchItem> remove10Button, remove100Button, remove1kButton, remove10kButton, remove100kButton,
        remove1mButton;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    void AddScore(uint64_t score);
    // Takes score off only while at least as much was added.
    void RemoveScore(uint64_t score);
    void OnDebugEnableChanged();
    // What was added and not taken off again during the run.
    uint64_t AddedScore() const { return addedScore; }
    // A time as the last-visit line shows it: "12/30/2026 1:05:09 AM".
    static std::string DateTimeText(engine::Clock::TimePoint time);

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("Cheats").
    static void Register();

private:
    void ShowLastVisit();
    void ShowDebugState();
    void ShowAddedScore();
    void OnEasyMatching();
    void OnRemove10Hour();

    uint64_t addedScore = 0;
};
