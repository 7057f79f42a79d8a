#pragma once
// A full menu, switched with the others through a screen fade. Before its first frame it
// registers with the menu manager under the mark its class declares, then wires its marked
// buttons; a class without a mark is reported and neither registers nor wires. Its transition
// calls StartClose on the menu it starts to close and OnOpened at the end of an open. A
// closed menu stays active.

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/MenuID.h"
#include "ui/View.h"

namespace Marvolt::UI {

class Menu : public View {
public:
    // The view's own transform, cached on creation.
    engine::Ref<engine::Transform> cachedTransform;

    MenuID id() const { return defaultID; }
    void SetId(MenuID value) { defaultID = value; }

    void Awake() override;
    void Start() override;

    using View::OnOpened;
    virtual void OnOpened(ViewParamPtr viewParam);
    virtual void StartClose();

private:
    MenuID defaultID = MenuID::Unregistered;
};

} // namespace Marvolt::UI
