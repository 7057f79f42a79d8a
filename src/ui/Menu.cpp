#include "ui/Menu.h"

namespace Marvolt::UI {

void Menu::OnOpened(ViewParamPtr) {}

void Menu::StartClose() {}

} // namespace Marvolt::UI
