#pragma once
// A side panel, switched with the others by a horizontal slide. Before its first frame it
// registers with the side-menu manager under the mark its class declares, then wires its
// marked buttons; a class without a mark is reported and neither registers nor wires. Its
// transition calls StartClose on the side menu it starts to close; a slide calls neither
// OnOpen nor OnOpened, so a side menu does its opening work in Open. A closed side menu stays
// active.

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/SideMenuID.h"
#include "ui/View.h"

namespace Marvolt::UI {

class SideMenu : public View {
public:
    // The view's own transform, cached on creation.
    engine::Ref<engine::Transform> cachedTransform;

    SideMenuID id() const { return defaultID; }
    void SetId(SideMenuID value) { defaultID = value; }

    void Awake() override;
    void Start() override;

    using View::OnOpened;
    virtual void OnOpened(ViewParamPtr viewParam);
    virtual void StartClose();
    // Places the side menu's bottom plate below the tab bar; the tab bar asks after it has
    // moved up for the hint banner. Nothing in the base.
    virtual void InitBottomPlate() {}

private:
    SideMenuID defaultID = SideMenuID::Unregistered;
};

} // namespace Marvolt::UI
