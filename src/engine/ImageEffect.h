#pragma once
// A camera's image effect: what a window build does to the picture a camera has drawn,
// before the cameras above it draw. The one kind there is blurs: the picture drawn so far is
// shrunk to width × height, blurred in `rounds` two-pass rounds, tinted and drawn back over
// itself at full size. Headless runs keep the effect's values only.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera;

struct BlurPass {
    bool active = false; // false: the picture is left as it is
    int width = 0;       // the shrunk picture
    int height = 0;
    int rounds = 0;
    Color tint = Color::White(); // multiplies red, green and blue
};

class ImageEffect : public Component {
public:
    // What to do with a picture of that size after this camera has drawn it.
    virtual BlurPass PassFor(int sourceWidth, int sourceHeight) const = 0;

    // The enabled effect on the camera's object, if any.
    static const ImageEffect* Of(const Camera& camera);
};

} // namespace engine
