#pragma once
// A side panel, switched with the others by a horizontal slide. Its transition
// calls StartClose on the side menu it starts to close; a slide calls neither OnOpen nor OnOpened,
// so a side menu does its opening work in Open. A closed side menu stays active.

#include "ui/View.h"

namespace Marvolt::UI {

class SideMenu : public View {
public:
    using View::OnOpened;
    virtual void OnOpened(ViewParamPtr viewParam);
    virtual void StartClose();
};

} // namespace Marvolt::UI
