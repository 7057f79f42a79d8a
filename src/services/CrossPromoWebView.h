#pragma once
// The cross-promotion page. OpenCrossPromo makes a scene object named "CrossPromoWebView"
// holding a WebViewHost and starts it with the page's address. The desktop has no embedded
// web view: the host opens the page in the system browser through the game's one door for
// web pages (foundation/Links), which opens only https addresses on the hosts it lists.

#include "engine/Component.h"

#include <string>

namespace Services {

class WebViewHost : public engine::Component {
public:
    // Opens the address when the link rule allows it (a refused address is logged by the
    // rule); the full-screen and landscape flags are what a phone's view would be given and
    // are logged only. Returns whether the page was opened.
    bool Init(const std::string& url, bool fullScreen);
    bool opened() const { return opened_; }

private:
    bool opened_ = false;
};

class CrossPromoWebView : public engine::Component {
public:
    // The host made for the page (it stays; the game never closes it).
    static WebViewHost* OpenCrossPromo(bool fullscreen);
};

// Deep links into the game: none are handled; the component only marks where they would be.
class DeepLinks : public engine::Component {};

} // namespace Services
