#pragma once
// A full menu, switched with the others through a screen fade. Its transition
// calls StartClose on the menu it starts to close and OnOpened at the end of an open. A closed menu stays
// active.

#include "ui/View.h"

namespace Marvolt::UI {

class Menu : public View {
public:
    using View::OnOpened;
    virtual void OnOpened(ViewParamPtr viewParam);
    virtual void StartClose();
};

} // namespace Marvolt::UI
