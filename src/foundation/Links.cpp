/*
 * Resolves the game's fixed set of web pages to addresses and opens them in the platform's
 * browser. Open takes the address from the remote settings, with the built-in one from the table
 * as the fallback, and passes it to OpenAddress. Every address goes through IsAllowed there, so a
 * remote value is held to the same scheme, port and host rules as a built-in one.
 */
#include "foundation/Links.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "foundation/RemoteSettings.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace Marvolt {

namespace {

struct PageRow {
    LinkPage page;
    const char* name;
    const char* address;
};

// The name becomes part of the remote setting's key, so Support is looked up as "link_support" and
// renaming an entry cuts it off from its setting. A page on a new host also needs that host in
// ListedHosts, or OpenAddress refuses it.
constexpr std::array<PageRow, 8> Pages{{
    {LinkPage::Support, "support", "https://www.marvolt.com/support/brickmoor/"},
    {LinkPage::MakerSite, "maker_site", "https://www.marvolt.com/"},
    {LinkPage::SocialPage, "social_page", "https://www.facebook.com/brickmoor"},
    {LinkPage::AndroidStore, "android_store",
     "https://play.google.com/store/apps/details?id=com.marvolt.brickmoor"},
    {LinkPage::IosStore, "ios_store", "https://apps.apple.com/app/brickmoor/id1000000000"},
    {LinkPage::CrossPromo, "cross_promo", "https://www.marvolt.com/studios/crosspromo/"},
    {LinkPage::PhotoPage, "photo_page", "https://www.instagram.com/brickmoor/"},
    {LinkPage::VideoChannel, "video_channel", "https://www.youtube.com/@brickmoor"},
}};

// The only hosts a page may live on.
constexpr std::array<const char*, 7> ListedHosts{
    "www.marvolt.com", "marvolt.com",       "www.facebook.com", "play.google.com",
    "apps.apple.com",  "www.instagram.com", "www.youtube.com",
};

const PageRow& Row(LinkPage page) {
    for (const PageRow& row : Pages)
        if (row.page == page)
            return row;
    // A page without a row gets the first entry, so the order of the table matters for that one.
    return Pages.front();
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct PartDeleter {
    void operator()(char* p) const { curl_free(p); }
};

// The address's part, or empty when the address has none.
std::string Part(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || !raw)
        return {};
    // Curl allocates the text, so it must be released with curl_free; the returned string is
    // copied before the owner goes out of scope.
    std::unique_ptr<char, PartDeleter> owned(raw);
    return raw;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::string Links::SettingKey(LinkPage page) { return std::string("link_") + Row(page).name; }

std::string Links::Address(LinkPage page) {
    const PageRow& row = Row(page);
    return RemoteSettings::GetString(SettingKey(page), row.address);
}

bool Links::IsAllowed(const std::string& address) {
    if (address.empty() || address.size() > 2048)
        return false;
    // Refuses spaces, control characters, DEL and every byte outside ASCII, so such characters
    // have to be percent-encoded in the address.
    for (unsigned char c : address)
        if (c <= ' ' || c >= 0x7f)
            return false;
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return false;
    if (Lower(Part(url.get(), CURLUPART_SCHEME)) != "https")
        return false;
    // A user name or password in the address could hide the real host from the player.
    if (!Part(url.get(), CURLUPART_USER).empty() || !Part(url.get(), CURLUPART_PASSWORD).empty())
        return false;
    std::string port = Part(url.get(), CURLUPART_PORT);
    // Curl does not fill in a default port with these flags, so an empty part means none was
    // written; an explicit 443 is equally fine.
    if (!port.empty() && port != "443")
        return false;
    std::string host = Lower(Part(url.get(), CURLUPART_HOST));
    // The whole host must match after lower-casing; a listed name with an extra prefix or suffix
    // is refused, and so is an unlisted subdomain.
    return std::any_of(ListedHosts.begin(), ListedHosts.end(), [&](const char* h) { return host == h; });
}

bool Links::OpenAddress(const std::string& address) {
    if (!IsAllowed(address)) {
        engine::Log::Warning("Refused to open a web address that is not https on a listed host: " + address);
        return false;
    }
    engine::Platform::OpenURL(address);
    return true;
}

bool Links::Open(LinkPage page) { return OpenAddress(Address(page)); }

} // namespace Marvolt
