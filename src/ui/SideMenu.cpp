#include "ui/SideMenu.h"

namespace Marvolt::UI {

void SideMenu::OnOpened(ViewParamPtr) {}

void SideMenu::StartClose() {}

} // namespace Marvolt::UI
