#pragma once
// The screen in pixels, as the back end reports it (portrait 1080×1920 unless set).

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
};

} // namespace engine
