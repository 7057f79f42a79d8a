/*
 * Opens the cross-promotion page through the game's link rule and keeps the outcome in a component
 * on a newly created scene object.
 */
#include "services/CrossPromoWebView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "foundation/Links.h"

namespace Services {

bool WebViewHost::Init(const std::string& url, bool fullScreen) {
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    engine::Log::Info(std::string("The web page opens") + (fullScreen ? " full screen" : "") +
                      (landscape ? " in landscape" : ""));
    opened_ = Marvolt::Links::OpenAddress(url);
    return opened_;
}

WebViewHost* CrossPromoWebView::OpenCrossPromo(bool fullscreen) {
    auto* host = engine::GameObject::Create("CrossPromoWebView")->AddComponent<WebViewHost>();
    // The result is not checked here: the host is returned even when the page was not opened, and
    // opened() tells the caller which it was.
    host->Init(Marvolt::Links::Address(Marvolt::LinkPage::CrossPromo), fullscreen);
    return host;
}

} // namespace Services
