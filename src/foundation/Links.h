#pragma once
// The web pages the game opens in the system browser: support, the maker's site, the social
// page, the store pages, the cross-promotion page, and the photo page and video channel that the
// additional chest's follow tasks open. Each page has a built-in address that a
// remote setting ("link_<page>") may replace. Whatever the source, an address is opened only
// when it is https on a host the game lists; anything else is refused with a warning, so a
// bad or hostile setting can never send the player elsewhere.

#include <string>

namespace Marvolt {

enum class LinkPage {
    Support,
    MakerSite,
    SocialPage,
    AndroidStore,
    IosStore,
    CrossPromo,
    PhotoPage,
    VideoChannel
};

class Links {
public:
    // The page's address: the remote setting "link_<name>" when it is set, else the built-in one.
    static std::string Address(LinkPage page);
    // The remote setting's key for the page ("link_support", "link_maker_site" ...).
    static std::string SettingKey(LinkPage page);
    // True only for an https address whose host is one the game lists.
    static bool IsAllowed(const std::string& address);
    // Opens the page (or the address) in the system browser when it is allowed; otherwise
    // logs a warning and returns false.
    static bool Open(LinkPage page);
    static bool OpenAddress(const std::string& address);
};

} // namespace Marvolt
