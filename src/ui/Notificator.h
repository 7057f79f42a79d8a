#pragma once
// The mission banner: given a mission it slides into view with its "appear" animation;
// when the mission is taken away it leaves with its "disappeare" animation and parks below.
// The banner only holds the mission: the missions hand it any object of theirs, which it
// keeps without reading.

#include "engine/AnimationSkeleton.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/ViewItem.h"

#include <memory>

struct NotificatorState {
    Marvolt::Event<> Opening;
    Marvolt::Event<> Hidden;
    // The skeletal animation on the same object, taken on creation.
    engine::Ref<engine::SkeletonAnimation> animation;
    bool isShow = false;
};

struct NotificatorRun {
    std::shared_ptr<const void> mission;
};

class Notificator : public Marvolt::UI::ViewItem,
                    public engine::RunState<NotificatorState>,
                    private engine::RunState<NotificatorRun> {
public:
    static constexpr const char* appearAnimationName = "appear";
    static constexpr const char* disappeareAnimationName = "disappeare";
    // Local places of the banner while shown and while hidden.
    static constexpr float ShownY = -3.5f;
    static constexpr float HiddenY = -7.0f;

    using MissionRef = std::shared_ptr<const void>;

    Notificator() = default;
    // A copy takes the designer's settings only: hidden, without a mission or subscribers.
    Notificator(const Notificator&) = default;

    const MissionRef& Mission() const { return mission; }
    // A mission shows a hidden banner; none hides a shown one.
    void SetMission(MissionRef value);
    void Show();
    void Hide();
    void PlayAnimationShow();
    void PlayAnimationHide();
    void OnOpening() { Opening.SafeInvoke(); }
    void OnHidden() { Hidden.SafeInvoke(); }

    // The banner with its picture and figure, hidden; the missions put their content under
    // its "Content" child.
    static Notificator* Build(engine::Transform* parent);

    void Awake() override;

private:
    void HideCompleted();
};
