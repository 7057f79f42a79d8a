#pragma once
// The cross-promotion page. The desktop has no embedded web view: the page opens in the
// system browser, through the game's one door for web pages, full screen or not alike.

namespace Services {

class CrossPromoWebView {
public:
    // Whether the page was opened (a refused address is logged by the link rule).
    static bool OpenCrossPromo(bool fullscreen);
};

} // namespace Services
