#pragma once
// A chest for a reward group: group 0 a Legendary chest, 1 Gold, 2 Box, 3 Envelope, any other
// a Gift. Shown, the chest idles with its collect button; a tap on the button opens the chest
// popup for the group's chest (the Tutorial chest until the tutorial tournament is complete;
// place "GiftView"), hides the button and raises OpenGift, once per showing.

#include "common/ChestType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/ViewItem.h"

namespace engine {
class SkeletonAnimation;
class Transform;
} // namespace engine
class TouchItem;

class GiftView : public Marvolt::UI::ViewItem {
public:
    // Set in the template.
    engine::Ref<engine::SkeletonAnimation> chestAnimation;
    engine::Ref<TouchItem> buttonCollect;

    // The collect button was tapped.
    Marvolt::Event<> OpenGift;

    static ::ChestType ChestTypeOf(int groupIndex);
    ::ChestType ChestType() const { return ChestTypeOf(groupIndex_); }
    int GroupIndex() const { return groupIndex_; }

    void Show(int groupIndex);
    void Hide();
    // The collect button shown again.
    void Reset();

    void OnDestroy() override;

    static GiftView* Build(engine::Transform* parent, engine::Vector3 at, const char* layer, int order);

private:
    void Collect();

    int groupIndex_ = 0;
    Marvolt::HandlerId tap_ = 0;
};
