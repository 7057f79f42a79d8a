/*
 * Shows the score on the HUD and animates its rises. SetValue compares the new score with the held
 * one, writes the label through Show, and on a climb leaves the last write to the SecondStep
 * routine, whose handle lets a newer score or OnDestroy stop it. The target position is kept apart
 * from any indicator, in one optional shared by the static accessors, so it can be asked for when
 * no indicator exists.
 */
#include "screens/ScoreIndicator.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/NumberExtension.h"
#include "gameui/HudLook.h"
#include "text/Text.h"
#include "ui/Hint.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <optional>

namespace {

std::optional<engine::Vector3>& StoredPosition() {
    static std::optional<engine::Vector3> position;
    // The reset hook is registered once, by the initializer of this static; a reset empties the
    // position, and IndicatorPosition then falls back to the camera until a new one is set.
    static const bool registered = [] {
        engine::Resettable::Register([] { position.reset(); });
        return true;
    }();
    (void)registered;
    return position;
}

} // namespace

// Names the copied members one by one so that secondStep_ starts empty; a member added later must
// be added here too or copies will lose it.
ScoreIndicator::ScoreIndicator(const ScoreIndicator& other)
    : PanelIndicator<uint64_t>(other), FirstBoom(other.FirstBoom), SecondBoom(other.SecondBoom),
      StarBlink(other.StarBlink) {}

engine::Vector3 ScoreIndicator::IndicatorPosition() {
    if (const auto& stored = StoredPosition())
        return *stored;
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 at = camera->transform()->position();
        // orthographicSize is half the view's height, so with the camera at y 0 and a size of 10
        // the point is at y 8.5, a little under the top edge.
        return {at.x, at.y + camera->orthographicSize * 0.85f, 0};
    }
    return {0, 8, 0};
}

void ScoreIndicator::SetIndicatorPosition(engine::Vector3 position) { StoredPosition() = position; }

void ScoreIndicator::Awake() {
    PanelIndicator<uint64_t>::Awake();
    SetIndicatorPosition(transform()->position());
}

void ScoreIndicator::OnDestroy() {
    // Stopped before the base class tears down, so no waiting step writes to the label afterwards.
    secondStep_.Stop();
    PanelIndicator<uint64_t>::OnDestroy();
}

void ScoreIndicator::SetValue(uint64_t value) {
    const uint64_t held = currentValue;
    // Repeating the held score changes nothing and lets a waiting second step finish.
    if (value != held) {
        // A second step still waiting would leave an older score on the label.
        secondStep_.Stop();
        if (!isVisible) {
            Show(value);
        } else {
            PlayEffect(FirstBoom.get());
            PlayEffect(StarBlink.get());
            if (value < held) {
                Show(value);
            } else {
                // Adding half the difference cannot overflow as halving the sum could, and the
                // drop case above keeps the unsigned subtraction from wrapping. From 100 to 151
                // the label shows 125 first; from 7 to 8 the division gives 0, so it stays at 7
                // until the second step.
                Show(held + (value - held) / 2);
                secondStep_ =
                    engine::Routines::Start(this, SecondStep(engine::Ref<ScoreIndicator>(this), value));
            }
        }
    }
    // The full target is held at once, even while the label shows the halfway number, so the next
    // change is measured from the real score.
    currentValue = value;
}

engine::Routine ScoreIndicator::SecondStep(engine::Ref<ScoreIndicator> self, uint64_t target) {
    co_await engine::WaitForSeconds(SecondStepSeconds);
    // The indicator may be gone after the wait, so it is reached through the reference again and
    // not through a pointer taken earlier.
    ScoreIndicator* indicator = self.get();
    if (!indicator)
        co_return;
    PlayEffect(indicator->SecondBoom.get());
    PlayEffect(indicator->StarBlink.get());
    indicator->Show(target);
}

engine::Routine ScoreIndicator::MakeScoreIndicatorFX(float delay) {
    return StarLater(engine::Ref<ScoreIndicator>(this), delay);
}

engine::Routine ScoreIndicator::StarLater(engine::Ref<ScoreIndicator> self, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (ScoreIndicator* indicator = self.get())
        PlayEffect(indicator->StarBlink.get());
}

void ScoreIndicator::Show(uint64_t value) {
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(Marvolt::UlongExtension::ToStringKilloFormat(value));
}

void ScoreIndicator::PlayEffect(engine::ParticleSystem* effect) {
    if (effect)
        effect->Play();
}

ScoreIndicator* ScoreIndicator::Build(engine::Transform* parent, engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("ScoreIndicator", parent, false);
    root->transform()->SetLocalPosition(at);
    HudLook::Picture(root, HudLook::ScorePanel, HudLook::PanelOrder);
    TouchArea(root, HudLook::ScorePanelSize);
    HudLook::Picture(Child(root, "Star", HudLook::ScoreStarAt), HudLook::ScoreStar, HudLook::IconOrder);
    auto* indicator = root->AddComponent<ScoreIndicator>();
    indicator->text =
        HudLook::NumberLabel(Child(root, "Score", HudLook::ScoreLabelAt), HudLook::ScoreLabelSize);
    indicator->text->SetTextValue("0");
    indicator->FirstBoom = HudLook::Sparks(root, "FirstBoom", HudLook::Spark, HudLook::SparkGold, 14);
    indicator->SecondBoom = HudLook::Sparks(root, "SecondBoom", HudLook::Spark, HudLook::SparkWhite, 10);
    indicator->StarBlink = HudLook::Sparks(Child(root, "StarBlinkAt", HudLook::ScoreStarAt), "StarBlink",
                                           HudLook::Star, HudLook::SparkGold, 6);
    root->SetActive(true);
    return indicator;
}
