/*
 * Holds the screen size in two file-wide integers that SetSize keeps at 1 or more.
 */
#include "engine/Screen.h"

namespace engine {

namespace {
int w = 1080, h = 1920;
}

int Screen::width() { return w; }
int Screen::height() { return h; }
float Screen::dpi() { return 440.0f; }
void Screen::SetSize(int width, int height) {
    w = width > 0 ? width : 1;
    h = height > 0 ? height : 1;
}

} // namespace engine
